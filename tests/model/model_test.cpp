// The document's file members: loading a model and the files of its set,
// the reset after a load, saving under incremental names, Check3DZ.
// Every part file here is written by our own writer into a fresh folder.

#include "model/model.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/failure.h"
#include "base/files.h"
#include "base/message_box.h"
#include "document_test_support.h"
#include "model/app_globals.h"
#include "model/main_window_hooks.h"
#include "model/mod_3dz_io.h"
#include "tests/support/child_process.h"

namespace fs = std::filesystem;

namespace wv {
namespace {

using test::ExpectStateAfterReset;
using test::kMainRows;
using test::kTmodRows;

// Compared as a whole string with the first message shown, so a change of wording in the loader
// has to be made here too.
const char* const kQuestion = "Load this model AND connected models?";

// Fixture for the document tests. The part files differ in Header.Radius, so a radius found in a
// slot or on disk tells which file it came from.
class ModelDocument : public test::DocumentTest {
 protected:
  // Reads a saved file back from disk with Load_3DZ, so a check does not rest on what the document
  // holds in memory. The working folder is set to oldCwd_ after the read. A file that fails to
  // load is reported with EXPECT and not ASSERT, because gtest's fatal checks cannot be used in a
  // function that returns a value.
  int16_t RadiusIn(const std::string& path) {
    Model3DZ r = Load_3DZ(path, 0);
    fs::current_path(oldCwd_);
    EXPECT_TRUE(r.Loaded) << path;
    return r.Header.Radius;
  }

  // A folder of that name answers false. The failed-save tests put folders in the way of files, so
  // plain existence would not be enough.
  bool OnDisk(const std::string& bare) const { return fs::is_regular_file(Path(bare)); }

  // Loads into a fresh TheModel, as every load command does.
  model& LoadFresh(const std::string& path) {
    // The replacement comes first, so the load starts from zeroed fields and no slots. The
    // recorded window calls and texture ids are then emptied, and what a test counts later belongs
    // to this load and what follows it. Messages and RecentFiles are not emptied: a test that
    // loads twice, or checks messages after a load, clears them itself. Take the returned
    // reference anew after another LoadFresh.
    ReplaceTheModel();
    window_.calls.clear();
    services_.textureIds.clear();
    TheModel().Load(path);
    return TheModel();
  }
};

// ---------------------------------------------------------------------------
// Sets of part files.

TEST_F(ModelDocument, MainSetOnYesReadsConnectedFilesIntoTheirSlots) {
  // The main file goes to slot 0 and the letters A, B, C, E, G, P to slots 1 to 6, each with
  // radius 10 plus its slot. P51G, for example, is slot 5 with radius 15. A file read into the
  // wrong slot therefore shows up as a wrong radius.
  WritePart("p51f.3dz", 10);
  const char* letters = "ABCEGP";
  for (int slot = 1; slot <= 6; ++slot) WritePart(std::string("p51") + letters[slot - 1] + ".3DZ", 10 + slot);
  messages_.answer = MsgAnswer::Yes;

  model& m = LoadFresh(Path("p51f.3dz"));

  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_EQ(messages_.shown[0].text, kQuestion);
  EXPECT_EQ(messages_.shown[0].buttons, MsgButtons::YesNo);
  EXPECT_EQ(messages_.shown[0].icon, MsgIcon::Question);
  EXPECT_EQ(messages_.shown[0].title, "Wirevane");
  EXPECT_EQ(m.M_Type, kModel3DZ);
  ASSERT_EQ(m.SlotCount(), 8);
  for (int slot = 0; slot <= 6; ++slot) {
    EXPECT_TRUE(m.Check3DZ(slot)) << slot;
    EXPECT_EQ(m.Slot3DZ(slot).Header.Radius, 10 + slot) << slot;
    EXPECT_EQ(m.Slot3DZ(slot).Slot, slot);
  }
  // Eight slots exist but the main set has seven files, so the last slot stays unread even when
  // all of them are there.
  EXPECT_FALSE(m.Check3DZ(7));
  // One id is recorded for each file read, in reading order, so this list checks both which slots
  // were read and in which sequence.
  EXPECT_EQ(services_.textureIds, (std::vector<int16_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(m.Slot3DZ(1).FileName, Path("p51A.3DZ"));
  // The name pushed is the one built for the main file.
  EXPECT_EQ(RecentFiles[0], Path("p51F.3DZ"));
  EXPECT_EQ(window_.rows, kMainRows);
  EXPECT_EQ(window_.caption, "Wirevane - p51f.3dz");
}

// The A file is present on purpose: without it an empty slot 1 would prove nothing about the
// answer. On No the recent list gets the name as it was asked for, p51f.3dz, where the Yes answer
// pushes p51F.3DZ. The slot list is filled with the main rows either way.
TEST_F(ModelDocument, MainSetOnNoReadsOnlyTheMainFile) {
  WritePart("p51f.3dz", 10);
  WritePart("p51A.3DZ", 11);
  messages_.answer = MsgAnswer::No;

  model& m = LoadFresh(Path("p51f.3dz"));

  EXPECT_EQ(messages_.Questions(), 1);
  EXPECT_TRUE(m.Check3DZ(0));
  for (int slot = 1; slot <= 7; ++slot) {
    EXPECT_FALSE(m.Check3DZ(slot));
    EXPECT_EQ(m.Slot3DZ(slot).FileName, "");
  }
  EXPECT_EQ(services_.textureIds, (std::vector<int16_t>{0}));
  EXPECT_EQ(RecentFiles[0], Path("p51f.3dz"));
  EXPECT_EQ(window_.rows, kMainRows);
}

// Slot numbers and reading order differ in this set. S belongs to slot 1, L to slot 2 and D to
// slot 3, but the files are read L, D, S, which gives the ids 0, 2, 3, 1. The radii 21, 22 and 23
// follow the slots, not the order.
TEST_F(ModelDocument, TmodSetReadsLThenDThenS) {
  WritePart("tmodxh.3dz", 20);
  WritePart("tmodxS.3DZ", 21);
  WritePart("tmodxL.3DZ", 22);
  WritePart("tmodxD.3DZ", 23);
  messages_.answer = MsgAnswer::Yes;

  model& m = LoadFresh(Path("tmodxh.3dz"));

  EXPECT_EQ(messages_.Questions(), 1);
  EXPECT_EQ(services_.textureIds, (std::vector<int16_t>{0, 2, 3, 1}));
  EXPECT_EQ(m.Slot3DZ(1).Header.Radius, 21);
  EXPECT_EQ(m.Slot3DZ(2).Header.Radius, 22);
  EXPECT_EQ(m.Slot3DZ(3).Header.Radius, 23);
  for (int slot = 4; slot <= 7; ++slot) EXPECT_FALSE(m.Check3DZ(slot));
  EXPECT_EQ(RecentFiles[0], Path("tmodxH.3DZ"));
  EXPECT_EQ(window_.rows, kTmodRows);
}

// Differs from the main set, where No leaves the asked name in the recent list. Here the name with
// the capital H is pushed although no connected file is read.
TEST_F(ModelDocument, TmodSetOnNoStillPushesTheHName) {
  WritePart("tmodxh.3dz", 20);
  WritePart("tmodxL.3DZ", 22);
  messages_.answer = MsgAnswer::No;

  model& m = LoadFresh(Path("tmodxh.3dz"));

  EXPECT_EQ(messages_.Questions(), 1);
  EXPECT_TRUE(m.Check3DZ(0));
  EXPECT_FALSE(m.Check3DZ(2));
  EXPECT_EQ(RecentFiles[0], Path("tmodxH.3DZ"));
  EXPECT_EQ(window_.rows, kTmodRows);
}

// One file name that must load without the question, and the rows expected in the slot list
// afterwards.
struct NoQuestionCase {
  const char* bare;
  const std::vector<std::string>* rows;  // null: the slot list is not refilled
};

class NoQuestion : public ModelDocument, public ::testing::WithParamInterface<NoQuestionCase> {};

// The question and the refill of the slot list are decided separately: a name may get rows and
// still raise no question.
TEST_P(NoQuestion, ReadsOnlyTheFileAndPushesItsName) {
  const NoQuestionCase& c = GetParam();
  WritePart(c.bare, 30);
  // A decoy beside the file: PANEL.3DZ gets PA.3DZ, pf3dz gets pA.3DZ. Reading it would add a
  // second texture id, and reading it in place of the file would give radius 31.
  WritePart(std::string(c.bare).substr(0, 1) + "A.3DZ", 31);

  model& m = LoadFresh(Path(c.bare));

  EXPECT_EQ(messages_.Questions(), 0);
  EXPECT_EQ(m.M_Type, kModel3DZ);
  EXPECT_TRUE(m.Check3DZ(0));
  EXPECT_EQ(m.Slot3DZ(0).Header.Radius, 30);
  EXPECT_EQ(services_.textureIds, (std::vector<int16_t>{0}));
  EXPECT_EQ(RecentFiles[0], Path(c.bare));
  if (c.rows) {
    EXPECT_EQ(window_.rows, *c.rows);
  } else {
    // LoadFresh emptied the recorded calls, so zero means that this load did not touch the list at
    // all, not that it was refilled with the same rows.
    EXPECT_EQ(window_.Count("cbo_1_3dz.Clear"), 0);
  }
}

// The rows are passed as addresses, so building these cases does not read the two lists, and the
// order in which globals are initialised does not matter.
INSTANTIATE_TEST_SUITE_P(Names, NoQuestion,
                         ::testing::Values(NoQuestionCase{"PANEL.3DZ", &kMainRows},  // fifth from the end is L
                                           NoQuestionCase{"TMOD.3DZ", &kTmodRows},   // fifth from the end is D
                                           NoQuestionCase{"spitf.3dz", nullptr},     // F set letter, but no P
                                           NoQuestionCase{"pf3dz", &kMainRows},      // no dot: fifth from the end is p
                                           NoQuestionCase{"wing3dz", nullptr}));     // no dot, no set

// The kind is taken from the end of the name and not from an extension: with "_" where the dot
// would be, the file is still read into slot 0.
TEST_F(ModelDocument, LastThreeCharacters3dzWithoutADotAreA3dzModel) {
  WritePart("plane_3dz", 40);
  model& m = LoadFresh(Path("plane_3dz"));
  EXPECT_EQ(m.M_Type, kModel3DZ);
  EXPECT_TRUE(m.Check3DZ(0));
  EXPECT_EQ(m.Slot3DZ(0).Header.Radius, 40);
  EXPECT_EQ(window_.caption, "Wirevane - plane_3dz");
}

struct KindCase {
  const char* bare;
  // The M_Type the load must leave, given by the name alone.
  int32_t kind;
};

class NoSlotKinds : public ModelDocument, public ::testing::WithParamInterface<KindCase> {};

// These kinds get no slots, yet the rest of the load runs: the name is pushed and the fields are
// reset. The file has to exist, since a missing one is not pushed, as the MissingWithoutSlots case
// further down shows.
TEST_P(NoSlotKinds, ReadNothingKeepTheCaptionAndPushTheName) {
  const KindCase& c = GetParam();
  // Even a readable part file under such a name is not read.
  WritePart(c.bare, 50);
  // A known caption set before the load makes a change visible. Below, the count of SetCaption
  // calls also rules out that the same text was merely set again.
  window_.caption = "Wirevane - before.3dz";

  model& m = LoadFresh(Path(c.bare));

  EXPECT_EQ(m.M_Type, c.kind);
  EXPECT_EQ(m.SlotCount(), 0);
  EXPECT_FALSE(m.Check3DZ(0));
  EXPECT_TRUE(services_.textureIds.empty());
  EXPECT_EQ(window_.Count("SetCaption(Wirevane - before.3dz)"), 0);
  EXPECT_EQ(window_.caption, "Wirevane - before.3dz");
  EXPECT_EQ(RecentFiles[0], Path(c.bare));
  EXPECT_EQ(window_.Count("Update_Recent_Menus"), 1);
  // A new document holds 0 in both m_currelem and m_lg, so -1 and 1 can only come from the reset
  // after the load.
  EXPECT_EQ(m.m_currelem, -1);
  EXPECT_EQ(m.m_lg, 1);
}

// The names cover both letter cases and an ending without a dot. An ending that fits no kind gives
// kModelNone and is still pushed as a file that was opened.
INSTANTIATE_TEST_SUITE_P(Kinds, NoSlotKinds,
                         ::testing::Values(KindCase{"X.3DB", kModel3DB}, KindCase{"x.3db", kModel3DB},
                                           KindCase{"model.3ds", kModel3DS}, KindCase{"MODEL3DS", kModel3DS},
                                           KindCase{"notes.txt", kModelNone}));

// Only B and P are there, slots 2 and 6. The gaps at A, C, E and G do not stop the loop, so P, the
// last of the set, is still read. An unread slot keeps Slot 0 and an empty FileName, which means
// Slot tells the index only where Check3DZ is true.
TEST_F(ModelDocument, MissingConnectedFilesLeaveEmptySlotsAndLoadingGoesOn) {
  WritePart("P47F.3DZ", 60);
  WritePart("P47B.3DZ", 62);
  WritePart("P47P.3DZ", 66);
  messages_.answer = MsgAnswer::Yes;

  model& m = LoadFresh(Path("P47F.3DZ"));

  EXPECT_EQ(services_.textureIds, (std::vector<int16_t>{0, 2, 6}));
  for (int slot : {1, 3, 4, 5}) {
    EXPECT_FALSE(m.Check3DZ(slot));
    EXPECT_EQ(m.Slot3DZ(slot).Slot, 0);
    EXPECT_EQ(m.Slot3DZ(slot).FileName, "");
  }
  EXPECT_EQ(m.Slot3DZ(2).Header.Radius, 62);
  EXPECT_EQ(m.Slot3DZ(6).Header.Radius, 66);
  EXPECT_EQ(m.Slot3DZ(6).Slot, 6);
}

TEST_F(ModelDocument, MissingMainFileIsNamedStillAsksAndIsNotPushed) {
  WritePart("P47A.3DZ", 61);
  messages_.answer = MsgAnswer::Yes;

  model& m = LoadFresh(Path("P47F.3DZ"));

  // The order counts: the message about the main file comes first and the question second. The Yes
  // answer is still honoured, so slot 1 is filled while slot 0 stays empty.
  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].text, "Could not open " + Path("P47F.3DZ"));
  EXPECT_EQ(messages_.shown[0].buttons, MsgButtons::OK);
  EXPECT_EQ(messages_.Questions(), 1);
  EXPECT_EQ(m.M_Type, kModel3DZ);
  EXPECT_FALSE(m.Check3DZ(0));
  EXPECT_EQ(m.Slot3DZ(0).FileName, "");
  EXPECT_TRUE(m.Check3DZ(1));
  // A name that opened nothing stays out of the recent list.
  EXPECT_EQ(RecentFiles[0], kNone);
  EXPECT_EQ(window_.Count("Update_Recent_Menus"), 0);
  // No file name to show: the program's title alone.
  EXPECT_EQ(window_.caption, "Wirevane");
}

// A way in which a path can fail to open. The name becomes the test's suffix and must be unique
// among the cases; the file name cannot serve for that, as four cases share WING.3DZ.
struct UnopenableCase {
  const char* name;
  const char* bare;
  std::function<void(const std::string& path)> make;  // null: nothing there
};

class UnopenableFile : public ModelDocument, public ::testing::WithParamInterface<UnopenableCase> {};

TEST_P(UnopenableFile, IsNamedInAMessageAndNotPushed) {
  const UnopenableCase& c = GetParam();
  const std::string path = Path(c.bare);
  if (c.make) c.make(path);
  // A marker that no load writes. Finding it still in entry 0 shows that nothing was pushed.
  RecentFiles[0] = "before";

  // The checks sit in a lambda so that they can run either here or through RunChecksUnprivileged.
  // The file is made beforehand, outside the lambda, with the rights of the test itself. A failed
  // ASSERT inside leaves only the lambda.
  auto checks = [&] {
    model& m = LoadFresh(path);

    ASSERT_EQ(messages_.Texts(), (std::vector<std::string>{"Could not open " + path}));
    EXPECT_EQ(messages_.shown[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages_.shown[0].title, "Wirevane");
    EXPECT_EQ(RecentFiles[0], "before");
    EXPECT_EQ(window_.Count("Update_Recent_Menus"), 0);
    EXPECT_FALSE(m.Check3DZ(0));
    // The rest of the reset still runs.
    EXPECT_EQ(window_.Count("mnu_v_persp_Click"), 1);
    ExpectStateAfterReset(m);
  };
  // Root reads every file: the unreadable one is tried as a user who is not.
  if (std::string(c.name) == "Unreadable") {
    EXPECT_EQ(test::RunChecksUnprivileged(checks), "");
  } else {
    checks();
  }
}

// The named pipe is there because opening one for reading normally waits until a writer appears: a
// loader that simply opened the path would hang instead of reporting it. The last case shows that
// a kind without slots also has its missing file named.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UnopenableFile,
    ::testing::Values(UnopenableCase{"Missing", "WING.3DZ", nullptr},
                      UnopenableCase{"Folder", "WING.3DZ", [](const std::string& p) { fs::create_directory(p); }},
                      UnopenableCase{"NamedPipe", "WING.3DZ",
                                     [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
                      UnopenableCase{"Unreadable", "WING.3DZ",
                                     [](const std::string& p) {
                                       // The content is no part file, but it does not matter: with
                                       // all permissions removed afterwards, opening fails before
                                       // a byte is read.
                                       ReplaceFile(p, std::string("part file"));
                                       fs::permissions(p, fs::perms::none);
                                     }},
                      UnopenableCase{"MissingWithoutSlots", "X.3DB", nullptr}),
    [](const ::testing::TestParamInfo<UnopenableCase>& info) { return std::string(info.param.name); });

// A file that opens but cannot be read to its end is told apart from one that does not open: the
// text differs and the name is pushed, although the slot does not count as read.
TEST_F(ModelDocument, APartFileReadInPartGetsOneNoticeNamingIt) {
  test::WritePartReadInPart(Path("WING.3DZ"));

  model& m = LoadFresh(Path("WING.3DZ"));

  ASSERT_FALSE(m.Check3DZ(0));
  ASSERT_EQ(messages_.Texts(), (std::vector<std::string>{"Could not read all of " + Path("WING.3DZ")}));
  EXPECT_EQ(messages_.shown[0].buttons, MsgButtons::OK);
  // The file was opened: it is pushed as any file that was.
  EXPECT_EQ(RecentFiles[0], Path("WING.3DZ"));
}

// The notice comes after the question, once the set has been gone through, and lists the files in
// slot order, A (slot 1) before G (slot 5). One file gets the "all of" wording on a single line;
// two or more get a heading with one path on each line.
TEST_F(ModelDocument, PartFilesOfASetReadInPartShareOneNotice) {
  WritePart("P51F.3DZ", 10);
  test::WritePartReadInPart(Path("P51A.3DZ"));
  test::WritePartReadInPart(Path("P51G.3DZ"));
  messages_.answer = MsgAnswer::Yes;

  LoadFresh(Path("P51F.3DZ"));

  ASSERT_EQ(messages_.shown.size(), 2u);
  EXPECT_EQ(messages_.shown[0].text, kQuestion);
  EXPECT_EQ(messages_.shown[1].text,
            "Could not read all of these files:\r\n" + Path("P51A.3DZ") + "\r\n" + Path("P51G.3DZ"));
}

TEST_F(ModelDocument, APartFileTheReaderReportedGetsNoSecondNotice) {
  // An element whose faces never end: the reader stops it with a message.
  Model3DZ r = test::MakeRecord(5);
  Element3DZ& e = r.Elements(0);
  // One face more than the reader accepts, all copies of face 0. FaceCount is set to match, since
  // the encoder is given the record as it stands.
  e.Faces.Redim(kMaxFacesRead + 1);
  for (int f = 0; f <= kMaxFacesRead; ++f) e.Faces(f) = e.Faces(0);
  e.FaceCount = kMaxFacesRead + 1;
  std::vector<uint8_t> bytes = Encode_3DZ(r);
  // The end byte after the last face becomes the start of yet another face.
  ASSERT_EQ(bytes[bytes.size() - 2], 255);
  bytes[bytes.size() - 2] = kTypeLine;
  // Inserted before the final byte, so the tail 255, z becomes line type, 0, 1, 7, line type, 0,
  // 1, 7, z. The faces run on past the limit with no end byte after them.
  bytes.insert(bytes.end() - 1, {0, 1, 7, kTypeLine, 0, 1, 7});
  ReplaceFile(Path("WING.3DZ"), bytes);

  model& m = LoadFresh(Path("WING.3DZ"));

  ASSERT_FALSE(m.Check3DZ(0));
  // Exactly one message: the reader's own. The general notice about a file read in part must not
  // follow it, though the slot is just as unread.
  ASSERT_EQ(messages_.shown.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // message begins with the limit text and ignores what follows.
  EXPECT_EQ(messages_.shown[0].text.rfind(kMsgFaceLimit, 0), 0u);
}

// Three spellings on disk are found from one request in capitals, the connected files included.
// FileName takes the spelling found on disk, so a later save in place goes to the existing file
// and not to a second one beside it. B is absent, so slot 2 must stay empty.
TEST_F(ModelDocument, NamesAreLookedUpIgnoringLetterCase) {
  WritePart("p51f.3dz", 10);
  WritePart("p51a.3dz", 11);
  WritePart("P51c.3Dz", 13);
  messages_.answer = MsgAnswer::Yes;

  model& m = LoadFresh(Path("P51F.3DZ"));

  EXPECT_TRUE(m.Check3DZ(0));
  EXPECT_EQ(m.Slot3DZ(1).Header.Radius, 11);
  EXPECT_EQ(m.Slot3DZ(3).Header.Radius, 13);
  EXPECT_FALSE(m.Check3DZ(2));
  EXPECT_EQ(m.Slot3DZ(0).FileName, Path("p51f.3dz"));
  EXPECT_EQ(m.Slot3DZ(1).FileName, Path("p51a.3dz"));
  EXPECT_EQ(m.Slot3DZ(3).FileName, Path("P51c.3Dz"));
  // The caption shows the name on disk, the recent list the name asked for.
  EXPECT_EQ(window_.caption, "Wirevane - p51f.3dz");
  EXPECT_EQ(RecentFiles[0], Path("P51F.3DZ"));
}

// ---------------------------------------------------------------------------
// The recent list.

TEST_F(ModelDocument, RecentListIsPushedOnlyWhenEntryZeroDiffers) {
  WritePart("PANEL.3DZ", 1);
  // The entry to be loaded is already in front, so the first load must leave all five as they are
  // and not rebuild the menus.
  RecentFiles = {Path("PANEL.3DZ"), "b", "c", "d", ""};
  LoadFresh(Path("PANEL.3DZ"));
  EXPECT_EQ(RecentFiles, (std::array<std::string, 5>{Path("PANEL.3DZ"), "b", "c", "d", ""}));
  EXPECT_EQ(window_.Count("Update_Recent_Menus"), 0);

  // Letter case counts: the same file asked for in another case is pushed.
  LoadFresh(Path("panel.3dz"));
  // The push moves the first four entries only: PANEL.3DZ, b and c go down by one, d drops out,
  // and the fifth stays empty. Had the fifth taken part, it would now hold d.
  EXPECT_EQ(RecentFiles, (std::array<std::string, 5>{Path("panel.3dz"), Path("PANEL.3DZ"), "b", "c", ""}));
  EXPECT_EQ(window_.Count("Update_Recent_Menus"), 1);
}

// ---------------------------------------------------------------------------
// The reset after a load.

TEST_F(ModelDocument, ResetAfterALoadRunsInItsOrder) {
  WritePart("P51F.3DZ", 10);
  messages_.answer = MsgAnswer::No;
  ModifyAxis = kAxisZ;
  ReplaceTheModel();
  model& m = TheModel();
  m.m_curr3dz = 3;
  m.m_currelem = 205;
  m.m_pilot = 2;
  m.m_lg = 0;
  m.m_wing = 1;
  window_.calls.clear();

  m.Load(Path("P51F.3DZ"));

  // The refill of the slot list comes first, before the recent list and the caption. The whole
  // sequence is compared at the end, so an extra call fails the test just as a missing or
  // misplaced one does.
  std::vector<std::string> expected = test::SlotListRefill(kMainRows);
  for (const char* call : {
           "Update_Recent_Menus",
           "SetCaption(Wirevane - P51F.3DZ)",
           "Tab_Edit_Click",
           "fra_edit(1).BringToFront",
           "cbo_1_3dz.SetListIndex(0)",
           "chk_this3dz.SetValue(0)",
           "mnu_m_a_x_Click",
           "upd_3_pb.SetValue(0)",
           "upd_3_elem.SetValue(0)",
           "upd_4_node.SetValue(0)",
           "upd_2_part.SetValue(0)",
           "mnu_v_persp_Click",
           "SetStateButtonImage(Pilot,PilotAlive)",
           "SetStateButtonImage(LG,LGDown)",
           "SetStateButtonImage(Wing,WingOK)",
       })
    expected.push_back(call);
  EXPECT_EQ(window_.calls, expected);
  EXPECT_EQ(window_.perspectiveOf, &m);
  ExpectStateAfterReset(m);
}

// With tab 3 showing, the reset selects tab 1 and does not call Tab_Edit_Click itself. In the
// order test above, where the tab is left alone, it is the other way round: the click handler is
// called and nothing is selected.
TEST_F(ModelDocument, TheFirstTabIsChosenWhenAnotherShows) {
  WritePart("P51F.3DZ", 10);
  messages_.answer = MsgAnswer::No;
  window_.selectedTab = 3;
  LoadFresh(Path("P51F.3DZ"));
  EXPECT_EQ(window_.Count("Tab_Edit.SetSelectedItem(1)"), 1);
  EXPECT_EQ(window_.Count("Tab_Edit_Click"), 0);
  EXPECT_EQ(window_.selectedTab, 1);
}

// Two up-downs refuse their value. The attempt is still recorded, and the controls after them are
// still set. The model's own fields are checked as well, since a reset broken off half way would
// leave m_currelem at 0 instead of -1.
TEST_F(ModelDocument, ARefusedControlIsSkippedAndTheResetGoesOn) {
  WritePart("P51F.3DZ", 10);
  messages_.answer = MsgAnswer::No;
  window_.refusedUpDowns = {"upd_3_pb", "upd_3_elem"};

  model& m = LoadFresh(Path("P51F.3DZ"));

  EXPECT_EQ(window_.Count("upd_3_pb.SetValue(0)"), 1);
  EXPECT_EQ(window_.Count("upd_4_node.SetValue(0)"), 1);
  EXPECT_EQ(window_.Count("upd_2_part.SetValue(0)"), 1);
  EXPECT_EQ(window_.Count("mnu_v_persp_Click"), 1);
  EXPECT_EQ(m.m_currelem, -1);
  EXPECT_EQ(m.m_wing, 0);
}

// With no hooks set, the steps that need a window are left out while the document is still read
// and reset; m_lg at 1 shows the latter. Only the main file exists, so slot 0 is the same
// whichever way the question is answered.
TEST_F(ModelDocument, WithoutAWindowLoadingStillWorks) {
  WritePart("P51F.3DZ", 10);
  SetMainWindowHooks(nullptr);
  model& m = LoadFresh(Path("P51F.3DZ"));
  EXPECT_TRUE(m.Check3DZ(0));
  EXPECT_EQ(m.m_lg, 1);
  EXPECT_TRUE(window_.calls.empty());
}

// ---------------------------------------------------------------------------
// Saving.

TEST_F(ModelDocument, SaveOneTwiceWritesIncrementalNames) {
  WritePart("P51F.3DZ", 10);
  messages_.answer = MsgAnswer::No;
  IncrementalSave = true;
  model& m = LoadFresh(Path("P51F.3DZ"));
  m.Slot3DZ(0).Header.Radius = 77;

  EXPECT_TRUE(m.Save("ONE"));
  EXPECT_TRUE(OnDisk("P51F_001.3DZ"));
  EXPECT_EQ(m.Slot3DZ(0).FileName, Path("P51F_001.3DZ"));
  EXPECT_EQ(window_.caption, "Wirevane - P51F_001.3DZ");

  m.Save("ONE");
  EXPECT_TRUE(OnDisk("P51F_002.3DZ"));
  EXPECT_EQ(m.Slot3DZ(0).FileName, Path("P51F_002.3DZ"));
  EXPECT_EQ(RadiusIn(Path("P51F_002.3DZ")), 77);
  EXPECT_EQ(RadiusIn(Path("P51F.3DZ")), 10);
  EXPECT_EQ(RecentFiles[0], Path("P51F_002.3DZ"));
  EXPECT_EQ(RecentFiles[1], Path("P51F_001.3DZ"));
  EXPECT_EQ(RecentFiles[2], Path("P51F.3DZ"));
  EXPECT_EQ(window_.caption, "Wirevane - P51F_002.3DZ");
  // One for the load and one for each of the two saves, as the recorded calls are not emptied in
  // between.
  EXPECT_EQ(window_.Count("Update_Recent_Menus"), 3);
}

// Numbers 001 and 002 are taken, the second only in another letter case, so the save moves on to
// 003. The radii 99 and 98 prove that neither file was written over. IncrementalSave is not set
// here: the test relies on it being on at the start.
TEST_F(ModelDocument, IncrementalNamesSkipFilesThatExist) {
  WritePart("P51F.3DZ", 10);
  WritePart("P51F_001.3DZ", 99);
  WritePart("p51f_002.3dz", 98);  // another letter case is the same name on the simulator's disks
  messages_.answer = MsgAnswer::No;
  model& m = LoadFresh(Path("P51F.3DZ"));

  m.Save("ONE");

  EXPECT_EQ(m.Slot3DZ(0).FileName, Path("P51F_003.3DZ"));
  EXPECT_EQ(RadiusIn(Path("P51F_003.3DZ")), 10);
  EXPECT_EQ(RadiusIn(Path("P51F_001.3DZ")), 99);
  EXPECT_EQ(RadiusIn(Path("p51f_002.3dz")), 98);
}

TEST_F(ModelDocument, SaveOneWithoutIncrementalNamesRewritesTheFile) {
  WritePart("P51F.3DZ", 10);
  messages_.answer = MsgAnswer::No;
  IncrementalSave = false;
  model& m = LoadFresh(Path("P51F.3DZ"));
  m.Slot3DZ(0).Header.Radius = 55;
  // Drops the load's own push, so the zero below speaks for the save alone. The name in front of
  // the recent list is unchanged, and so nothing is pushed.
  window_.calls.clear();

  m.Save("ONE");

  EXPECT_EQ(m.Slot3DZ(0).FileName, Path("P51F.3DZ"));
  EXPECT_EQ(RadiusIn(Path("P51F.3DZ")), 55);
  EXPECT_FALSE(OnDisk("P51F_001.3DZ"));
  EXPECT_EQ(window_.Count("Update_Recent_Menus"), 0);
}

TEST_F(ModelDocument, SaveAllWritesOnlyTheSlotsThatWereRead) {
  WritePart("P51F.3DZ", 10);
  WritePart("P51A.3DZ", 11);
  WritePart("P51C.3DZ", 13);
  messages_.answer = MsgAnswer::Yes;
  IncrementalSave = true;
  model& m = LoadFresh(Path("P51F.3DZ"));
  m.Slot3DZ(3).Header.Radius = 33;

  m.Save("ALL");

  // A set, because a directory is listed in no fixed order. Comparing the full listing also
  // catches files written for slots that were never read, which checks on single names would miss.
  std::set<std::string> files;
  for (const auto& e : fs::directory_iterator(dir_)) files.insert(e.path().filename().string());
  EXPECT_EQ(files, (std::set<std::string>{"P51F.3DZ", "P51A.3DZ", "P51C.3DZ", "P51F_001.3DZ", "P51A_001.3DZ",
                                          "P51C_001.3DZ"}));
  EXPECT_EQ(RadiusIn(Path("P51C_001.3DZ")), 33);
  EXPECT_EQ(m.Slot3DZ(0).FileName, Path("P51F_001.3DZ"));
  EXPECT_EQ(m.Slot3DZ(1).FileName, Path("P51A_001.3DZ"));
  EXPECT_EQ(m.Slot3DZ(3).FileName, Path("P51C_001.3DZ"));
  for (int slot : {2, 4, 5, 6, 7}) EXPECT_EQ(m.Slot3DZ(slot).FileName, "");
  EXPECT_EQ(RecentFiles[0], Path("P51F_001.3DZ"));
  EXPECT_EQ(window_.caption, "Wirevane - P51F_001.3DZ");
}

// Slot 5 is the G file. The A file was missing at the load, and saving in place must not create
// it.
TEST_F(ModelDocument, SaveAllWithoutIncrementalNamesRewritesInPlace) {
  WritePart("P51F.3DZ", 10);
  WritePart("P51G.3DZ", 15);
  messages_.answer = MsgAnswer::Yes;
  IncrementalSave = false;
  model& m = LoadFresh(Path("P51F.3DZ"));
  m.Slot3DZ(5).Header.Radius = 51;

  m.Save("ALL");

  EXPECT_EQ(RadiusIn(Path("P51G.3DZ")), 51);
  EXPECT_FALSE(OnDisk("P51F_001.3DZ"));
  EXPECT_FALSE(OnDisk("P51A.3DZ"));
}

// A folder in the way of the file a save writes makes the write fail.
TEST_F(ModelDocument, AFailedSaveLeavesNameCaptionAndRecentFilesAsTheyWere) {
  WritePart("P51F.3DZ", 10);
  messages_.answer = MsgAnswer::No;
  IncrementalSave = true;
  model& m = LoadFresh(Path("P51F.3DZ"));
  // The search for a free name does not step over a folder: the save settles on P51F_001 and fails
  // there, where a file of that name would have led to P51F_002.
  fs::create_directory(Path("P51F_001.3DZ"));
  const std::array<std::string, 5> recent = RecentFiles;
  const std::optional<std::string> caption = window_.caption;

  // The second round starts from the same state only because the first failure changed nothing.
  // The messages are emptied each time, so each failed save must show exactly one.
  for (const char* what : {"ONE", "ALL"}) {
    SCOPED_TRACE(what);
    window_.calls.clear();
    messages_.shown.clear();
    EXPECT_FALSE(m.Save(what));
    EXPECT_EQ(messages_.Texts(), (std::vector<std::string>{"Error in Save..."}));
    EXPECT_EQ(m.Slot3DZ(0).FileName, Path("P51F.3DZ"));
    EXPECT_EQ(window_.caption, caption);
    EXPECT_EQ(RecentFiles, recent);
    EXPECT_TRUE(window_.calls.empty());
  }

  // Once the way is clear the same save goes through under that name.
  fs::remove(Path("P51F_001.3DZ"));
  EXPECT_TRUE(m.Save("ONE"));
  EXPECT_EQ(m.Slot3DZ(0).FileName, Path("P51F_001.3DZ"));
  EXPECT_EQ(RecentFiles[0], Path("P51F_001.3DZ"));
  EXPECT_EQ(window_.caption, "Wirevane - P51F_001.3DZ");
}

// Here the name in use is itself blocked by a folder. Saving under the keyword and saving to the
// same path given in full both fail, each with its own message.
TEST_F(ModelDocument, AFailedRewriteInPlaceKeepsTheDocumentAsItWas) {
  WritePart("P51F.3DZ", 10);
  messages_.answer = MsgAnswer::No;
  IncrementalSave = false;
  model& m = LoadFresh(Path("P51F.3DZ"));
  fs::remove(Path("P51F.3DZ"));
  fs::create_directory(Path("P51F.3DZ"));
  window_.calls.clear();
  messages_.shown.clear();

  EXPECT_FALSE(m.Save("ONE"));
  EXPECT_FALSE(m.Save(Path("P51F.3DZ")));

  EXPECT_EQ(messages_.Texts(), (std::vector<std::string>{"Error in Save...", "Error in Save..."}));
  EXPECT_EQ(m.Slot3DZ(0).FileName, Path("P51F.3DZ"));
  EXPECT_TRUE(window_.calls.empty());
}

// A failure in the middle does not end the saving. Slot 1 is blocked, slot 2 is still written and
// renamed, and slot 1 keeps its old name. Save answers false although two of the three files were
// written, so false does not mean that nothing changed.
TEST_F(ModelDocument, SaveAllNamesOnlyTheSlotsItWrote) {
  WritePart("P51F.3DZ", 10);
  WritePart("P51A.3DZ", 11);
  WritePart("P51B.3DZ", 12);
  messages_.answer = MsgAnswer::Yes;
  IncrementalSave = true;
  model& m = LoadFresh(Path("P51F.3DZ"));
  fs::create_directory(Path("P51A_001.3DZ"));
  // The question asked during the load would otherwise be counted with the error.
  messages_.shown.clear();

  EXPECT_FALSE(m.Save("ALL"));

  EXPECT_EQ(messages_.Texts(), (std::vector<std::string>{"Error in Save..."}));
  EXPECT_EQ(m.Slot3DZ(0).FileName, Path("P51F_001.3DZ"));
  EXPECT_EQ(m.Slot3DZ(1).FileName, Path("P51A.3DZ"));
  EXPECT_EQ(m.Slot3DZ(2).FileName, Path("P51B_001.3DZ"));
  EXPECT_TRUE(OnDisk("P51B_001.3DZ"));
  // The edited slot was written: it is named in the list and the caption.
  EXPECT_EQ(RecentFiles[0], Path("P51F_001.3DZ"));
  EXPECT_EQ(window_.caption, "Wirevane - P51F_001.3DZ");
}

// A path works as an export: the edited radius 44 goes to the copy, while the document stays tied
// to P51F.3DZ, which still holds 10. A later save under a keyword therefore goes by the old name.
TEST_F(ModelDocument, SaveToAPathWritesACopyAndKeepsNameAndCaption) {
  WritePart("P51F.3DZ", 10);
  messages_.answer = MsgAnswer::No;
  model& m = LoadFresh(Path("P51F.3DZ"));
  m.Slot3DZ(0).Header.Radius = 44;
  const std::array<std::string, 5> recent = RecentFiles;

  m.Save(Path("copy.3dz"));

  EXPECT_EQ(RadiusIn(Path("copy.3dz")), 44);
  EXPECT_EQ(RadiusIn(Path("P51F.3DZ")), 10);
  EXPECT_EQ(m.Slot3DZ(0).FileName, Path("P51F.3DZ"));
  EXPECT_EQ(window_.caption, "Wirevane - P51F.3DZ");
  EXPECT_EQ(RecentFiles, recent);
}

TEST_F(ModelDocument, SaveKeywordsAreMatchedExactly) {
  WritePart("P51F.3DZ", 10);
  messages_.answer = MsgAnswer::No;
  fs::create_directory(Path("sub"));
  model& m = LoadFresh(Path("P51F.3DZ"));
  // The relative name must land inside the test's folder, in sub, where the check looks for it.
  fs::current_path(Path("sub"));

  m.Save("one");  // a path, relative to the current folder

  EXPECT_TRUE(OnDisk("sub/one"));
  EXPECT_FALSE(OnDisk("P51F_001.3DZ"));
  EXPECT_EQ(m.Slot3DZ(0).FileName, Path("P51F.3DZ"));
}

// With no slots there is nothing to write, and this counts as success, not failure. Neither file
// exists on disk, which lets the last check demand an empty folder and so covers the copy as well.
TEST_F(ModelDocument, SaveOfAModelWithoutPartSlotsDoesNothing) {
  for (const char* bare : {"X.3DB", "X.3DS"}) {
    model& m = LoadFresh(Path(bare));
    const std::array<std::string, 5> recent = RecentFiles;
    window_.calls.clear();
    for (const char* what : {"ONE", "ALL"}) EXPECT_TRUE(m.Save(what));
    EXPECT_TRUE(m.Save(Path("copy.3dz")));
    EXPECT_TRUE(window_.calls.empty());
    EXPECT_EQ(RecentFiles, recent);
  }
  // A document that was never loaded behaves the same way, for a keyword and for a path.
  model fresh;
  fresh.Save("ALL");
  fresh.Save(Path("copy.3dz"));
  EXPECT_TRUE(fs::is_empty(dir_));
}

// The slot exists but its FileName is empty. No name may be derived from that: the numbering rule
// would turn an empty name into "_001" and leave a stray file behind.
TEST_F(ModelDocument, SaveOneOfASlotWhoseFileWasMissingWritesNothing) {
  messages_.answer = MsgAnswer::No;
  IncrementalSave = true;
  model& m = LoadFresh(Path("P47F.3DZ"));
  const std::array<std::string, 5> recent = RecentFiles;
  window_.calls.clear();

  m.Save("ONE");
  m.Save("ALL");

  EXPECT_TRUE(fs::is_empty(dir_));
  EXPECT_EQ(m.Slot3DZ(0).FileName, "");
  EXPECT_EQ(RecentFiles, recent);
  EXPECT_TRUE(window_.calls.empty());
}

TEST_F(ModelDocument, AFileThatCouldNotBeReadIsNeverWrittenOver) {
  // A header whose element count is negative: the lists cannot be sized.
  std::vector<uint8_t> bytes(22, 0);
  bytes[16] = 1;                 // NumParts 1
  // The count is a signed 16-bit value, low byte first: FB FF is 0xFFFB, which is 65536 - 5 =
  // 65531 unsigned and -5 signed.
  bytes[20] = 0xFB;  // NumElements -5
  bytes[21] = 0xFF;
  ReplaceFile(Path("P51F.3DZ"), bytes);
  messages_.answer = MsgAnswer::No;
  model& m = LoadFresh(Path("P51F.3DZ"));
  ASSERT_FALSE(m.Check3DZ(0));
  // Unlike a missing file, one that opened leaves its name in the slot. A save therefore cannot go
  // by the name; it has to go by whether the slot was read.
  ASSERT_EQ(m.Slot3DZ(0).FileName, Path("P51F.3DZ"));

  for (bool incremental : {false, true}) {
    IncrementalSave = incremental;
    m.Save("ONE");
    m.Save("ALL");
  }
  m.Save(Path("copy.3dz"));

  // Compared byte for byte: a save in place with the half-filled record would have destroyed the
  // only copy.
  EXPECT_EQ(ReadWholeFile(Path("P51F.3DZ")), bytes);
  EXPECT_FALSE(OnDisk("P51F_001.3DZ"));
  EXPECT_FALSE(OnDisk("copy.3dz"));
  EXPECT_EQ(m.Slot3DZ(0).FileName, Path("P51F.3DZ"));
}

// ---------------------------------------------------------------------------
// Check3DZ and the one document.

TEST_F(ModelDocument, Check3DZAnswersWhetherTheSlotWasRead) {
  WritePart("TMODAH.3DZ", 20);
  WritePart("TMODAL.3DZ", 22);
  messages_.answer = MsgAnswer::Yes;
  model& m = LoadFresh(Path("TMODAH.3DZ"));
  EXPECT_TRUE(m.Check3DZ(0));
  EXPECT_FALSE(m.Check3DZ(1));
  EXPECT_TRUE(m.Check3DZ(2));
  EXPECT_FALSE(m.Check3DZ(3));  // the D file is missing
  // Out of range answers false instead of failing, at both ends of int16_t too, so callers may ask
  // about a slot without checking the index first.
  for (int16_t slot : {-1, 8, 100, -32768, 32767}) EXPECT_FALSE(m.Check3DZ(slot)) << slot;

  model fresh;
  for (int16_t slot = 0; slot <= 7; ++slot) EXPECT_FALSE(fresh.Check3DZ(slot));
}

// Slot3DZ is the strict counterpart of Check3DZ: an index outside the slots throws Failure. An
// unread slot inside the range, such as 7 here, can still be accessed, so callers who need its
// content ask Check3DZ first.
TEST_F(ModelDocument, SlotAccessIsChecked) {
  model fresh;
  EXPECT_EQ(fresh.SlotCount(), 0);
  EXPECT_THROW(fresh.Slot3DZ(0), Failure);
  WritePart("PANEL.3DZ", 1);
  model& m = LoadFresh(Path("PANEL.3DZ"));
  EXPECT_NO_THROW(m.Slot3DZ(7));
  EXPECT_THROW(m.Slot3DZ(8), Failure);
  EXPECT_THROW(m.Slot3DZ(-1), Failure);
}

TEST_F(ModelDocument, EveryDocumentHasAGenerationOfItsOwn) {
  std::set<uint64_t> seen;
  for (int i = 0; i < 50; ++i) {
    // Made and dropped in turn, so that the allocator may hand out one
    // address again and again: the numbers still differ.
    auto doc = std::make_unique<model>();
    // The insertion reports false for a number seen before, so each of the 50 is compared with all
    // earlier ones.
    EXPECT_TRUE(seen.insert(doc->Generation()).second) << i;
  }
}

// These zeros differ from the state after a load, where m_currelem is -1 and m_lg is 1. Other
// tests here tell by that difference whether the reset ran.
TEST_F(ModelDocument, ANewDocumentIsAllZero) {
  model m;
  EXPECT_EQ(m.m_curr3dz, 0);
  EXPECT_EQ(m.m_zoom, 0.0f);
  EXPECT_EQ(m.m_xrot, 0.0f);
  EXPECT_EQ(m.m_currelem, 0);
  EXPECT_EQ(m.m_currnode, 0);
  EXPECT_EQ(m.m_lg, 0);
  EXPECT_FALSE(m.RenderType);
  EXPECT_EQ(m.M_Type, kModelNone);
  EXPECT_EQ(m.SlotCount(), 0);
}

TEST_F(ModelDocument, ReplaceTheModelMakesAFreshDocument) {
  // Values a new document does not have, so that their disappearance proves the replacement.
  TheModel().m_zoom = -250;
  TheModel().M_Type = kModel3DZ;
  const uint64_t before = TheModel().Generation();
  // Asking again answers the same document.
  EXPECT_EQ(TheModel().Generation(), before);
  ReplaceTheModel();
  const uint64_t fresh = TheModel().Generation();
  EXPECT_NE(fresh, before);
  EXPECT_EQ(TheModel().Generation(), fresh);
  EXPECT_EQ(TheModel().m_zoom, 0.0f);
  EXPECT_EQ(TheModel().M_Type, kModelNone);
  // After a release the next TheModel() call supplies a new document, with a generation of its
  // own, and not the one just dropped.
  ReleaseTheModel();
  EXPECT_EQ(TheModel().M_Type, kModelNone);
  EXPECT_NE(TheModel().Generation(), fresh);
}

// ---------------------------------------------------------------------------
// Incremental names.

TEST(IncrementalName, FollowsTheNumberingRule) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"P51F.3DZ", "P51F_001.3DZ"},
      {"/m/P51F.3DZ", "/m/P51F_001.3DZ"},
      {"P51F_001.3DZ", "P51F_002.3DZ"},
      {"P51F_009.3DZ", "P51F_010.3DZ"},
      {"P51F_099.3DZ", "P51F_100.3DZ"},
      {"X_999.3DZ", "X_1000.3DZ"},
      {"X_1000.3DZ", "X_1000_001.3DZ"},
      {"X_abc.3DZ", "X_001.3DZ"},      // no number counts as 0
      {"X_ 7x.3DZ", "X_008.3DZ"},      // the leading number, blanks skipped
      {"C:\\M\\p51f.3dz", "C:\\M\\p51f_001.3dz"},
      {"A.3DZ", "A_001.3DZ"},          // shorter than eight characters
      {"_ab.3DZ", "_ab_001.3DZ"},
      {"/m_x/AB.3DZ", "/m_x/AB_001.3DZ"},  // a "_" in the folder is not the separator
      {"ab", "ab_001"},
      {"", "_001"},
  };
  for (const auto& [name, next] : cases) EXPECT_EQ(NextIncrementalName(name), next) << name;
}

}  // namespace
}  // namespace wv
