#include "base/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "base/failure.h"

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
  if (geteuid() == 0) {
    // Root writes into read-only folders; a missing folder fails for everyone.
    EXPECT_THROW(ReplaceFile(Path("missing/f.bin"), std::string("abc")), Failure);
    return;
  }
  Write("f.bin", "old");
  chmod(dir_.c_str(), 0555);
  EXPECT_THROW(ReplaceFile(Path("f.bin"), std::string("new")), Failure);
  auto bytes = ReadWholeFile(Path("f.bin"));
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "old");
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
