// make_fuzz_seeds DIR: writes the starting corpus of each fuzz target into
// DIR/<target>/: the files our own tools make (the sample aircraft, the set
// at the format's limits, a project and settings written by the program
// itself) and a few hostile files made by hand here, each one of the lies a
// file can tell. Nothing is taken from anywhere else.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/failure.h"
#include "base/files.h"
#include "base/message_box.h"
#include "desktop/settings.h"
#include "model/mod_3dz_io.h"
#include "model/model.h"
#include "model/project_info.h"
#include "tools/limit_set.h"
#include "tools/pcx_encode.h"
#include "tools/sample_aircraft.h"

namespace fs = std::filesystem;

namespace wv {
namespace {

// Answers Yes to the set question and lets every notice pass unseen: loading
// a part file without a rendering context says its texture failed.
class QuietYes : public MessageSink {
 public:
  MsgAnswer Show(const std::string&, MsgButtons buttons, MsgIcon, const std::string&) override {
    return buttons == MsgButtons::OK ? MsgAnswer::OK : MsgAnswer::Yes;
  }
};

class Seeds {
 public:
  explicit Seeds(fs::path root) : root_(std::move(root)) {}

  void Bytes(const char* target, const std::string& name, const std::vector<uint8_t>& bytes) {
    const fs::path folder = root_ / target;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!RunStep([&] { ReplaceFile((folder / name).string(), bytes); })) Fail(folder / name);
  }
  void Text(const char* target, const std::string& name, const std::string& text) {
    Bytes(target, name, std::vector<uint8_t>(text.begin(), text.end()));
  }
  void Copy(const char* target, const fs::path& file) {
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(file.string());
    if (!bytes) return Fail(file);
    Bytes(target, file.filename().string(), *bytes);
  }
  void Fail(const fs::path& file) {
    std::fprintf(stderr, "make_fuzz_seeds: could not write %s\n", file.string().c_str());
    ok_ = false;
  }
  bool Ok() const { return ok_; }

 private:
  fs::path root_;
  bool ok_ = true;
};

std::vector<uint8_t> Joined(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<uint8_t> PcxPalette() {
  std::vector<uint8_t> p{12};
  for (int k = 0; k < 256; ++k) p.insert(p.end(), {uint8_t(k), uint8_t(255 - k), uint8_t(k / 2)});
  return p;
}

// Part files made by the writer from records that lie, and byte files that
// break off or claim more than they hold.
void HostileParts(Seeds& seeds, const fs::path& scratch) {
  const char* target = "fuzz_load_3dz";
  // 255 elements whose splitting planes are all zero.
  GridPartShape shape = LimitPartShape();
  Model3DZ flat = GridPart(shape);
  for (int e = 0; e < flat.Header.NumElements; ++e) flat.Planes(e) = Plane3DZ{};
  Save_3DZ(flat, (scratch / "FLATPLANES.3DZ").string());
  seeds.Copy(target, scratch / "FLATPLANES.3DZ");
  // The smallest part: one element naming a texture that claims a huge picture.
  shape.elements = 1;
  shape.quads = 1;
  shape.texture = "HOSTILE.PCX";
  Save_3DZ(GridPart(shape), (scratch / "TINY.3DZ").string());
  seeds.Copy(target, scratch / "TINY.3DZ");
  std::optional<std::vector<uint8_t>> tiny = ReadWholeFile((scratch / "TINY.3DZ").string());
  if (!tiny) return seeds.Fail(scratch / "TINY.3DZ");
  // Cut off in the middle of the node table, and in the header.
  seeds.Bytes(target, "CUT.3DZ", std::vector<uint8_t>(tiny->begin(), tiny->begin() + tiny->size() / 2));
  seeds.Bytes(target, "HEADER.3DZ", std::vector<uint8_t>(tiny->begin(), tiny->begin() + 15));
  // A header claiming the largest counts, with nothing after it.
  std::vector<uint8_t> claims(tiny->begin(), tiny->begin() + 22);
  for (size_t k = 16; k < 22; k += 2) claims[k] = 0xFF, claims[k + 1] = 0x7F;
  seeds.Bytes(target, "CLAIMS.3DZ", claims);
  // The one element's stream offset pointing far past the end of the file:
  // the table follows the header, the planes, the links and the nodes.
  std::vector<uint8_t> offsets = *tiny;
  const size_t table = 22 + 12 + 2 + 2 + 8 * static_cast<size_t>(kLimitGrid * kLimitGrid);
  if (offsets.size() < table + 2) return seeds.Fail(scratch / "TINY.3DZ");
  offsets[table] = 0xFF;
  offsets[table + 1] = 0x7F;
  seeds.Bytes(target, "OFFSETS.3DZ", offsets);
}

void HostilePictures(Seeds& seeds) {
  const char* target = "fuzz_load_pcx";
  // 130 bytes claiming 8192 x 8192 pixels, in 24 bits and with a palette.
  seeds.Bytes(target, "CLAIM24.PCX", Joined(PcxHeader(8192, 8192, 3, 8192), {0xFF, 0x00}));
  seeds.Bytes(target, "CLAIM256.PCX", Joined(Joined(PcxHeader(8192, 8192, 1, 8192), {0xFF, 0x00}), PcxPalette()));
  // Scan lines shorter than the rows, a depth other than 8, four planes.
  seeds.Bytes(target, "SHORTLINE.PCX", Joined(PcxHeader(64, 4, 3, 16), std::vector<uint8_t>(200, 0xC1)));
  seeds.Bytes(target, "DEPTH4.PCX", Joined(PcxHeader(8, 8, 1, 4, 4), PcxPalette()));
  seeds.Bytes(target, "PLANES4.PCX", Joined(PcxHeader(8, 8, 4, 8), std::vector<uint8_t>(64, 7)));
  // Runs that cross the end of the picture, a run byte as the last byte, a
  // file shorter than its header.
  seeds.Bytes(target, "OVERRUN.PCX", Joined(PcxHeader(2, 2, 3, 2), {0xFF, 1, 0xC5}));
  seeds.Bytes(target, "NOPALETTE.PCX", Joined(PcxHeader(4, 4, 1, 4), std::vector<uint8_t>(300, 0xC3)));
  std::vector<uint8_t> stub = PcxHeader(4, 4, 3, 4);
  stub.resize(70);
  seeds.Bytes(target, "STUB.PCX", stub);
}

// A project written by the program itself over the sample aircraft, and by
// hand the lines a project file should not hold.
void Projects(Seeds& seeds, const fs::path& sample) {
  const char* target = "fuzz_load_project";
  QuietYes yes;
  MessageSink* old = SetMessageSink(&yes);
  ReplaceTheModel();
  TheModel().Load((sample / "P51DF.3DZ").string());
  Project = ProjectInfo{};
  Project.FileType = 1;  // a part file was read: the project gets its type line
  Project.ProjectFile = (sample / "P51D.3vw").string();
  // The sample's own size, and a reference box around it.
  const std::pair<int16_t ProjectInfo::*, int16_t> numbers[] = {
      {&ProjectInfo::Span, 252},      {&ProjectInfo::Length, 218},   {&ProjectInfo::Height, 90},
      {&ProjectInfo::TopLeftX, -130}, {&ProjectInfo::TopLeftY, -115}, {&ProjectInfo::TopLeftZ, 50}};
  for (const auto& [field, value] : numbers) Project.*field = value;
  Project.ViewImageTop = (sample / "P51D.PCX").string();
  Project.Notes = "Built from the sample aircraft.\r\nSecond line.";
  TheModel().SaveProject();
  ReleaseTheModel();
  SetMessageSink(old);
  seeds.Copy(target, sample / "P51D.3vw");

  seeds.Text(target, "tmod.3vw", "Type=3DZ TMOD\r\nF=NONE\r\nA=NONE\r\nSpan=1.5\r\nTop=NONE\r\nNotes=\r\n");
  seeds.Text(target, "nokey.3vw", "Type=3DZ\r\nSpan=3\r\nthis line has no key\r\nLength=4\r\n");
  seeds.Text(target, "badnumber.3vw", "Span=abc\r\nHeight=99999\r\nTopLeftX=-32768.5\r\nLength=1E4\r\n");
  seeds.Text(target, "lineends.3vw", "Span=1\r" + std::string(1000, '\n') + "\r\r\nLength=2\n\rHeight=3");
  seeds.Text(target, "notes.3vw", "notes=first\r\n\r\nF=NONE\r\nno key\r" + std::string(4096, 'x') + "\n");
  seeds.Text(target, "empty.3vw", "");
  seeds.Text(target, "equals.3vw", std::string("=\r\n==\r\nTop===\r\nType=3DZ\0TMOD\r\n", 30));
  seeds.Text(target, "blanks.3vw", std::string(65536, '\n'));
}

// Settings written by the program itself, with its defaults and with values
// that differ from them, and by hand the lines it never writes.
void Settings(Seeds& seeds, const fs::path& scratch) {
  const char* target = "fuzz_load_config";
  setenv("XDG_CONFIG_HOME", scratch.c_str(), 1);
  QuietYes quiet;
  MessageSink* old = SetMessageSink(&quiet);
  Load_Config();  // no file there: the defaults
  Save_Config();
  fs::rename(ConfigFilePath(), scratch / "defaults.cfg");
  seeds.Copy(target, scratch / "defaults.cfg");
  RecentFiles = {"/models/P51F.3DZ", "/my models/with  two blanks/p47f.3dz", "NONE", "/x/tmod1h.3dz", "NONE"};
  RecentProjects = {"/p/a b.3vw", "NONE", "NONE", "/p/d.3vw", "NONE"};
  LineWeight = 7;
  LineColour = {0, 128, 64, 0};
  SkyColour = {-5, 50, 999, 0};
  IncrementalSave = false;
  Save_Config();
  fs::rename(ConfigFilePath(), scratch / "values.cfg");
  seeds.Copy(target, scratch / "values.cfg");
  SetMessageSink(old);

  seeds.Text(target, "unwritten.cfg",
             "Recent1\r\n\r\nrecent2 x\r\nLineWeight 0\r\nLineColour 1,2,3\r\nSkyColour 0\r\n"
             "IncrementalSave maybe\r\nIncrementalSave -0.5\r\nLineWeight 99999\r\n");
  seeds.Text(target, "numbers.cfg",
             "LineWeight 1e300\r\nLineColour &HFF,&O7,-99\r\nSkyColour 12\r\nLineWeight  -3.5\r\n"
             "IncrementalSave 1E2\r\nIncrementalSave TRUE\r");
  seeds.Text(target, "lineends.cfg", "Recent1 a\rRecent2 b\nRecent3 c\r\n\n\r" + std::string(2000, '\r'));
  seeds.Text(target, "empty.cfg", "");
}

}  // namespace
}  // namespace wv

int main(int argc, char** argv) {
  using namespace wv;
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds DIR\n");
    return 2;
  }
  const fs::path root = fs::absolute(argv[1]);
  const fs::path scratch = root / "scratch";
  std::error_code ec;
  fs::remove_all(root, ec);
  fs::create_directories(scratch, ec);
  Seeds seeds(root);

  const fs::path sample = root / "sample";
  const fs::path limits = root / "limits";
  if (!WriteSampleAircraft(sample.string()) || !WriteLimitSet(limits.string())) {
    std::fprintf(stderr, "make_fuzz_seeds: could not write the sample and the limit set into %s\n", argv[1]);
    return 1;
  }
  for (const fs::path& folder : {sample, limits}) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext == ".3DZ") seeds.Copy("fuzz_load_3dz", entry.path());
      if (ext == ".PCX") seeds.Copy("fuzz_load_pcx", entry.path());
    }
  }
  HostileParts(seeds, scratch);
  HostilePictures(seeds);
  // The projects name the sample's own files, which stay where they are.
  Projects(seeds, sample);
  Settings(seeds, scratch);
  fs::remove_all(scratch, ec);
  return seeds.Ok() ? 0 : 1;
}
