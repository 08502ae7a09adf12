/*
 * Checks that an identifier is stored in the data root and survives damage to either of its two
 * files, and that locale names map to languages. The tests change the files behind the device's
 * back and then ask again, so each call to UniqueIdentifier has to read them anew. When neither
 * file can be used, the call has to throw instead of making a new identifier.
 */
#include "engine/device/Device.h"

#include <gmock/gmock.h>

#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"

namespace Engine {
namespace {

TEST(Device, EachDataRootHasItsOwnLastingIdentifier) {
    const auto firstRoot = DataFolders::Root();
    const std::string first = Device::UniqueIdentifier();

    DataFolders::SetRoot(firstRoot / "other");
    EXPECT_NE(Device::UniqueIdentifier(), first);

    // The first identifier comes back with its root, so it is read from there and not made anew at
    // each change.
    DataFolders::SetRoot(firstRoot);
    EXPECT_EQ(Device::UniqueIdentifier(), first);
}

TEST(Device, TheIdentifierLiesInTwoCheckedCopiesThatMendEachOther) {
    const auto root = DataFolders::Root();
    const auto kept = root / "device-id";
    const auto copy = root / "device-id.copy";
    const std::string first = Device::UniqueIdentifier();
    const std::string written = File::ReadAll(kept);
    EXPECT_EQ(File::ReadAll(copy), written);

    const auto damage = [](const std::filesystem::path& path) {
        std::string text = File::ReadAll(path);
        // Swaps one character for one that surely differs: a '0' becomes '1', and anything else
        // becomes '0'.
        text[3] = text[3] == '0' ? '1' : '0';
        File::WriteAll(path, text);
    };
    // Each file is first damaged and then deleted while the other stays whole. Asking for the
    // identifier is what restores the file, so the call has to come before the comparison.
    for (const auto& [damaged, other] : {std::pair(kept, copy), std::pair(copy, kept)}) {
        damage(damaged);
        EXPECT_EQ(Device::UniqueIdentifier(), first);
        EXPECT_EQ(File::ReadAll(damaged), written);
        File::Delete(damaged);
        EXPECT_EQ(Device::UniqueIdentifier(), first);
        EXPECT_EQ(File::ReadAll(damaged), written);
    }

    // The bare id of earlier versions is taken over while it has no copy.
    File::Delete(copy);
    File::WriteAll(kept, first);
    EXPECT_EQ(Device::UniqueIdentifier(), first);
    EXPECT_EQ(File::ReadAll(copy), written);

    // With both files alike there is no good one to mend from. The bare id, accepted above while
    // it stood alone, counts as broken once a second file lies beside it.
    for (const std::string& broken : {std::string(), first, written.substr(0, 10)}) {
        File::WriteAll(kept, broken);
        File::WriteAll(copy, broken);
        // The inner handler looks at the message, which must name the file, and throws the error
        // on so that the outer check still sees its type.
        EXPECT_THROW(
            try { Device::UniqueIdentifier(); } catch (const IoError& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr(kept.string()));
                throw;
            },
            IoError)
            << broken;
    }
    File::Delete(kept);
    File::Delete(copy);
    // Folders in place of the files exist but cannot be read, which must not be taken for a first
    // start without files.
    Directory::Create(kept);
    Directory::Create(copy);
    EXPECT_THROW(Device::UniqueIdentifier(), IoError);
}

TEST(Device, ReadsTheLanguageOfALocale) {
    // The region can decide, as TW does for Chinese, and the encoding after the dot does not
    // matter. The plain C locale counts as English.
    EXPECT_EQ(LanguageOfLocale("de_AT.UTF-8"), ESystemLanguage::German);
    EXPECT_EQ(LanguageOfLocale("zh_TW"), ESystemLanguage::ChineseTraditional);
    EXPECT_EQ(LanguageOfLocale("C.UTF-8"), ESystemLanguage::English);
    EXPECT_EQ(LanguageOfLocale("tlh"), ESystemLanguage::Unknown);
}

} // namespace
} // namespace Engine
