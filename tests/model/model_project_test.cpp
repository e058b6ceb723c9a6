// Project files: writing and reading .3vw files, the part files and reference
// images they name, the malformed and missing files, the recent-project list.
// Part files are written by our own writer into a fresh folder.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "base/message_box.h"
#include "document_test_support.h"
#include "model/app_globals.h"
#include "model/main_window_hooks.h"
#include "model/model.h"
#include "model/model_services.h"
#include "model/project_info.h"
#include "tests/support/big_files.h"
#include "tests/support/peak_memory.h"

namespace fs = std::filesystem;

namespace wv {
namespace {

using test::ExpectStateAfterReset;
using test::kMainRows;
using test::kTmodRows;
using test::SlotListRefill;
using test::TextureRequest;

const char* const kProjectError = "Error in Project File";
const char* const kViewFailed = "Cannot load 3-View. Must be a PCX file!";

class ProjectFiles : public test::DocumentTest {
 protected:
  // With No as the default answer a model load takes just the file it was given. A test that wants
  // the rest of the set passes Yes to LoadModel.
  void SetUp() override {
    DocumentTest::SetUp();
    messages_.answer = MsgAnswer::No;
  }

  // Binary mode keeps CR and LF exactly as given on every platform. The temporary stream is closed
  // at the end of its statement, so the text is on disk before the path is returned.
  std::string WriteText(const std::string& bare, const std::string& text) {
    std::string p = Path(bare);
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
  // Binary here as well, so that line ends can be compared byte for byte. A file that cannot be
  // opened reads as an empty string, not as a failure.
  std::string ReadText(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Gives bare names without descending into subfolders. The set sorts them, so comparisons do not
  // depend on the order in which the folder is listed.
  std::set<std::string> FolderEntries() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename().string());
    return names;
  }

  // As the load commands do it: a fresh document, then the load.
  model& LoadModel(const std::string& path, MsgAnswer answer) {
    messages_.answer = answer;
    ReplaceTheModel();
    TheModel().Load(path);
    // Loading a model makes its folder the current one. Going back keeps a later relative path
    // from depending on which model was opened last.
    fs::current_path(oldCwd_);
    // Clearing after the load means that a test sees only what it does next, for example the
    // messages of a save. What the load itself reported is gone.
    Forget();
    return TheModel();
  }
  // Here the records are cleared before the load, the reverse of LoadModel, so the messages,
  // window calls and texture requests of the load stay for the test to check. Project is not
  // reset: fields that the file does not name keep their earlier values.
  model& LoadProject(const std::string& path) {
    ReplaceTheModel();
    Forget();
    TheModel().LoadProject(path);
    fs::current_path(oldCwd_);
    return TheModel();
  }
  // Clears the recorded events only. The window's rows, caption and help label state stay, as do
  // the prepared message answer and Project, so a test can set those first and then load.
  void Forget() {
    messages_.shown.clear();
    window_.calls.clear();
    window_.helpTexts.clear();
    window_.doEvents = 0;
    services_.Forget();
  }

  // A full P51 set on disk, loaded with the set question answered Yes.
  model& LoadFullSet() {
    WritePart("P51F.3DZ", 10);
    const char* letters = "ABCEGP";
    // The position of a letter in the string is its slot less one: slot 1 is A with radius 11,
    // slot 4 is E with radius 14, slot 6 is P with radius 16. F is slot 0 with radius 10, so a
    // radius of 10 + slot proves that each file reached its own slot.
    for (int slot = 1; slot <= 6; ++slot) WritePart(std::string("P51") + letters[slot - 1] + ".3DZ", 10 + slot);
    return LoadModel(Path("P51F.3DZ"), MsgAnswer::Yes);
  }
};

// ---------------------------------------------------------------------------
// Writing.

TEST_F(ProjectFiles, SaveWritesTheLinesInTheirOrderWithCrLf) {
  WritePart("P51F.3DZ", 10);
  WritePart("P51B.3DZ", 12);
  model& m = LoadModel(Path("P51F.3DZ"), MsgAnswer::Yes);
  // The project fields are filled in after the load because SaveProject reads them from the
  // global, not from the model. Only the part names come from the model's slots.
  Project.ProjectFile = Path("p51.3vw");
  Project.Span = 250;
  Project.Length = 210;
  Project.Height = -75;
  Project.TopLeftX = -120;
  Project.TopLeftY = -125;
  Project.TopLeftZ = 40;
  Project.ViewImageTop = "/img/top.pcx";
  Project.ViewImageLeft = "/img/left.pcx";
  Project.ViewImageFront = "/img/front.pcx";
  Project.ViewImageBottom = "/img/bottom.pcx";  // never written
  Project.Notes = "first\r\nsecond";

  m.SaveProject();

  // Parts are written in slot order F, A, B, C, E, G, P, with NONE for an empty slot. Notes come
  // last since their text may run over several lines and has no end mark; one CR LF is added after
  // them.
  const std::string expected =
      "Type=3DZ\r\n"
      "F=" + Path("P51F.3DZ") + "\r\n"
      "A=NONE\r\n"
      "B=" + Path("P51B.3DZ") + "\r\n"
      "C=NONE\r\nE=NONE\r\nG=NONE\r\nP=NONE\r\n"
      "\r\n"
      "Span=250\r\nLength=210\r\nHeight=-75\r\n"
      "\r\n"
      "TopLeftX=-120\r\nTopLeftY=-125\r\nTopLeftZ=40\r\n"
      "\r\n"
      "Top=/img/top.pcx\r\nLeft=/img/left.pcx\r\nFront=/img/front.pcx\r\n"
      "Notes=first\r\nsecond\r\n";
  EXPECT_EQ(ReadText(Path("p51.3vw")), expected);
  // Saving also stores the names it wrote back into Project, so the global and the file agree
  // afterwards, down to the word NONE for empty slots.
  EXPECT_EQ(Project.PartFileF, Path("P51F.3DZ"));
  EXPECT_EQ(Project.PartFileA, "NONE");
  EXPECT_EQ(Project.PartFileB, Path("P51B.3DZ"));
  EXPECT_EQ(Project.PartFileP, "NONE");
  EXPECT_TRUE(messages_.shown.empty());
  // Nothing but the project itself is left in the folder.
  EXPECT_EQ(FolderEntries(), (std::set<std::string>{"P51F.3DZ", "P51B.3DZ", "p51.3vw"}));
}

TEST_F(ProjectFiles, TypeLineFollowsTheFileTypeAndTheSlotList) {
  WritePart("P51F.3DZ", 10);
  model& m = LoadModel(Path("P51F.3DZ"), MsgAnswer::No);
  Project.ProjectFile = Path("x.3vw");

  // The rows are set by hand while the model stays the same, which shows that the TMOD suffix is
  // taken from what the slot list holds, not from the part file's name.
  window_.rows = kTmodRows;
  m.SaveProject();
  // The 15 characters are the 13 of "Type=3DZ TMOD" and the line end, so any extra text on the
  // line would fail. The 12 below cover the plain line, its line end and the start of the F line.
  EXPECT_EQ(ReadText(Path("x.3vw")).substr(0, 15), "Type=3DZ TMOD\r\n");

  window_.rows = kMainRows;
  m.SaveProject();
  EXPECT_EQ(ReadText(Path("x.3vw")).substr(0, 12), "Type=3DZ\r\nF=");

  // No part file read in this run: no type line, the part lines come first.
  Project.FileType = 0;
  m.SaveProject();
  EXPECT_EQ(ReadText(Path("x.3vw")).substr(0, 2), "F=");
}

TEST_F(ProjectFiles, EmptyImagePathsAreWrittenAndStoredAsNone) {
  WritePart("P51F.3DZ", 10);
  model& m = LoadModel(Path("P51F.3DZ"), MsgAnswer::No);
  Project.ProjectFile = Path("x.3vw");
  // One image is set and the others stay empty, so the text below shows a real path between two
  // NONE lines.
  Project.ViewImageLeft = "/img/left.pcx";

  m.SaveProject();

  const std::string text = ReadText(Path("x.3vw"));
  // Empty notes still get their key and a line end; unlike an empty image path they are not turned
  // into NONE.
  EXPECT_NE(text.find("\r\nTop=NONE\r\nLeft=/img/left.pcx\r\nFront=NONE\r\nNotes=\r\n"), std::string::npos) << text;
  EXPECT_EQ(Project.ViewImageTop, "NONE");
  EXPECT_EQ(Project.ViewImageFront, "NONE");
  // Bottom, Right and Back are not written, so they are not touched either.
  EXPECT_EQ(Project.ViewImageBottom, "");
}

TEST_F(ProjectFiles, PartNamesComeFromTheSlotsAfterAnIncrementalSave) {
  WritePart("P51F.3DZ", 10);
  model& m = LoadModel(Path("P51F.3DZ"), MsgAnswer::No);
  Project.ProjectFile = Path("x.3vw");
  // A stale name that must not reach the file. If the save copied Project's own field instead of
  // asking the slot, this path would turn up in the F line.
  Project.PartFileF = "/elsewhere/old.3dz";
  IncrementalSave = true;

  // With IncrementalSave on, the part is saved under the next numbered name and the slot takes
  // that name. The project saved afterwards must point at P51F_001.3DZ, or it would reopen the
  // part as it was before the edit.
  m.Save("ONE");
  m.SaveProject();

  EXPECT_NE(ReadText(Path("x.3vw")).find("\r\nF=" + Path("P51F_001.3DZ") + "\r\n"), std::string::npos);
  EXPECT_EQ(Project.PartFileF, Path("P51F_001.3DZ"));
}

TEST_F(ProjectFiles, NothingIsWrittenWithoutAPathOrWithoutPartSlots) {
  WritePart("P51F.3DZ", 10);
  model& m = LoadModel(Path("P51F.3DZ"), MsgAnswer::No);
  m.SaveProject();  // no project path yet
  EXPECT_EQ(FolderEntries(), (std::set<std::string>{"P51F.3DZ"}));

  // A .3db model has no part slots: the project on disk keeps its part files.
  const std::string project = WriteText("keep.3vw", "Type=3DZ\r\nF=/a/P51F.3DZ\r\n");
  Project.ProjectFile = project;
  LoadModel(Path("X.3DB"), MsgAnswer::No).SaveProject();
  // A model that has loaded nothing has no slots at all, so this save must be a no-op too.
  // Otherwise it would overwrite the project's part lines with NONE.
  ReplaceTheModel();
  TheModel().SaveProject();
  EXPECT_EQ(ReadText(project), "Type=3DZ\r\nF=/a/P51F.3DZ\r\n");
  EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(ProjectFiles, AFailedWriteIsReportedAndLeavesTheOldFile) {
  WritePart("P51F.3DZ", 10);
  model& m = LoadModel(Path("P51F.3DZ"), MsgAnswer::No);

  // A folder that does not exist.
  Project.ProjectFile = Path("missing/x.3vw");
  m.SaveProject();
  // Fatal on purpose, since the lines below index the first message.
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, "Error in Save...");
  EXPECT_EQ(messages_.shown[0].buttons, MsgButtons::OK);
  EXPECT_EQ(messages_.shown[0].icon, MsgIcon::None);
  EXPECT_EQ(messages_.shown[0].title, "Wirevane");

  // A name taken by a folder, which a file cannot replace.
  fs::create_directory(Path("busy.3vw"));
  // The folder holds a file so that it cannot be swapped for the new project as an empty one might
  // be, and so that the test can tell whether its content was touched.
  WriteText("busy.3vw/inside.txt", "kept");
  Project.ProjectFile = Path("busy.3vw");
  Forget();
  m.SaveProject();
  EXPECT_EQ(messages_.Texts(), (std::vector<std::string>{"Error in Save..."}));
  EXPECT_EQ(ReadText(Path("busy.3vw/inside.txt")), "kept");
  // The exact listing also proves that a failed save leaves no half-written or temporary file
  // behind.
  EXPECT_EQ(FolderEntries(), (std::set<std::string>{"P51F.3DZ", "busy.3vw"}));
}

TEST_F(ProjectFiles, SaveReplacesALongerOldFileEntirely) {
  WritePart("P51F.3DZ", 10);
  model& m = LoadModel(Path("P51F.3DZ"), MsgAnswer::No);
  // The old file is longer than the new text. A save that wrote over it in place without cutting
  // it off would leave a tail of x characters.
  Project.ProjectFile = WriteText("x.3vw", std::string(5000, 'x'));
  m.SaveProject();
  const std::string text = ReadText(Path("x.3vw"));
  EXPECT_EQ(text.substr(0, 10), "Type=3DZ\r\n");
  // The folder's random name may hold an x of its own; no run of the old bytes may.
  EXPECT_EQ(text.find("xxxxxxxx"), std::string::npos);
  EXPECT_LT(text.size(), 5000u);
}

// ---------------------------------------------------------------------------
// Save, then load.

TEST_F(ProjectFiles, SaveThenLoadGivesBackEveryStoredField) {
  LoadFullSet();
  Project.ProjectFile = Path("p51.3vw");
  Project.Span = 250;
  // This and the next value are the two ends of the 16-bit range, so a conversion that narrows or
  // clips on either side would show.
  Project.Length = -32768;
  Project.Height = 32767;
  Project.TopLeftX = -1;
  Project.TopLeftY = 0;
  Project.TopLeftZ = 77;
  // The image files can be empty because the texture service of the tests hands out numbers
  // without decoding anything.
  Project.ViewImageTop = WriteText("top.pcx", "");
  Project.ViewImageLeft = WriteText("left.pcx", "");
  Project.ViewImageFront = WriteText("front.pcx", "");
  // Line breaks, blank lines, "=" and key-like lines all belong to the notes.
  Project.Notes = "first = one\r\n\r\nSpan=3\r\nlast\r\n";
  // The notes end in a line break of their own and the save adds another, so the file ends in two.
  // The reader drops exactly one, which is why the notes come back unchanged instead of growing or
  // shrinking with each save.
  TheModel().SaveProject();
  // Copied after the save, because saving fills in the part names that the comparisons below rely
  // on.
  const ProjectInfo saved = Project;

  // Another session: nothing known but the file.
  Project = ProjectInfo{};
  model& m = LoadProject(Path("p51.3vw"));

  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(Project.FileType, 1);
  EXPECT_EQ(Project.PartFileF, saved.PartFileF);
  EXPECT_EQ(Project.PartFileA, saved.PartFileA);
  EXPECT_EQ(Project.PartFileB, saved.PartFileB);
  EXPECT_EQ(Project.PartFileC, saved.PartFileC);
  EXPECT_EQ(Project.PartFileE, saved.PartFileE);
  EXPECT_EQ(Project.PartFileG, saved.PartFileG);
  EXPECT_EQ(Project.PartFileP, saved.PartFileP);
  EXPECT_EQ(Project.PartFileG, Path("P51G.3DZ"));
  EXPECT_EQ(Project.Span, 250);
  EXPECT_EQ(Project.Length, -32768);
  EXPECT_EQ(Project.Height, 32767);
  EXPECT_EQ(Project.TopLeftX, -1);
  EXPECT_EQ(Project.TopLeftY, 0);
  EXPECT_EQ(Project.TopLeftZ, 77);
  EXPECT_EQ(Project.ViewImageTop, saved.ViewImageTop);
  EXPECT_EQ(Project.ViewImageLeft, saved.ViewImageLeft);
  EXPECT_EQ(Project.ViewImageFront, saved.ViewImageFront);
  EXPECT_EQ(Project.Notes, saved.Notes);
  EXPECT_EQ(Project.ProjectFile, Path("p51.3vw"));

  EXPECT_EQ(m.M_Type, kModel3DZ);
  // A .3dz model has eight slots, but a project names parts for slots 0 to 6 only, so slot 7 stays
  // empty.
  ASSERT_EQ(m.SlotCount(), 8);
  for (int slot = 0; slot <= 6; ++slot) {
    EXPECT_TRUE(m.Check3DZ(slot)) << slot;
    EXPECT_EQ(m.Slot3DZ(slot).Header.Radius, 10 + slot) << slot;
    EXPECT_EQ(m.Slot3DZ(slot).Slot, slot);
  }
  EXPECT_FALSE(m.Check3DZ(7));
  EXPECT_EQ(window_.rows, kMainRows);

  // Part textures by slot, then the three views in file order with ID 7.
  ASSERT_EQ(services_.requests.size(), 10u);
  for (int slot = 0; slot <= 6; ++slot) EXPECT_EQ(services_.requests[static_cast<size_t>(slot)].id, slot);
  const std::vector<TextureRequest> views = services_.ViewRequests();
  ASSERT_EQ(views.size(), 3u);
  EXPECT_EQ(views[0].path, Path("top.pcx"));
  EXPECT_EQ(views[1].path, Path("left.pcx"));
  EXPECT_EQ(views[2].path, Path("front.pcx"));
  // The service numbers its textures in order of request. Seven part requests came first, so the
  // three views get 8, 9 and 10.
  EXPECT_EQ(Project.ViewTextureTop, 8);
  EXPECT_EQ(Project.ViewTextureLeft, 9);
  EXPECT_EQ(Project.ViewTextureFront, 10);
}

TEST_F(ProjectFiles, TmodProjectReadsBackWithTheTmodSlotList) {
  // For this set the letters S, L and D stand for slots 1, 2 and 3, unlike the P51 files. The
  // radii 20 to 23 follow the slot numbers.
  WritePart("tmodxh.3dz", 20);
  WritePart("tmodxS.3DZ", 21);
  WritePart("tmodxL.3DZ", 22);
  WritePart("tmodxD.3DZ", 23);
  LoadModel(Path("tmodxh.3dz"), MsgAnswer::Yes);
  ASSERT_EQ(window_.rows, kTmodRows);
  Project.ProjectFile = Path("tmod.3vw");
  TheModel().SaveProject();
  const std::string text = ReadText(Path("tmod.3vw"));
  EXPECT_EQ(text.substr(0, 15), "Type=3DZ TMOD\r\n");
  EXPECT_NE(text.find("\r\nA=" + Path("tmodxS.3DZ") + "\r\nB=" + Path("tmodxL.3DZ") + "\r\nC=" +
                      Path("tmodxD.3DZ") + "\r\nE=NONE\r\nG=NONE\r\nP=NONE\r\n"),
            std::string::npos)
      << text;

  // Put back to the main rows so that the TMOD rows seen after the load can only come from the
  // type line in the file.
  window_.rows = kMainRows;
  model& m = LoadProject(Path("tmod.3vw"));

  EXPECT_EQ(window_.rows, kTmodRows);
  // The main rows first (the value begins with 3DZ), then the TMOD rows.
  EXPECT_EQ(window_.Count("cbo_1_3dz.AddItem(MAIN MODEL (F))"), 1);
  EXPECT_EQ(window_.Count("cbo_1_3dz.AddItem(MAIN MODEL (H))"), 1);
  EXPECT_EQ(m.M_Type, kModel3DZ);
  for (int slot = 0; slot <= 3; ++slot) EXPECT_EQ(m.Slot3DZ(slot).Header.Radius, 20 + slot) << slot;
  for (int slot = 4; slot <= 7; ++slot) EXPECT_FALSE(m.Check3DZ(slot));
}

// ---------------------------------------------------------------------------
// Reading: keys, values and lines.

struct TypeCase {
  const char* line;
  int32_t mType;                         // M_Type after the load
  const std::vector<std::string>* rows;  // last rows set, null: none set
};

class TypeLines : public ProjectFiles, public ::testing::WithParamInterface<TypeCase> {};

// The key is compared without regard to case, the value with it. The value is tested twice on its
// own: beginning with 3DZ sets the type and the main rows, ending in TMOD sets the TMOD rows. "3DZ
// TMOD" passes both, "ATMOD" only the second, and " 3DZ" neither, as the leading blank is not
// trimmed. A value that passes neither is ignored without a message.
TEST_P(TypeLines, KeyCaseIsFreeValueCaseCounts) {
  const TypeCase& c = GetParam();
  // A marker that no load produces, so that "no rows set" can be told apart from "set to the same
  // rows again".
  window_.rows = {"untouched"};
  model& m = LoadProject(WriteText("t.3vw", std::string(c.line) + "\r\n"));
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(m.M_Type, c.mType);
  EXPECT_EQ(Project.FileType, c.mType == kModel3DZ ? 1 : 0);
  if (c.rows) {
    EXPECT_EQ(window_.rows, *c.rows);
  } else {
    EXPECT_EQ(window_.rows, std::vector<std::string>{"untouched"});
  }
}

INSTANTIATE_TEST_SUITE_P(Values, TypeLines,
                         ::testing::Values(TypeCase{"Type=3DZ", kModel3DZ, &kMainRows},
                                           TypeCase{"type=3DZ", kModel3DZ, &kMainRows},
                                           TypeCase{"TYPE=3DZ TMOD", kModel3DZ, &kTmodRows},
                                           TypeCase{"tYpE=3DZ TMOD", kModel3DZ, &kTmodRows},
                                           TypeCase{"Type=3DZanything", kModel3DZ, &kMainRows},
                                           TypeCase{"Type=3dz", kModelNone, nullptr},
                                           TypeCase{"Type=3dz tmod", kModelNone, nullptr},
                                           TypeCase{"Type=XYZ", kModelNone, nullptr},
                                           TypeCase{"Type= 3DZ", kModelNone, nullptr},
                                           // Ends in TMOD without beginning with 3DZ: the rows only.
                                           TypeCase{"Type=ATMOD", kModelNone, &kTmodRows}));

struct NumberCase {
  const char* value;
  int16_t expected;
};

class DimensionValues : public ProjectFiles, public ::testing::WithParamInterface<NumberCase> {};

// Halves go to the even neighbour: 12.5 gives 12 but 13.5 gives 14, and -2.5 gives -2. Blanks
// around the number, a plus sign, an exponent and a missing leading zero are all accepted.
TEST_P(DimensionValues, RoundToNearestWithTiesToEven) {
  const NumberCase& c = GetParam();
  // Two keys from different parts of the file, one in lower case, show that a size and a position
  // are converted by the same rule.
  LoadProject(WriteText("n.3vw", std::string("Span=") + c.value + "\r\ntopleftz=" + c.value + "\r\n"));
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(Project.Span, c.expected);
  EXPECT_EQ(Project.TopLeftZ, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Numbers, DimensionValues,
                         ::testing::Values(NumberCase{"12.5", 12}, NumberCase{"13.5", 14}, NumberCase{"-2.5", -2},
                                           NumberCase{"0", 0}, NumberCase{" 7 ", 7}, NumberCase{"+8", 8},
                                           NumberCase{"-32768", -32768}, NumberCase{"32767", 32767},
                                           NumberCase{"1E3", 1000}, NumberCase{".75", 1}));

class MalformedValues : public ProjectFiles, public ::testing::WithParamInterface<const char*> {};

// Numbers must be complete and fit 16 bits after reading. 32768 is one too many and is an error
// rather than being clipped to 32767; an empty value, trailing text or an exponent without digits
// fail as well. A line without "=" is just as fatal, though a line with an unknown key is not.
TEST_P(MalformedValues, EndTheLoadWithTheErrorMessage) {
  // Set beforehand so that a skipped line can be told from a read one: 5 means that Height=9 was
  // never reached. In the "Height=12cm" case it also shows that the bad value did not touch the
  // field.
  Project.Height = 5;
  const std::string file = std::string("Span=3\r\n") + GetParam() + "\r\nHeight=9\r\n";
  model& m = LoadProject(WriteText("bad.3vw", file));
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, kProjectError);
  EXPECT_EQ(messages_.shown[0].buttons, MsgButtons::OK);
  EXPECT_EQ(messages_.shown[0].icon, MsgIcon::None);
  EXPECT_EQ(messages_.shown[0].title, "Wirevane");
  // What came before the bad line stays read; nothing after it is.
  EXPECT_EQ(Project.Span, 3);
  EXPECT_EQ(Project.Height, 5);
  // The slots are made before the lines are read, so even a load that fails leaves a model with
  // its eight empty or partly filled slots.
  EXPECT_EQ(m.SlotCount(), 8);
}

INSTANTIATE_TEST_SUITE_P(Lines, MalformedValues,
                         ::testing::Values("Span=abc", "Length=", "Height=12cm", "TopLeftX=1 2", "TopLeftY=32768",
                                           "Span=-32769", "Length=1e", "a line without a key"));

TEST_F(ProjectFiles, AMalformedFileLeavesTheLoadWhereItStood) {
  WritePart("P51F.3DZ", 10);
  WritePart("P51G.3DZ", 15);
  RecentProjects = {"older.3vw", "NONE", "NONE", "NONE", "NONE"};
  window_.caption = "Wirevane - before";
  // F and Top stand before the broken line and G and Notes after it, so the checks can show
  // exactly where reading stopped. Nothing that was already read is undone.
  const std::string file = "Type=3DZ\r\nF=" + Path("P51F.3DZ") + "\r\nTop=" + Path("top.pcx") +
                           "\r\nbroken line\r\nG=" + Path("P51G.3DZ") + "\r\nNotes=never\r\n";
  const std::string project = WriteText("bad.3vw", file);

  model& m = LoadProject(project);

  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{kProjectError});
  EXPECT_TRUE(m.Check3DZ(0));
  EXPECT_FALSE(m.Check3DZ(5));
  EXPECT_EQ(Project.PartFileF, Path("P51F.3DZ"));
  EXPECT_EQ(Project.PartFileG, "");
  EXPECT_EQ(Project.Notes, "");
  EXPECT_EQ(Project.ProjectFile, project);
  EXPECT_EQ(m.M_Type, kModel3DZ);
  // The label keeps its progress text in bold; no recent push, caption or reset.
  EXPECT_EQ(window_.helpCaption, "Loading Top View");
  EXPECT_TRUE(window_.helpBold);
  EXPECT_EQ(RecentProjects[0], "older.3vw");
  EXPECT_EQ(window_.Count("Update_Recent_Menus"), 0);
  EXPECT_EQ(window_.caption, "Wirevane - before");
  EXPECT_EQ(window_.Count("mnu_v_persp_Click"), 0);
  EXPECT_EQ(m.m_currelem, 0);
  // A load that reaches its end sets this to 1, so 0 shows that the closing reset was skipped.
  EXPECT_EQ(m.m_lg, 0);
}

TEST_F(ProjectFiles, AMissingProjectFileChangesNothing) {
  Project.Span = 44;
  Project.ProjectFile = "/last/used.3vw";
  const ProjectInfo before = Project;
  model& m = LoadProject(Path("nowhere.3vw"));
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, "Could not find project file");
  EXPECT_EQ(messages_.shown[0].buttons, MsgButtons::OK);
  EXPECT_EQ(messages_.shown[0].icon, MsgIcon::Information);
  EXPECT_EQ(messages_.shown[0].title, "Wirevane");
  EXPECT_EQ(Project, before);
  // No slots, unlike after a malformed file: whether the file exists is settled before the model
  // or the window is touched.
  EXPECT_EQ(m.SlotCount(), 0);
  EXPECT_TRUE(window_.calls.empty());
  EXPECT_EQ(RecentProjects[0], "NONE");

  // A folder of that name is no project file either.
  fs::create_directory(Path("folder.3vw"));
  LoadProject(Path("folder.3vw"));
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{"Could not find project file"});
}

TEST_F(ProjectFiles, MissingPartFilesLeaveEmptySlotsAndReadingGoesOn) {
  WritePart("P51F.3DZ", 10);
  WritePart("P51P.3DZ", 16);
  // Two ways to be missing: A lies in a folder that does not exist, B in one that does. P comes
  // after both, so its radius proves that reading continued.
  const std::string file = "Type=3DZ\r\nF=" + Path("P51F.3DZ") + "\r\nA=" + Path("gone/P51A.3DZ") + "\r\nB=" +
                           Path("P51B.3DZ") + "\r\nP=" + Path("P51P.3DZ") + "\r\nSpan=9\r\n";

  model& m = LoadProject(WriteText("p.3vw", file));

  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_TRUE(m.Check3DZ(0));
  EXPECT_TRUE(m.Check3DZ(6));
  EXPECT_EQ(m.Slot3DZ(6).Header.Radius, 16);
  for (int slot : {1, 2}) {
    EXPECT_FALSE(m.Check3DZ(slot));
    EXPECT_EQ(m.Slot3DZ(slot).FileName, "");
    // An empty slot still knows its own number.
    EXPECT_EQ(m.Slot3DZ(slot).Slot, slot);
  }
  // The names stay in the project as written, found or not.
  EXPECT_EQ(Project.PartFileA, Path("gone/P51A.3DZ"));
  EXPECT_EQ(Project.PartFileB, Path("P51B.3DZ"));
  EXPECT_EQ(Project.Span, 9);
  // The progress text is shown before the file is looked for, so the missing parts appear in the
  // list too. The last entry comes from the reset that ends every completed load.
  EXPECT_EQ(window_.helpTexts, (std::vector<std::string>{"Loading _F.3DZ", "Loading _A.3DZ", "Loading _B.3DZ",
                                                         "Loading _P.3DZ", "Left Mouse: PICK"}));
}

TEST_F(ProjectFiles, PartFilesAndImagesAreFoundIgnoringLetterCase) {
  WritePart("p51f.3dz", 10);
  WriteText("top.pcx", "");
  // There is no type line here, and the part is read all the same.
  const std::string file = "F=" + Path("P51F.3DZ") + "\r\nTop=" + Path("TOP.PCX") + "\r\n";

  model& m = LoadProject(WriteText("p.3vw", file));

  EXPECT_TRUE(m.Check3DZ(0));
  // The slot carries the name found on disk while Project keeps the spelling of the project file,
  // so a later look at the two may show different letter case for the same part.
  EXPECT_EQ(m.Slot3DZ(0).FileName, Path("p51f.3dz"));
  EXPECT_EQ(Project.PartFileF, Path("P51F.3DZ"));
  ASSERT_EQ(services_.ViewRequests().size(), 1u);
  EXPECT_EQ(services_.ViewRequests()[0].path, Path("top.pcx"));
  EXPECT_EQ(Project.ViewImageTop, Path("TOP.PCX"));
}

TEST_F(ProjectFiles, NoneLeavesTheSlotEmptyAndLoadsNothing) {
  Project.ViewTextureLeft = 99;  // the image of a project loaded before
  model& m = LoadProject(WriteText("p.3vw", "Type=3DZ\r\nF=NONE\r\nLeft=NONE\r\n"));
  EXPECT_FALSE(m.Check3DZ(0));
  EXPECT_EQ(m.Slot3DZ(0).Slot, 0);
  EXPECT_EQ(Project.PartFileF, "NONE");
  EXPECT_EQ(Project.ViewImageLeft, "NONE");
  // NONE must clear the texture number as well as the path. Otherwise the image of the earlier
  // project would stay in view.
  EXPECT_EQ(Project.ViewTextureLeft, 0);
  EXPECT_TRUE(services_.requests.empty());
  EXPECT_TRUE(window_.helpTexts.size() == 1u && window_.helpTexts[0] == "Left Mouse: PICK");
  // A type line but no part read: the model is a .3dz model with empty slots.
  EXPECT_EQ(m.M_Type, kModel3DZ);
}

TEST_F(ProjectFiles, EveryViewIsLoadedWithTheReferenceHolder) {
  // Bottom, Right and Back are understood when read although a save does not write them. The mixed
  // case of the keys makes no difference.
  const std::string file = "Bottom=" + Path("b.pcx") + "\r\nRIGHT=" + Path("r.pcx") + "\r\nback=" + Path("k.pcx") +
                           "\r\nFront=" + Path("f.pcx") + "\r\n";
  LoadProject(WriteText("p.3vw", file));
  const std::vector<TextureRequest> views = services_.ViewRequests();
  ASSERT_EQ(views.size(), 4u);
  EXPECT_EQ(views[0].path, Path("b.pcx"));
  EXPECT_EQ(Project.ViewImageBottom, Path("b.pcx"));
  // The numbers follow the order of the lines in the file, not a fixed order of the views.
  EXPECT_EQ(Project.ViewTextureBottom, 1);
  EXPECT_EQ(Project.ViewTextureRight, 2);
  EXPECT_EQ(Project.ViewTextureBack, 3);
  EXPECT_EQ(Project.ViewTextureFront, 4);
  EXPECT_EQ(window_.helpTexts, (std::vector<std::string>{"Loading Underside View", "Loading Right View",
                                                         "Loading Back View", "Loading Front View",
                                                         "Left Mouse: PICK"}));
}

TEST_F(ProjectFiles, AnImageThatFailsIsReportedAndReadingGoesOn) {
  services_.refused = {Path("top.pcx")};
  Project.ViewTextureTop = 99;
  const std::string file = "Top=" + Path("top.pcx") + "\r\nLeft=" + Path("left.pcx") + "\r\nSpan=4\r\n";

  LoadProject(WriteText("p.3vw", file));

  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, kViewFailed);
  EXPECT_EQ(messages_.shown[0].buttons, MsgButtons::OK);
  EXPECT_EQ(messages_.shown[0].icon, MsgIcon::None);
  EXPECT_EQ(messages_.shown[0].title, "Wirevane");
  // The failed view shows no image, not the one of the project before.
  EXPECT_EQ(Project.ViewTextureTop, 0);
  // A refused request uses up no number, so the next view gets 1.
  EXPECT_EQ(Project.ViewTextureLeft, 1);
  EXPECT_EQ(Project.Span, 4);
  EXPECT_EQ(Project.ViewImageTop, Path("top.pcx"));

  // Without a rendering side no image can be made.
  SetModelServices(nullptr);
  // Without a texture service the result must be the same message as for a bad image, not a call
  // through a null pointer.
  LoadProject(WriteText("q.3vw", "Front=" + Path("f.pcx") + "\r\n"));
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{kViewFailed});
}

TEST_F(ProjectFiles, NotesTakeEveryLineToTheEndOfTheFile) {
  LoadProject(WriteText("p.3vw", "Span=1\r\nNotes=first\r\nsecond\r\n\r\n"));
  // The file ends in two line breaks and only the last is taken as the end of the final line, so
  // one break remains in the notes.
  EXPECT_EQ(Project.Notes, "first\r\nsecond\r\n");

  // Once the Notes key is met, nothing is parsed any more: neither "Span=5" nor "F=NONE" counts,
  // and the last line may lack both a key and a line end.
  LoadProject(WriteText("q.3vw", "Notes=a=b\r\n\r\nSpan=5\r\nF=NONE\r\nno key here"));
  EXPECT_EQ(Project.Notes, "a=b\r\n\r\nSpan=5\r\nF=NONE\r\nno key here");
  // Still the 1 from the first file, since the load does not reset Project.
  EXPECT_EQ(Project.Span, 1);
  EXPECT_EQ(Project.PartFileF, "");
  EXPECT_TRUE(messages_.shown.empty());
}

// A project is a few kilobytes. A file far beyond that is refused unread with
// the reader's own message; one at the bound is read line by line, without a
// copy of each line, in little memory.
TEST_F(ProjectFiles, AFileFarLargerThanAnyProjectIsRefusedUnread) {
  const std::string first = "Span=7\r\n";
  const std::string last = "Length=3";
  for (const test::SizeCase& c : test::SizesAroundTheBound(kMaxProjectFileSize)) {
    SCOPED_TRACE(c.name);
    const std::string path = Path("big.3vw");
    // The space between the two real lines is filled with line ends, so nearly every byte is a
    // line of its own. That is the hardest case for a reader that keeps something for each line.
    ASSERT_TRUE(test::WriteLineEnds(path, first, c.size, last));
    ASSERT_EQ(static_cast<long long>(fs::file_size(path)), c.size);
    // The cases share one path and one global, so values from the previous size have to be
    // cleared, or a refused file could seem to have been read.
    Project = ProjectInfo{};
    RecentProjects = {"NONE", "NONE", "NONE", "NONE", "NONE"};

    test::PeakMemory peak;
    // Measuring has to begin before the load, because only growth above this point is counted.
    ASSERT_TRUE(peak.Start());
    LoadProject(path);
    const long long growth = peak.GrowthBytes();
    std::cout << c.name << ": peak growth " << growth / test::kMiB << " MiB\n";
    EXPECT_LT(growth, 50 * test::kMiB) << growth / test::kMiB << " MiB";
    if (c.read) {
      EXPECT_TRUE(messages_.shown.empty());
      EXPECT_EQ(Project.Span, 7);
      EXPECT_EQ(Project.Length, 3);
      EXPECT_EQ(RecentProjects[0], path);
      // Events are delivered after the lines that were read, not after each
      // of the empty ones.
      EXPECT_EQ(window_.doEvents, 2);
    } else {
      EXPECT_EQ(messages_.Texts(), std::vector<std::string>{kProjectError});
      // Not even the project path is set by a refused file, just as with a missing one.
      EXPECT_EQ(Project, ProjectInfo{});
      EXPECT_EQ(RecentProjects[0], "NONE");
      EXPECT_TRUE(window_.calls.empty());
    }
  }
}

TEST_F(ProjectFiles, NotesUpToTheBoundAreReadInLittleMemory) {
  const std::string path = Path("notes.3vw");
  const std::string head = "Notes=a";
  ASSERT_TRUE(test::WriteLineEnds(path, head, kMaxProjectFileSize));
  test::PeakMemory peak;
  ASSERT_TRUE(peak.Start());
  LoadProject(path);
  const long long growth = peak.GrowthBytes();
  EXPECT_LT(growth, 50 * test::kMiB) << growth / test::kMiB << " MiB";
  EXPECT_TRUE(messages_.shown.empty());
  // Each lone LF ends a line, and the notes join their lines with CR LF.
  const size_t lines = static_cast<size_t>(kMaxProjectFileSize) - head.size() - 1;
  // The head is followed by n line feeds, where n is the file size less the head. The last one
  // only ends the final line, so n - 1 breaks of two characters remain after the "a". With n = 3,
  // "a" and three line feeds give "a", CR LF, CR LF, which is 5 characters or 1 + 2 * 2.
  ASSERT_EQ(Project.Notes.size(), 1 + 2 * lines);
  EXPECT_EQ(Project.Notes.substr(0, 5), "a\r\n\r\n");
}

TEST_F(ProjectFiles, KeysInAnyOrderAndCaseValuesKeptExactly) {
  // Blank lines, unknown keys and an empty key are passed over without an error. A line is split
  // at its first "=", so the second one in the front path belongs to the value.
  const std::string file =
      "\r\nnotanykey=1\r\n=nothing\r\nfront=" + Path("a=b.pcx") + "\r\nHEIGHT=3\r\nsPaN=2\r\nlength=1\r\n"
      "TOP=  spaced.pcx \r\nSpan =7\r\n";
  LoadProject(WriteText("p.3vw", file));
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(Project.ViewImageFront, Path("a=b.pcx"));
  // Blanks in a path are kept since they may be part of a file name. Only numbers are read with
  // the blanks around them ignored.
  EXPECT_EQ(Project.ViewImageTop, "  spaced.pcx ");
  EXPECT_EQ(Project.Height, 3);
  // "Span " is not a key of ours.
  EXPECT_EQ(Project.Span, 2);
  EXPECT_EQ(Project.Length, 1);
}

TEST_F(ProjectFiles, LineFeedsAloneAlsoEndLines) {
  // LF, a lone CR and CR LF all end a line. The notes are joined again with CR LF, so a file with
  // other line ends does not get its notes back byte for byte.
  LoadProject(WriteText("p.3vw", "Type=3DZ\nSpan=6\rLength=7\nNotes=x\ny"));
  EXPECT_TRUE(messages_.shown.empty());
  EXPECT_EQ(Project.FileType, 1);
  EXPECT_EQ(Project.Span, 6);
  EXPECT_EQ(Project.Length, 7);
  EXPECT_EQ(Project.Notes, "x\r\ny");
}

TEST_F(ProjectFiles, KeysTheFileLacksKeepTheirValues) {
  Project.Span = 11;
  Project.Notes = "kept";
  Project.ViewImageTop = "/old/top.pcx";
  Project.ViewTextureTop = 5;
  LoadProject(WriteText("p.3vw", "Length=2\r\n"));
  EXPECT_EQ(Project.Span, 11);
  EXPECT_EQ(Project.Notes, "kept");
  EXPECT_EQ(Project.ViewImageTop, "/old/top.pcx");
  // The texture number stays together with its path. Leaving a view out therefore keeps the old
  // image, while writing NONE removes it.
  EXPECT_EQ(Project.ViewTextureTop, 5);
  EXPECT_EQ(Project.Length, 2);
}

// ---------------------------------------------------------------------------
// After the lines.

TEST_F(ProjectFiles, LoadEndsWithRecentPushCaptionAndTheReset) {
  WritePart("P51F.3DZ", 10);
  ModifyAxis = kAxisZ;
  RecentProjects = {"a.3vw", "b.3vw", "c.3vw", "d.3vw", "e.3vw"};
  const std::string project = WriteText("My P51.3vw", "Type=3DZ\r\nF=" + Path("P51F.3DZ") + "\r\n");
  // Done by hand instead of through the fixture's LoadProject, because the fields below have to be
  // set on the new model after it is made and before it loads.
  ReplaceTheModel();
  model& m = TheModel();
  // These values differ from what a finished load leaves, so the check at the end cannot pass
  // unless the reset ran.
  m.m_curr3dz = 2;
  m.m_currelem = 305;
  m.m_pilot = 2;
  m.m_lg = 0;
  m.m_wing = 1;
  Forget();

  m.LoadProject(project);

  // The whole call list is compared, so the order counts: the label turns bold, the type line
  // refills the slot list, the label turns normal, then come the recent menu, the caption with the
  // bare file name, and last the reset of tab, slot, axis, view and state buttons.
  std::vector<std::string> expected{"lbl_help.SetBold(1)"};
  for (const std::string& call : SlotListRefill(kMainRows)) expected.push_back(call);
  for (const char* call : {
           "lbl_help.SetBold(0)",
           "Update_Recent_Menus",
           "SetCaption(Wirevane - My P51.3vw)",
           "Tab_Edit_Click",
           "fra_edit(1).BringToFront",
           "cbo_1_3dz.SetListIndex(0)",
           "chk_this3dz.SetValue(0)",
           "mnu_m_a_x_Click",
           "mnu_v_persp_Click",
           "SetStateButtonImage(Pilot,PilotAlive)",
           "SetStateButtonImage(LG,LGDown)",
           "SetStateButtonImage(Wing,WingOK)",
       })
    expected.push_back(call);
  EXPECT_EQ(window_.calls, expected);
  EXPECT_EQ(window_.helpTexts, (std::vector<std::string>{"Loading _F.3DZ", "Left Mouse: PICK"}));
  EXPECT_FALSE(window_.helpBold);
  // One delivery for each of the two lines in the file, the type line and the F line.
  EXPECT_EQ(window_.doEvents, 2);
  EXPECT_EQ(RecentProjects, (std::array<std::string, 5>{project, "a.3vw", "b.3vw", "c.3vw", "e.3vw"}));
  ExpectStateAfterReset(m);
}

TEST_F(ProjectFiles, PartFilesReadInPartGetOneNotice) {
  WritePart("P51F.3DZ", 10);
  // These files exist but cannot be read to their end, which unlike a missing file is worth
  // telling the user.
  test::WritePartReadInPart(Path("P51A.3DZ"));
  test::WritePartReadInPart(Path("P51B.3DZ"));
  const std::string project = WriteText("p.3vw", "Type=3DZ\r\nF=" + Path("P51F.3DZ") + "\r\nA=" +
                                                     Path("P51A.3DZ") + "\r\nB=" + Path("P51B.3DZ") + "\r\n");
  model& m = LoadProject(project);
  EXPECT_TRUE(m.Check3DZ(0));
  // A part that was read only in part is not kept; its slot counts as empty.
  EXPECT_FALSE(m.Check3DZ(1));
  // The names are gathered during the load and shown in one box in file order, so a damaged set
  // does not raise a box for each part.
  EXPECT_EQ(messages_.Texts(), (std::vector<std::string>{"Could not read all of these files:\r\n" +
                                                          Path("P51A.3DZ") + "\r\n" + Path("P51B.3DZ")}));
  // The load went on to its end.
  EXPECT_EQ(RecentProjects[0], project);
}

TEST_F(ProjectFiles, RecentProjectsArePushedOnlyWhenEntryZeroDiffers) {
  const std::string project = WriteText("p.3vw", "Span=1\r\n");
  // Already at the front, so neither the list nor the menu is touched.
  RecentProjects = {project, "b", "c", "d", "NONE"};
  LoadProject(project);
  EXPECT_EQ(RecentProjects, (std::array<std::string, 5>{project, "b", "c", "d", "NONE"}));
  EXPECT_EQ(window_.Count("Update_Recent_Menus"), 0);

  // Letter case counts: the name asked for in another case is pushed.
  const std::string upper = Path("P.3VW");
  // The file is renamed so that it really exists under the name asked for. What is tested is the
  // comparison with entry 0, not the search for the file.
  fs::rename(project, upper);
  LoadProject(upper);
  EXPECT_EQ(RecentProjects, (std::array<std::string, 5>{upper, project, "b", "c", "NONE"}));
  EXPECT_EQ(window_.Count("Update_Recent_Menus"), 1);
  // Projects and models have separate recent lists, and loading a project leaves the models' list
  // alone.
  EXPECT_EQ(RecentFiles[0], "NONE");
}

// A project beside its part files and images, named relative to its folder
// (one name with "\\" as its separator), and decoys of the same names in
// another folder, where the current folder would lead after a model from
// there was opened.
class RelativeProject : public ProjectFiles {
 protected:
  void SetUp() override {
    ProjectFiles::SetUp();
    for (const char* folder : {"proj/parts", "proj/images", "other/parts", "other/images"})
      fs::create_directories(Path(folder));
    WritePart("proj/P51F.3DZ", 10);
    WritePart("proj/parts/P51B.3DZ", 12);
    WriteText("proj/top.pcx", "");
    WriteText("proj/images/left.pcx", "");
    // The decoys have radii 90 and 92 where the real parts have 10 and 12, so a name resolved
    // against the wrong folder shows up as a wrong radius instead of a missing part.
    WritePart("other/P51F.3DZ", 90);
    WritePart("other/parts/P51B.3DZ", 92);
    WriteText("other/top.pcx", "");
    WriteText("other/images/left.pcx", "");
    // A part without a counterpart in the project's folder; it serves to make the other folder the
    // current one.
    WritePart("other/P47F.3DZ", 30);
    project_ = WriteText("proj/p.3vw",
                         "Type=3DZ\r\nF=P51F.3DZ\r\nB=parts\\P51B.3DZ\r\nTop=top.pcx\r\nLeft=images\\left.pcx\r\n");
  }

  // What one opening of the project loaded: the slots' radii and files, and
  // every texture asked for.
  struct Opened {
    // An empty slot is stored as -1, which no part written here has as its radius.
    std::vector<int> radii;
    std::vector<std::string> files;
    std::vector<std::pair<std::string, int>> textures;
    // Compares the three lists in full, so two openings are equal only if the radii, the resolved
    // paths and the texture requests agree in content and order.
    bool operator==(const Opened&) const = default;
  };
  Opened Open(const std::string& path) {
    // The current folder is left as the test set it until the load is over. Restoring it earlier
    // would hide the very dependence these tests look for.
    ReplaceTheModel();
    Forget();
    TheModel().LoadProject(path);
    Opened o;
    for (int slot = 0; slot <= 6; ++slot) {
      o.radii.push_back(TheModel().Check3DZ(static_cast<int16_t>(slot)) ? TheModel().Slot3DZ(slot).Header.Radius : -1);
      o.files.push_back(TheModel().Slot3DZ(slot).FileName);
    }
    for (const TextureRequest& t : services_.requests) o.textures.emplace_back(t.path, t.id);
    fs::current_path(oldCwd_);
    return o;
  }

  // A model from the other folder, leaving its folder the current one.
  void OpenModelFromTheOtherFolder() {
    messages_.answer = MsgAnswer::No;
    ReplaceTheModel();
    TheModel().Load(Path("other/P47F.3DZ"));
    // A failed ASSERT leaves this helper only, not the test that called it; the test is still
    // marked as failed.
    ASSERT_EQ(TheModel().Slot3DZ(0).Header.Radius, 30);
    ASSERT_TRUE(SameFile(fs::current_path(), Path("other")));
  }
  // Compares the folders themselves rather than their spelling, so a link somewhere in the path of
  // the test folder does no harm.
  static bool SameFile(const fs::path& a, const fs::path& b) { return fs::equivalent(a, b); }

  std::string project_;
};

TEST_F(RelativeProject, OpensTheSameSetAndImagesWhateverWasOpenedBefore) {
  const Opened first = Open(project_);
  EXPECT_TRUE(messages_.shown.empty());
  // Only F and B are named, so slots 0 and 2 hold parts and the other five are empty.
  EXPECT_EQ(first.radii, (std::vector<int>{10, -1, 12, -1, -1, -1, -1}));
  EXPECT_EQ(first.files[0], Path("proj/P51F.3DZ"));
  EXPECT_EQ(first.files[2], Path("proj/parts/P51B.3DZ"));
  // The parts' textures are looked for beside the parts, the views beside
  // the project.
  EXPECT_EQ(first.textures, (std::vector<std::pair<std::string, int>>{{Path("proj/"), 0},
                                                                       {Path("proj/parts/"), 2},
                                                                       {Path("proj/top.pcx"), 7},
                                                                       {Path("proj/images/left.pcx"), 7}}));
  // The project keeps its names as written.
  EXPECT_EQ(Project.PartFileF, "P51F.3DZ");
  EXPECT_EQ(Project.PartFileB, "parts\\P51B.3DZ");
  EXPECT_EQ(Project.ViewImageLeft, "images\\left.pcx");

  OpenModelFromTheOtherFolder();
  // Proves that names are resolved from the project's own folder. From the current folder the
  // result would have been the decoys.
  EXPECT_EQ(Open(project_), first);

  // Opened again from its recent entry while the other folder is current.
  OpenModelFromTheOtherFolder();
  EXPECT_EQ(Open(RecentProjects[0]), first);

  // A project path given relative to the current folder is taken from it.
  fs::current_path(Path("proj/parts"));
  // From proj/parts the path leads to proj/p.3vw. It has to be resolved before anything moves the
  // current folder, and the names inside still count from proj.
  EXPECT_EQ(Open("../p.3vw"), first);
}

TEST_F(RelativeProject, SavingKeepsTheProjectsRelativeNames) {
  Open(project_);
  TheModel().SaveProject();
  const std::string saved = ReadText(project_);
  // Cut at the first blank line, which ends the block of type and part lines. The relative names
  // and the backslash are as they were in the file, although the slots hold full paths.
  EXPECT_EQ(saved.substr(0, saved.find("\r\n\r\n")),
            "Type=3DZ\r\nF=P51F.3DZ\r\nA=NONE\r\nB=parts\\P51B.3DZ\r\nC=NONE\r\nE=NONE\r\nG=NONE\r\nP=NONE");
  EXPECT_NE(saved.find("\r\nTop=top.pcx\r\nLeft=images\\left.pcx\r\nFront=NONE\r\n"), std::string::npos) << saved;
  EXPECT_EQ(Open(project_).radii, (std::vector<int>{10, -1, 12, -1, -1, -1, -1}));

  // A part saved under its next incremental name keeps the project's folder
  // text with the new name.
  IncrementalSave = true;
  ReplaceTheModel();
  TheModel().LoadProject(project_);
  // Slot 2 is part B, the one named with a folder. It is chosen after the load because a load ends
  // by going back to slot 0.
  TheModel().m_curr3dz = 2;
  ASSERT_TRUE(TheModel().Save("ONE"));
  TheModel().SaveProject();
  EXPECT_NE(ReadText(project_).find("\r\nB=parts\\P51B_001.3DZ\r\n"), std::string::npos);
  // Reopening shows that the combined name is usable: the old folder text and the new file name
  // lead to the file that the incremental save wrote.
  EXPECT_EQ(Open(project_).files[2], Path("proj/parts/P51B_001.3DZ"));

  // A part from another folder is written with its full path.
  OpenModelFromTheOtherFolder();
  fs::current_path(oldCwd_);
  // The project path is still the one loaded earlier, so this overwrites that project with the
  // parts of the model now open.
  TheModel().SaveProject();
  const std::string other = ReadText(project_);
  EXPECT_NE(other.find("\r\nF=" + Path("other/P47F.3DZ") + "\r\n"), std::string::npos) << other;
  // The new model has only its F part, and the B name of the earlier project must not survive
  // beside it.
  EXPECT_NE(other.find("\r\nB=NONE\r\n"), std::string::npos) << other;
}

TEST_F(ProjectFiles, LoadingAModelKeepsTheProjectForTheNextSave) {
  WritePart("P47F.3DZ", 30);
  WritePart("P51F.3DZ", 10);
  const std::string project = WriteText("p.3vw", "Type=3DZ\r\nF=" + Path("P51F.3DZ") + "\r\nSpan=12\r\n");
  LoadProject(project);
  const ProjectInfo afterProject = Project;

  model& m = LoadModel(Path("P47F.3DZ"), MsgAnswer::No);
  // Opening a model changes no project field, not even the part names, which are out of date until
  // the next save.
  EXPECT_EQ(Project, afterProject);

  m.SaveProject();
  const std::string text = ReadText(project);
  // The saved file mixes both sources: the part name is from the model just opened, the span from
  // the project before it.
  EXPECT_NE(text.find("\r\nF=" + Path("P47F.3DZ") + "\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nSpan=12\r\n"), std::string::npos);
}

TEST_F(ProjectFiles, WithoutAWindowAProjectStillLoads) {
  WritePart("P51F.3DZ", 10);
  SetMainWindowHooks(nullptr);
  model& m = LoadProject(WriteText("p.3vw", "Type=3DZ TMOD\r\nF=" + Path("P51F.3DZ") + "\r\n"));
  EXPECT_TRUE(m.Check3DZ(0));
  // The closing reset sets the model's own state even when there is no window to show it.
  EXPECT_EQ(m.m_lg, 1);
  EXPECT_TRUE(window_.calls.empty());
  // No window, no slot list: saved back as a plain set.
  m.SaveProject();
  EXPECT_EQ(ReadText(Path("p.3vw")).substr(0, 10), "Type=3DZ\r\n");
}

}  // namespace
}  // namespace wv
