/*
 * Checks that preferences come back from disk as saved and follow the data root. Values are static
 * state shared by the whole process, so the tests use Reload or a change of root to force a fresh
 * read.
 */
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"

namespace Engine {
namespace {

TEST(Preferences, OnlySavedValuesOutliveTheRun) {
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("volume", 2);
    Preferences::SetString("name", "Zoë\xff");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Preferences::Save();
    // Set after Save, so Reload has to drop it.
    Preferences::SetInt("unsaved", 1);

    Preferences::Reload();

    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 2);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë\xff");
    EXPECT_EQ(Preferences::GetInt("volume", 7), 7) << "a value of another kind";
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
}

TEST(Preferences, FollowTheDataRootAndSurviveADamagedFile) {
    const auto firstRoot = DataFolders::Root();
    Preferences::SetInt("count", 1);
    Preferences::Save();

    DataFolders::SetRoot(firstRoot / "other");
    File::WriteAll(DataFolders::Persistent() / "preferences.dat", "rubbish");
    // False for two reasons at once: the first root's values are no longer in view, and the
    // unreadable file counts as empty instead of throwing.
    EXPECT_FALSE(Preferences::HasKey("count"));

    DataFolders::SetRoot(firstRoot);
    EXPECT_EQ(Preferences::GetInt("count"), 1);
}

} // namespace
} // namespace Engine
