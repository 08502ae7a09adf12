#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include "engine/storage/DataFolders.h"

namespace Engine {
namespace {

TEST(Device, EachDataRootHasItsOwnLastingIdentifier) {
    const auto firstRoot = DataFolders::Root();
    const std::string first = Device::UniqueIdentifier();

    DataFolders::SetRoot(firstRoot / "other");
    EXPECT_NE(Device::UniqueIdentifier(), first);

    DataFolders::SetRoot(firstRoot);
    EXPECT_EQ(Device::UniqueIdentifier(), first);
}

TEST(Device, ReadsTheLanguageOfALocale) {
    EXPECT_EQ(LanguageOfLocale("de_AT.UTF-8"), ESystemLanguage::German);
    EXPECT_EQ(LanguageOfLocale("zh_TW"), ESystemLanguage::ChineseTraditional);
    EXPECT_EQ(LanguageOfLocale("C.UTF-8"), ESystemLanguage::English);
    EXPECT_EQ(LanguageOfLocale("tlh"), ESystemLanguage::Unknown);
}

} // namespace
} // namespace Engine
