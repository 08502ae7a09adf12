/*
 * Checks file writes, folder listings and path checks against real files in a scratch folder made
 * anew by each test that touches the disk. Reading back what was written shows the content, and
 * listing the folder shows whether a failed or finished write left extra files. One test forks a
 * child to obtain the id of a process that has ended.
 */
#include "engine/storage/File.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

using testing::ElementsAre;
namespace fs = std::filesystem;

TEST(File, ReplacesContentAndKeepsOwnerOnlyFilesPrivate) {
    const ScratchFolder folder;
    const fs::path path = folder / "new/login.dat";
    // The length is given because the text holds a zero byte, where a plain C string would end.
    const std::string bytes("a\0\xff\r\n", 5);

    // Longer than the bytes that replace it, so a tail left by an overwrite in place would show.
    File::WriteAll(path, "a longer, older text");
    File::WriteAll(path, bytes, EFileAccess::OwnerOnly);
    File::Append(path, "!");

    EXPECT_EQ(File::ReadAll(path), bytes + "!");
    // Checked after Append, so appending must keep the owner-only mode as well.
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
    // The listing does not descend, so only "a" may appear; it also proves that the failed move
    // kept its source.
    EXPECT_THAT(Directory::GetFiles(folder.Path()), ElementsAre(folder / "a"));
}

/// A process that has ended, as a killed writer would have.
pid_t EndedProcess() {
    // Waiting reaps the child; until then its id would still belong to a zombie process.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(File, AWriteRemovesOnlyItsTargetsDraftsLeftByEndedProcesses) {
    const ScratchFolder folder;
    const std::string ended = std::to_string(EndedProcess());
    const std::string running = std::to_string(::getpid());
    const std::string random = ".0123456789abcdef";
    const std::vector<std::string> kept = {
        ".draft-save.dat." + running + random, // this process may still be writing it
        ".draft-other.dat." + ended + random,  // another target's
        ".draft-save.dat.x." + ended + random, // the target "save.dat.x"'s
        ".draft-save.dat." + ended + ".0123",  // not a name a write gives
        ".draft-0123456789abcdef",             // no target named
        "save.dat." + ended + random,          // not a draft
    };
    const fs::path stale = folder / (".draft-save.dat." + ended + random);
    for (const std::string& name : kept) {
        File::WriteAll(folder / name, "");
    }
    File::WriteAll(stale, "cut short");

    // The only write here whose target is "save.dat", so this one has to clear the stale draft.
    File::WriteAll(folder / "save.dat", "new");

    EXPECT_FALSE(File::Exists(stale));
    EXPECT_EQ(File::ReadAll(folder / "save.dat"), "new");
    for (const std::string& name : kept) {
        EXPECT_TRUE(File::Exists(folder / name)) << name;
    }
}

TEST(Directory, ListsByPattern) {
    const ScratchFolder folder;
    for (const char* name : {"b.log", "a.log", "a.txt", "[a].log", "old/c.log"}) {
        File::WriteAll(folder / name, "");
    }

    EXPECT_THAT(Directory::GetFiles(folder.Path(), "?.log"), ElementsAre(folder / "a.log", folder / "b.log"));
    // Brackets are literal: read as a character class, "[a]*" would match a.log and a.txt instead.
    EXPECT_THAT(Directory::GetFiles(folder.Path(), "[a]*"), ElementsAre(folder / "[a].log"));
    EXPECT_THAT(Directory::GetFiles(folder.Path(), "c*", ESearchOption::AllDirectories),
                ElementsAre(folder / "old/c.log"));
}

TEST(Directory, NamesFromOutsideCannotLeaveTheFolder) {
    // Even "a/..", which ends at the folder itself, is refused, and so is a backslash climb.
    for (const char* name : {"", ".", "..", "../x", "a/../../x", "a/..", "/etc/passwd", "..\\x"}) {
        EXPECT_FALSE(Directory::PathInside("/data", name)) << name;
    }
    // "a/.." cancels out, while "..b" is an ordinary name that merely starts with two dots.
    EXPECT_EQ(Directory::PathInside("/data", "a/../..b/c"), "/data/..b/c");
}

} // namespace
} // namespace Engine
