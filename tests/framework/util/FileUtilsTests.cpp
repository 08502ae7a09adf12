#include "framework/util/FileUtils.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;

TEST(FileUtils, SafeCopyReplacesOnlyWhenToldAndClearsItsLeftovers) {
    const ScratchFolder folder;
    File::WriteAll(folder / "from/a.log", "new");
    File::WriteAll(folder / "from/b.txt", "");
    File::WriteAll(folder / "to/a.log", "old");
    File::WriteAll(folder / "to/stale.log", "");

    EXPECT_THROW(FileUtils::SafeCopy(folder / "from", "*.log", folder / "to", false), IoError);
    EXPECT_EQ(File::ReadAll(folder / "to/a.log"), "old");

    FileUtils::SafeCopy(folder / "from", "*.log", folder / "to", true);
    EXPECT_THAT(Directory::GetFiles(folder / "to"), ElementsAre(folder / "to/a.log"));
    EXPECT_EQ(File::ReadAll(folder / "to/a.log"), "new");
}

TEST(IOUtils, ATarHoldsTheMatchingFilesByRelativeName) {
    const ScratchFolder folder;
    File::WriteAll(folder / "old/a.log", "wanted");
    File::WriteAll(folder / "b.txt", "passed over");

    const std::string archive = File::ReadAll(IOUtils::CreateTarFromDirectory(folder.Path(), "*.log"));

    EXPECT_THAT(archive, testing::AllOf(testing::StartsWith("old/a.log"), testing::HasSubstr("wanted"),
                                        testing::Not(testing::HasSubstr("b.txt"))));
    EXPECT_TRUE(IOUtils::IsDirectory(folder / "old"));
    EXPECT_THROW(IOUtils::IsDirectory(folder / "missing"), IoError);
}

} // namespace
} // namespace Vantreel
