#include "engine/storage/File.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
namespace fs = std::filesystem;

TEST(File, ReplacesContentAndKeepsOwnerOnlyFilesPrivate) {
    const ScratchFolder folder;
    const fs::path path = folder / "new/login.dat";
    const std::string bytes("a\0\xff\r\n", 5);

    File::WriteAll(path, "a longer, older text");
    File::WriteAll(path, bytes, EFileAccess::OwnerOnly);
    File::Append(path, "!");

    EXPECT_EQ(File::ReadAll(path), bytes + "!");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_THAT(Directory::GetFiles(folder / "new"), ElementsAre(path));
}

TEST(File, FailuresThrowAndLeaveNothingBehind) {
    const ScratchFolder folder;
    File::WriteAll(folder / "a", "a");
    File::WriteAll(folder / "sub/b", "b");

    EXPECT_THROW(File::ReadAll(folder / "missing"), IoError);
    EXPECT_THROW(File::ReadAll(folder / "sub"), IoError);
    EXPECT_THROW(File::WriteAll(folder / "sub", "x"), IoError);
    EXPECT_THROW(File::Move(folder / "a", folder / "sub/b"), IoError);
    EXPECT_THROW(File::Copy(folder / "a", folder / "sub/b"), IoError);
    EXPECT_THROW(Directory::GetFiles(folder / "missing"), IoError);
    EXPECT_NO_THROW(File::Delete(folder / "missing"));

    EXPECT_EQ(File::ReadAll(folder / "sub/b"), "b");
    EXPECT_THAT(Directory::GetFiles(folder.Path()), ElementsAre(folder / "a"));
}

TEST(Directory, ListsByPattern) {
    const ScratchFolder folder;
    for (const char* name : {"b.log", "a.log", "a.txt", "[a].log", "old/c.log"}) {
        File::WriteAll(folder / name, "");
    }

    EXPECT_THAT(Directory::GetFiles(folder.Path(), "?.log"), ElementsAre(folder / "a.log", folder / "b.log"));
    EXPECT_THAT(Directory::GetFiles(folder.Path(), "[a]*"), ElementsAre(folder / "[a].log"));
    EXPECT_THAT(Directory::GetFiles(folder.Path(), "c*", ESearchOption::AllDirectories),
                ElementsAre(folder / "old/c.log"));
}

TEST(Directory, NamesFromOutsideCannotLeaveTheFolder) {
    for (const char* name : {"", ".", "..", "../x", "a/../../x", "a/..", "/etc/passwd", "..\\x"}) {
        EXPECT_FALSE(Directory::PathInside("/data", name)) << name;
    }
    EXPECT_EQ(Directory::PathInside("/data", "a/../..b/c"), "/data/..b/c");
}

} // namespace
} // namespace Engine
