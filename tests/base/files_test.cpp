#include "base/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/failure.h"
#include "tests/support/child_process.h"
#include "tests/support/small_disk.h"

namespace fs = std::filesystem;

namespace wv {
namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("wv_files_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    chmod(dir_.c_str(), 0755);
    fs::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }
  std::string Text(const std::string& name) const {
    std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(Path(name));
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(unreadable)");
  }
  std::set<std::string> Entries(const std::string& sub = "") const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_ / sub)) names.insert(e.path().filename().string());
    return names;
  }
  static bool Throws(const std::function<void()>& work) {
    try {
      work();
    } catch (const Failure&) {
      return true;
    }
    return false;
  }
  fs::path dir_;
};

TEST_F(FilesTest, FindsExactNameFirstThenIgnoresCase) {
  Write("p51a.3dz", "a");
  EXPECT_EQ(FindFile(Path("p51a.3dz")), Path("p51a.3dz"));
  EXPECT_EQ(FindFile(Path("P51A.3DZ")), Path("p51a.3dz"));
  EXPECT_EQ(FindFile(Path("p51A.3DZ")), Path("p51a.3dz"));
  EXPECT_FALSE(FindFile(Path("p51b.3dz")));
  EXPECT_FALSE(FindFile(""));
  // A folder is never matched as a file, and the folder part is taken as it stands.
  fs::create_directories(dir_ / "Sub");
  EXPECT_FALSE(FindFile(Path("sub")));
  Write("Sub/x.pcx", "x");
  EXPECT_FALSE(FindFile(Path("SUB/x.pcx")));
}

TEST_F(FilesTest, BackslashSeparatesFolders) {
  Write("t.pcx", "x");
  std::string withBackslash = dir_.string() + "\\T.PCX";
  EXPECT_EQ(FindFile(withBackslash), Path("t.pcx"));
  EXPECT_EQ(FolderOf("C:\\M\\p51f.3dz"), "C:\\M\\");
  EXPECT_EQ(NameOf("C:\\M\\p51f.3dz"), "p51f.3dz");
  EXPECT_EQ(FolderOf("a/b/c"), "a/b/");
  EXPECT_EQ(FolderOf("c"), "");
  EXPECT_EQ(NameOf("c"), "c");
}

TEST(PathsFrom, RelativePathsAreTakenFromTheFolderAbsoluteOnesStand) {
  struct Case {
    const char* path;
    const char* expected;
  };
  for (const Case& c : {Case{"P51F.3DZ", "/proj/P51F.3DZ"}, Case{"parts/P51B.3DZ", "/proj/parts/P51B.3DZ"},
                        Case{"parts\\P51B.3DZ", "/proj/parts/P51B.3DZ"}, Case{"..\\img\\top.pcx", "/proj/../img/top.pcx"},
                        Case{"/abs/P51F.3DZ", "/abs/P51F.3DZ"}, Case{"\\abs\\P51F.3DZ", "\\abs\\P51F.3DZ"},
                        Case{"", ""}}) {
    EXPECT_EQ(PathFrom("/proj/", c.path), c.expected) << c.path;
  }
  EXPECT_TRUE(IsAbsolutePath("/a"));
  EXPECT_TRUE(IsAbsolutePath("\\a"));
  EXPECT_FALSE(IsAbsolutePath("a/b"));
  EXPECT_FALSE(IsAbsolutePath(""));
}

TEST_F(FilesTest, AbsoluteFolderOfTakesARelativePathFromTheCurrentFolder) {
  EXPECT_EQ(AbsoluteFolderOf(Path("x.3vw")), dir_.string() + "/");
  EXPECT_EQ(AbsoluteFolderOf(dir_.string() + "/sub/../x.3vw"), dir_.string() + "/");
  const fs::path before = fs::current_path();
  fs::current_path(dir_);
  EXPECT_EQ(AbsoluteFolderOf("x.3vw"), dir_.string() + "/");
  EXPECT_EQ(AbsoluteFolderOf("sub\\x.3vw"), dir_.string() + "/sub/");
  fs::current_path(before);
}

TEST_F(FilesTest, ReplaceFileSwapsContentsWhole) {
  Write("f.bin", std::string(100, 'x'));
  ReplaceFile(Path("f.bin"), std::string("abc"));
  auto bytes = ReadWholeFile(Path("f.bin"));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "abc");
  // No temporary file is left behind.
  int count = 0;
  for (const auto& e : fs::directory_iterator(dir_)) (void)e, ++count;
  EXPECT_EQ(count, 1);
}

TEST_F(FilesTest, FailedReplaceLeavesTheOldFile) {
  EXPECT_THROW(ReplaceFile(Path("missing/f.bin"), std::string("abc")), Failure);
  // A folder that may not be written, as a user who is not root (root
  // writes into any folder).
  Write("f.bin", "old");
  chmod(dir_.c_str(), 0555);
  EXPECT_EQ(test::RunUnprivileged([&]() -> std::string {
              if (!Throws([&] { ReplaceFile(Path("f.bin"), std::string("new")); })) return "the save was not refused";
              return "";
            }),
            "");
  chmod(dir_.c_str(), 0755);
  EXPECT_EQ(Text("f.bin"), "old");
  EXPECT_EQ(Entries(), std::set<std::string>{"f.bin"});
}

// Names up to the 255 bytes that file systems allow, in one-byte and in
// two-byte characters; the temporary name beside them stays short.
TEST_F(FilesTest, EveryNameTheFileSystemTakesCanBeSaved) {
  std::string twoByte;
  while (twoByte.size() + 2 <= 254) twoByte += "\xC3\xA9";  // é
  const std::string names[] = {std::string(1, 'a'), std::string(247, 'b'), std::string(248, 'c'),
                               std::string(254, 'd') + "", std::string(251, 'e') + ".3DZ", twoByte + "x"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    ASSERT_LE(name.size(), 255u);
    ASSERT_NO_THROW(ReplaceFile(Path(name), std::string("first")));
    ASSERT_NO_THROW(ReplaceFile(Path(name), std::string("second")));
    EXPECT_EQ(Text(name), "second");
    EXPECT_EQ(Entries(), std::set<std::string>{name});
    fs::remove(Path(name));
  }
  // One byte more is a name the file system refuses: the save fails.
  EXPECT_THROW(ReplaceFile(Path(std::string(256, 'f')), std::string("x")), Failure);
  EXPECT_TRUE(Entries().empty());
}

// Saving over a link replaces the file it leads to and keeps the link, over
// a relative or absolute link, a chain of links, or one that leads nowhere yet.
TEST_F(FilesTest, SavingOverALinkReplacesTheFileItLeadsTo) {
  fs::create_directories(dir_ / "real");
  Write("real/a.3dz", "old a");
  Write("real/b.3dz", "old b");
  fs::create_symlink("real/a.3dz", dir_ / "rel.3dz");
  fs::create_symlink(dir_ / "real/b.3dz", dir_ / "abs.3dz");
  fs::create_symlink("rel.3dz", dir_ / "chain.3dz");
  fs::create_symlink("real/new.3dz", dir_ / "dangling.3dz");
  struct Case {
    const char* link;
    const char* file;
  };
  for (const Case& c : {Case{"rel.3dz", "real/a.3dz"}, Case{"abs.3dz", "real/b.3dz"}, Case{"chain.3dz", "real/a.3dz"},
                        Case{"dangling.3dz", "real/new.3dz"}}) {
    SCOPED_TRACE(c.link);
    const fs::path before = fs::read_symlink(dir_ / c.link);
    ASSERT_NO_THROW(ReplaceFile(Path(c.link), std::string("new via ") + c.link));
    EXPECT_TRUE(fs::is_symlink(dir_ / c.link));
    EXPECT_EQ(fs::read_symlink(dir_ / c.link), before);
    EXPECT_EQ(Text(c.file), std::string("new via ") + c.link);
  }
  // No temporary file is left in either folder.
  EXPECT_EQ(Entries(), (std::set<std::string>{"abs.3dz", "chain.3dz", "dangling.3dz", "real", "rel.3dz"}));
  EXPECT_EQ(Entries("real"), (std::set<std::string>{"a.3dz", "b.3dz", "new.3dz"}));
  // A loop of links leads to no file.
  fs::create_symlink("loop2", dir_ / "loop1");
  fs::create_symlink("loop1", dir_ / "loop2");
  EXPECT_THROW(ReplaceFile(Path("loop1"), std::string("x")), Failure);
  EXPECT_TRUE(fs::is_symlink(dir_ / "loop1"));
}

// The rename would replace a read-only file, since only the folder's
// protection counts for it: the file's own is honoured first.
TEST_F(FilesTest, AReadOnlyFileIsRefusedAndKept) {
  Write("ro.3dz", "kept");
  chmod(Path("ro.3dz").c_str(), 0444);
  EXPECT_THROW(ReplaceFile(Path("ro.3dz"), std::string("new")), Failure);
  EXPECT_EQ(Text("ro.3dz"), "kept");
  EXPECT_EQ(Entries(), std::set<std::string>{"ro.3dz"});
  // The same for a user's own read-only file in a folder the user may write.
  chmod(dir_.c_str(), 0777);
  EXPECT_EQ(test::RunUnprivileged([&]() -> std::string {
              std::ofstream(Path("own.3dz")) << "own";
              if (chmod(Path("own.3dz").c_str(), 0444) != 0) return "no file of our own";
              if (!Throws([&] { ReplaceFile(Path("own.3dz"), std::string("new")); })) return "the save was not refused";
              return "";
            }),
            "");
  EXPECT_EQ(Text("own.3dz"), "own");
  // A file that may be written keeps its own protection.
  Write("rw.3dz", "old");
  chmod(Path("rw.3dz").c_str(), 0640);
  ReplaceFile(Path("rw.3dz"), std::string("new"));
  EXPECT_EQ(Text("rw.3dz"), "new");
  EXPECT_EQ(fs::status(Path("rw.3dz")).permissions() & fs::perms::all, fs::perms(0640));
  // A folder or another kind of file in the way is no file to replace.
  fs::create_directories(dir_ / "folder.3dz");
  EXPECT_THROW(ReplaceFile(Path("folder.3dz"), std::string("x")), Failure);
  ASSERT_EQ(mkfifo(Path("fifo.3dz").c_str(), 0644), 0);
  EXPECT_THROW(ReplaceFile(Path("fifo.3dz"), std::string("x")), Failure);
  EXPECT_TRUE(fs::is_fifo(Path("fifo.3dz")));
  EXPECT_EQ(Entries(), (std::set<std::string>{"fifo.3dz", "folder.3dz", "own.3dz", "ro.3dz", "rw.3dz"}));
}

// A write past the file-size limit would raise the signal that ends the
// program; the save fails instead, and the old file and the folder stay as
// they were. The same for a disk that is full.
TEST_F(FilesTest, AFileSizeLimitOrAFullDiskFailsTheSaveAndKeepsTheOldFile) {
  const std::string big(200000, 'n');
  Write("f.bin", "old");
  EXPECT_EQ(test::RunInChild([&]() -> std::string {
              if (!test::LimitFileSize(4096)) return "no file-size limit";
              if (!Throws([&] { ReplaceFile(Path("f.bin"), big); })) return "the save past the limit succeeded";
              // What fits under the limit is still saved.
              ReplaceFile(Path("g.bin"), std::string("small"));
              return "";
            }),
            "");
  EXPECT_EQ(Text("f.bin"), "old");
  EXPECT_EQ(Text("g.bin"), "small");
  EXPECT_EQ(Entries(), (std::set<std::string>{"f.bin", "g.bin"}));

  fs::create_directories(dir_ / "disk");
  EXPECT_EQ(test::RunInChild([&]() -> std::string {
              const bool mounted = test::MountSmallDisk((dir_ / "disk").string(), 64 * 1024);
              std::printf("full disk from %s\n", mounted ? "a small memory file system" : "a file-size limit");
              if (!mounted && !test::LimitFileSize(64 * 1024)) return "neither a small disk nor a file-size limit";
              std::ofstream(Path("disk/f.bin")) << "old";
              if (!Throws([&] { ReplaceFile(Path("disk/f.bin"), big); })) return "the save on a full disk succeeded";
              if (Text("disk/f.bin") != "old") return "the old file changed";
              if (Entries("disk") != std::set<std::string>{"f.bin"}) return "a temporary file was left";
              return "";
            }),
            "");
}

TEST_F(FilesTest, ReadWholeFileTakesOnlyRegularFiles) {
  EXPECT_FALSE(ReadWholeFile(Path("none")));
  // A model without a texture name asks for its folder as the texture.
  EXPECT_FALSE(ReadWholeFile(dir_.string()));
  EXPECT_FALSE(ReadWholeFile(dir_.string() + "/"));
  Write("empty", "");
  auto bytes = ReadWholeFile(Path("empty"));
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(bytes->empty());
}

}  // namespace
}  // namespace wv
