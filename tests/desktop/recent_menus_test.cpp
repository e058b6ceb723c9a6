/*
 * Checks how the global recent-file and recent-project lists become menu captions and visibility.
 * Each test fills the lists, runs Update_Recent_Menus on a fake that records the calls, and reads
 * back its plain state. A slot holding "NONE" is hidden, and a separator shows only when its own
 * list has a visible entry.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "desktop/settings.h"
#include "temp_env.h"

namespace wv {
namespace {

struct Item {
  std::string caption;
  bool visible = false;
};

// The main window's recent entries as plain state.
class FakeMenus : public RecentMenus {
 public:
  FakeMenus() {
    // As designed: hidden, empty captions.
    files.resize(4);
    projects.resize(4);
  }
  // at() throws for an index past the four entries, so an update that reached for a fifth one
  // would fail the test.
  void SetRecentFileCaption(int i, const std::string& c) override { files.at(i).caption = c; }
  void SetRecentFileVisible(int i, bool v) override { files.at(i).visible = v; }
  void SetRecentProjectCaption(int i, const std::string& c) override { projects.at(i).caption = c; }
  void SetRecentProjectVisible(int i, bool v) override { projects.at(i).visible = v; }
  void SetFileSeparatorVisible(bool v) override { fileSeparator = v; }
  void SetProjectSeparatorVisible(bool v) override { projectSeparator = v; }

  std::vector<Item> files, projects;
  // Both start visible, so a test that expects them hidden proves that the update really hid them.
  bool fileSeparator = true, projectSeparator = true;
};

class RecentMenusTest : public ::testing::Test {
 protected:
  RecentMenusTest() : dir_("recent") {}
  void SetUp() override {
    // The lists are globals that outlive a test, so each test starts by clearing them.
    RecentFiles.fill("NONE");
    RecentProjects.fill("NONE");
  }
  void Touch(const std::string& name) const { std::ofstream(dir_ / name) << "x"; }
  TempFolder dir_;
};

TEST_F(RecentMenusTest, EmptyListsHideEveryEntryAndBothSeparators) {
  FakeMenus m;
  // The fake starts with hidden entries; showing them first makes the update do the hiding.
  for (auto& i : m.files) i.visible = true;
  Update_Recent_Menus(m);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(m.files[i].visible) << i;
    EXPECT_FALSE(m.projects[i].visible) << i;
  }
  EXPECT_FALSE(m.fileSeparator);
  EXPECT_FALSE(m.projectSeparator);
}

TEST_F(RecentMenusTest, CaptionsShowNumberAndTheNameFoundOnDisk) {
  Touch("p51f.3dz");
  Touch("Tmod1h.3DZ");
  Touch("proj one.3vw");
  Touch("A&B.3dz");
  RecentFiles[0] = dir_ / "P51F.3DZ";  // differs from the file on disk in letter case
  RecentFiles[1] = dir_ / "gone.3dz";  // deleted since
  RecentFiles[3] = dir_ / "tmod1h.3dz";
  RecentFiles[4] = dir_ / "p51f.3dz";  // never shown
  RecentProjects[2] = dir_ / "proj one.3vw";
  RecentProjects[3] = dir_ / "A&B.3dz";
  FakeMenus m;
  Update_Recent_Menus(m);

  EXPECT_EQ(m.files[0].caption, "&1  p51f.3dz");
  // A path that is no longer on disk keeps its slot and number but shows no name.
  EXPECT_EQ(m.files[1].caption, "&2  ");
  // Numbers follow the slot, not the count of visible entries: slot 2 is hidden, yet this one
  // stays 4.
  EXPECT_EQ(m.files[3].caption, "&4  Tmod1h.3DZ");
  EXPECT_TRUE(m.files[0].visible);
  EXPECT_TRUE(m.files[1].visible);
  EXPECT_FALSE(m.files[2].visible);
  EXPECT_TRUE(m.files[3].visible);
  EXPECT_TRUE(m.fileSeparator);

  EXPECT_FALSE(m.projects[0].visible);
  EXPECT_FALSE(m.projects[1].visible);
  EXPECT_EQ(m.projects[2].caption, "&3  proj one.3vw");
  EXPECT_TRUE(m.projects[2].visible);
  // The name's own "&" is doubled so that it does not mark an access key.
  EXPECT_EQ(m.projects[3].caption, "&4  A&&B.3dz");
  EXPECT_TRUE(m.projectSeparator);
}

TEST_F(RecentMenusTest, OneListAloneShowsOnlyItsSeparator) {
  RecentProjects[0] = "/nowhere/x.3vw";
  FakeMenus m;
  Update_Recent_Menus(m);
  EXPECT_FALSE(m.fileSeparator);
  EXPECT_TRUE(m.projectSeparator);
  EXPECT_EQ(m.projects[0].caption, "&1  ");
  EXPECT_TRUE(m.projects[0].visible);
}

TEST_F(RecentMenusTest, TheInstalledMenusAreFilledByTheCallWithoutArguments) {
  // Without menus the call does nothing.
  RecentMenus* old = SetRecentMenus(nullptr);
  EXPECT_NO_THROW(Update_Recent_Menus());

  FakeMenus m;
  SetRecentMenus(&m);
  RecentFiles[0] = "/nowhere/p51f.3dz";
  Update_Recent_Menus();
  EXPECT_TRUE(m.files[0].visible);
  RecentFiles[0] = "NONE";
  Update_Recent_Menus();
  EXPECT_FALSE(m.files[0].visible);
  EXPECT_FALSE(m.fileSeparator);
  // The setter returns the menus installed before. Putting the old ones back matters because m is
  // about to go out of scope and the installed pointer would dangle.
  EXPECT_EQ(SetRecentMenus(old), &m);
}

}  // namespace
}  // namespace wv
