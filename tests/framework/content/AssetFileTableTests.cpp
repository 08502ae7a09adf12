/*
 * Fills an AssetFileTable in memory and checks its lookups by path, GUID, scene name and
 * directory, and the reference counts that run through bundle dependencies. The entries are plain
 * data until OnAfterDeserialize has processed them, so it has to run after every change to the
 * tables and before a query. The last test covers the comparison of weak references.
 */
#include "framework/content/AssetFileTable.h"

#include "engine/text/Strings.h"
#include "framework/core/Dbg.h"
#include "support/EngineTest.h"

namespace Vantreel {
namespace {

class AssetFileTableTest : public EngineTest {
protected:
    void AddAssets(const std::vector<std::string>& paths) {
        for (const std::string& path : paths) {
            Table->Table.push_back(MakeShared<AssetFileTable::Entry>(
                AssetFileTable::Entry{.AssetPath = path, .AssetGuid = "guid of " + path, .BundleName = "gui"}));
        }
        Table->OnAfterDeserialize();
    }

    // Does not run OnAfterDeserialize, because a bundle may depend on one that is added later. The
    // caller runs it once all bundles are in.
    Shared<AssetFileTable::BundleEntry> AddBundle(std::string name, std::vector<std::string> dependencies) {
        const auto bundle = Table->BundleTable.emplace_back(MakeShared<AssetFileTable::BundleEntry>());
        bundle->BundleName = std::move(name);
        bundle->Dependencies = std::move(dependencies);
        return bundle;
    }

    std::string List(std::string_view directory, std::string_view extension, ESearchOption option) const {
        return Strings::Join(" ", Table->FindAssets(directory, "", extension, option),
                             [](const auto& entry) { return entry->AssetNameWithoutExtension; });
    }

    Ref<AssetFileTable> Table = DataAsset::Create<AssetFileTable>();
};

TEST_F(AssetFileTableTest, FindsAssetsByExactPathUnifiedPathAndSceneName) {
    AddAssets({"Assets/UI/Icon.png", "Assets/UI/Icon.jpg", "Assets/UI/Icon_hd.png", "Assets/Hit.WAV",
               "Assets/Scenes/Levels/Plaza.scene"});

    // Both the .png and the .jpg answer to the unified .texture path, and the one added last wins.
    // The .WAV below shows that the case of an extension does not matter for this, while the case
    // of an exact path does.
    EXPECT_EQ(Table->ToEntry("Assets/UI/Icon.texture")->AssetPath, "Assets/UI/Icon.jpg");
    EXPECT_EQ(Table->ToPath(Table->ToGuid("Assets/Hit.audioclip")), "Assets/Hit.WAV");
    EXPECT_FALSE(Table->Exists("Assets/UI/icon.png"));
    // The suffix goes between name and extension: Icon_hd.png is in the table, Icon_hd.jpg is not.
    EXPECT_TRUE(Table->Exists("Assets/UI/Icon.png", "_hd"));
    EXPECT_FALSE(Table->Exists("Assets/UI/Icon.jpg", "_hd"));
    EXPECT_TRUE(Table->ToSceneEntry("PLAZA"));
    EXPECT_FALSE(Table->ToSceneEntry(WeakAssetReference::CreateFromGUID("unknown")));
}

TEST_F(AssetFileTableTest, ListsADirectoryBeforeThoseBelowIt) {
    AddAssets(
        {"Assets/Design/Z/Deep/C.asset", "Assets/Design/B.asset", "Assets/Design/A/D.asset", "Assets/Design/E.png"});

    // B lies directly in the directory and comes first, although C was added before it.
    EXPECT_EQ(List("Assets/Design", ".asset", ESearchOption::AllDirectories), "B C D");
    EXPECT_EQ(List("Assets/Design/", "", ESearchOption::TopDirectoryOnly), "B E");
    EXPECT_EQ(List("Assets/Design/Z", "", ESearchOption::TopDirectoryOnly), "");
    EXPECT_EQ(List("Assets", "texture", ESearchOption::AllDirectories), "E");
    EXPECT_EQ(List("Assets", "png", ESearchOption::AllDirectories), "");
}

TEST_F(AssetFileTableTest, CountsPassThroughCyclesOnceAndStopAtZero) {
    const auto gui = AddBundle("gui", {"shaders", "FONTS"});
    const auto shaders = AddBundle("shaders", {"gui", "fonts"});
    const auto fonts = AddBundle("fonts", {});
    Table->OnAfterDeserialize();
    const auto counts = [&] { return std::vector{gui->RefCount(), shaders->RefCount(), fonts->RefCount()}; };

    gui->AddReferenceCount();
    // fonts is reached from gui and from shaders and counts 2. The way back from shaders to gui is
    // not followed again, so gui stays at 1.
    EXPECT_THAT(counts(), testing::ElementsAre(1, 1, 2));
    gui->RemoveReferenceCount();
    // One removal more than there were additions: the counts stay at 0 instead of going negative.
    gui->RemoveReferenceCount();
    EXPECT_THAT(counts(), testing::ElementsAre(0, 0, 0));
    EXPECT_EQ(gui->ToString(), "gui (shaders, FONTS, )");
}

TEST_F(AssetFileTableTest, ReportsMalformedEntriesAndRefusesTooManyExtensions) {
    // The whole file name is an extension here, which leaves an empty asset name.
    AddAssets({"Assets/.hidden"});
    ExpectError("assetEntry.AssetNameWithoutExtension is null or empty");
    Table->Table.clear();

    std::vector<std::string> paths;
    // These 255 distinct extensions are accepted together; the one added afterwards is refused
    // with an exception.
    for (int extension = 0; extension < 255; ++extension) {
        paths.push_back(Format("Assets/A.{0}", extension));
    }
    AddAssets(paths);
    EXPECT_THROW(AddAssets({"Assets/A.more"}), DbgVerifyException);
}

TEST(WeakAssetReference, ComparesGuidsIgnoringCaseAndTellsAbsentFromEmpty) {
    const auto lower = WeakAssetReference::CreateFromGUID("ab");
    const auto upper = WeakAssetReference::CreateFromGUID("AB");
    EXPECT_EQ(lower, upper);
    EXPECT_EQ(lower.GetHashCode(), upper.GetHashCode());
    // A reference without a GUID sorts before one whose GUID is an empty string, so the two are
    // not equal.
    EXPECT_LT(WeakAssetReference::Empty, WeakAssetReference::CreateFromGUID(""));
    EXPECT_TRUE(WeakAssetReference::CreateFromGUID("").IsNullOrEmpty());
}

} // namespace
} // namespace Vantreel
