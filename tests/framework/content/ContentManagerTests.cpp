/*
 * Runs ContentManager against bundles packed from a few notes that refer to each other. Loading an
 * asset opens its bundle and those it depends on and raises a count; unloading lowers the count,
 * and the last unload destroys the asset. The tests follow this through the names of the open
 * bundles and the counts in the file table, for direct loads, asynchronous requests, weak
 * references, scenes and a substituted bundle. The final test loads the sample content as a whole.
 */
#include "framework/content/ContentManager.h"

#include "engine/content/AssetPath.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/text/Strings.h"
#include "framework/content/ContentManagerInternal.h"
#include "framework/core/Hooks.h"
#include "support/EngineTest.h"
#include "support/TestContent.h"

namespace Vantreel {
namespace {

// Held brings its notes along when the owner is loaded, across bundles if need be. Weak stores
// just the GUID, so its target stays unloaded.
class LinkedNote final : public DataAsset {
    REFLECTED(LinkedNote, DataAsset);

public:
    std::string Text;
    std::vector<Ref<LinkedNote>> Held;
    WeakAssetReference Weak;
};

REFLECT(LinkedNote, type) {
    type.FIELD(Text).FIELD(Held).FIELD(Weak);
}

constexpr const char* Plan = R"({"Downloaded": "design"})";
constexpr const char* Menu = "Assets/Gui/Menu.asset";
constexpr const char* Font = "Assets/Fonts/Font.asset";
constexpr const char* Rules = "Assets/Design/Rules.asset";

class ContentManagerTest : public EngineTest {
protected:
    static std::string OpenBundles() {
        return Strings::Join(" ", AssetBundle::AllOpen(), [](const auto& bundle) { return bundle->File().filename(); });
    }

    static WeakAssetReference ReferenceTo(std::string_view path) {
        return WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(path));
    }

    static AssetFileTable& Table() { return ContentManagerInternal::Instance().FileTable(); }

    // The tests rely on each folder of notes becoming a bundle under its lower-case name, so a
    // reference between folders is a dependency between bundles.
    TestContent Content{
        {"Bundles.json", Plan},
        {"Assets/Notes.assets", R"({"$defaults": {"$type": "LinkedNote"},
            "Gui/Menu.asset": {"Held": ["./Fonts/Font.asset"], "Weak": "./Design/Rules.asset"},
            "Gui/Menu_wide.asset": {"Text": "wide"},
            "Fonts/Font.asset": {},
            "Design/Rules.asset": {"Text": "shipped"},
            "Shop/Shop.asset": {"Held": ["./Design/Rules.asset"]},
            "Ping/Ping.asset": {"Held": ["./Pong/Pong.asset"]},
            "Pong/Pong.asset": {"Held": ["./Ping/Ping.asset"]},
            "Icons/Icon.png": {"$type": "Sprite"}})"},
        {"Assets/Scenes/Plaza.scene", R"({"/Fountain": {}})"},
        {"Assets/Scenes/Hud.scene", R"({"/Bar": {}})"},
    };
};

TEST_F(ContentManagerTest, LoadsByPathAndGuidWithDependenciesFirstAndTheLastUnloadCloses) {
    const auto menu = ContentManager::Load<LinkedNote>(Menu);
    // The bundle design is absent although Menu names Rules, because that reference is weak.
    EXPECT_EQ(OpenBundles(), "fonts gui");
    EXPECT_EQ(ContentManager::Load<LinkedNote>(ReferenceTo(Menu)), menu);
    EXPECT_EQ(ContentManager::ToPath(menu->Weak), Rules);

    EXPECT_EQ(ContentManager::Load<LinkedNote>(Font), menu->Held.at(0));
    ContentManager::Unload(Font);
    // Menu was loaded twice, by path and by reference, so the first unload leaves it alive. The
    // second, through a new reference to the same GUID, destroys it and closes gui.
    ContentManager::Unload(Menu);
    EXPECT_TRUE(menu && menu->Held.at(0));

    ContentManager::Unload(ReferenceTo(Menu));
    EXPECT_FALSE(menu);
    EXPECT_EQ(OpenBundles(), "fonts");
    EXPECT_TRUE(ContentManager::Load<LinkedNote>(Menu));
}

TEST_F(ContentManagerTest, AnImageLoadsByUnifiedPathAsASpriteAndThenAsItsTexture) {
    const auto sprite = ContentManager::Load<Sprite>("Assets/Icons/Icon.texture");
    ASSERT_TRUE(sprite->GetTexture());
    EXPECT_EQ(ContentManager::Load<Texture>("Assets/Icons/Icon.png"), sprite->GetTexture());
}

TEST_F(ContentManagerTest, BundlesThatNeedEachOtherOpenOnce) {
    const auto ping = ContentManager::Load<LinkedNote>("Assets/Ping/Ping.asset");
    // The two notes hold each other, so following the link twice has to arrive at the very same
    // object.
    EXPECT_EQ(ping->Held.at(0)->Held.at(0), ping);
    EXPECT_EQ(OpenBundles(), "ping pong");
}

TEST_F(ContentManagerTest, FailedLoadsWarnOrThrowAndOnlyAListedAssetIsCounted) {
    EXPECT_FALSE(ContentManager::Load<LinkedNote>(WeakAssetReference::CreateFromGUID("unknown")));
    EXPECT_FALSE(ContentManager::LoadAsync<LinkedNote>("Assets/Gone.asset"));
    EXPECT_EQ(LinesWith("could not be found in the AssetFileTable").size(), 1u);

    // The asset is listed but is not a SceneObject: the result is null, yet the count has gone up.
    EXPECT_FALSE(ContentManager::Load<SceneObject>(Font));
    EXPECT_EQ(Table().ToEntry(Font)->RefCount, 1);

    // With the bundle's file gone, both attempts throw, the error is logged once, and no count is
    // left behind.
    File::Delete(Content.Folder() / "design");
    EXPECT_THROW(ContentManager::Load<LinkedNote>(Rules), IoError);
    EXPECT_THROW(ContentManager::Load<LinkedNote>(Rules), IoError);
    ExpectError("Could not open the bundle", 1);
    EXPECT_EQ(Table().ToEntry(Rules)->RefCount, 0);
}

TEST_F(ContentManagerTest, ABundleNameCannotLeaveTheBundleFolder) {
    // This path leads out of the folder and straight back in, to a file that exists, and the
    // second one names an existing file absolutely. Both are refused for their form, not because
    // something is missing; the valid dependency beside them still opens.
    const std::string outside = "../" + Content.Folder().filename().string() + "/design";
    Table().FindBundle("gui")->Dependencies = {outside, (Content.Folder() / "shop").string(), "fonts"};

    EXPECT_TRUE(ContentManager::Load<LinkedNote>(Menu));
    ExpectError("leaves the bundle folder", 2);
    EXPECT_EQ(OpenBundles(), "fonts gui");
}

TEST_F(ContentManagerTest, ARequestEndsInTheNextFrameOrWhenItsAssetIsRead) {
    const auto waited = ContentManager::LoadAsync<LinkedNote>(Menu);
    const auto hurried = ContentManager::LoadAsync<LinkedNote>(ReferenceTo(Rules));
    const auto never = ContentManager::LoadAsync<LinkedNote>(WeakAssetReference::Empty);
    // Reading the asset completes this request on the spot, while the one for Menu still waits for
    // the next frame.
    EXPECT_EQ(hurried->Asset<LinkedNote>()->Text, "shipped");
    EXPECT_TRUE(hurried->IsCompleted());
    EXPECT_FALSE(waited->IsCompleted());
    EXPECT_TRUE(ContentManager::IsBusy());

    Step();
    EXPECT_FALSE(ContentManager::IsBusy());
    // Asking again for the same asset yields the same request. The one made from the empty
    // reference stays incomplete, yet it does not keep the manager busy.
    EXPECT_EQ(ContentManager::LoadAsync<LinkedNote>(Menu), waited);
    EXPECT_FALSE(never->IsCompleted());
}

TEST_F(ContentManagerTest, EachCopyOfAReferenceRemembersItsOwnAsset) {
    const WeakAssetReference original = ReferenceTo(Menu);
    const auto menu = original.Load<LinkedNote>();
    // Copied after the original has loaded, so both start out with the same GUID. Loading the
    // _wide variant through the copy must not change what the original remembers.
    const WeakAssetReference copy = original;

    EXPECT_EQ(copy.Load<LinkedNote>("_wide")->Text, "wide");
    EXPECT_EQ(original.Load<LinkedNote>(), menu);
    // The second load through the original did not count again.
    EXPECT_EQ(Table().ToEntry(Menu)->RefCount, 1);
}

TEST_F(ContentManagerTest, UnloadAllClosesOtherBundlesAndKeptOnesKeepTheirCounts) {
    const auto font = ContentManager::Load<LinkedNote>(Font);
    const auto rules = ContentManager::Load<LinkedNote>(Rules);
    // Left pending on purpose: UnloadAll has to drop this request too, or the manager would still
    // be busy.
    ContentManager::LoadAsync<LinkedNote>("Assets/Ping/Ping.asset");

    ContentManager::UnloadAll({"fonts"});
    EXPECT_FALSE(rules || ContentManager::IsBusy());
    EXPECT_EQ(OpenBundles(), "fonts");
    EXPECT_EQ(Table().FindBundle("design")->RefCount(), 0);

    // The kept font still has its count of 1, which goes to 2 and back to 1. Had UnloadAll reset
    // it to 0, this unload would have destroyed the font.
    ContentManager::Load<LinkedNote>(Font);
    ContentManager::Unload(Font);
    EXPECT_TRUE(font);
}

TEST_F(ContentManagerTest, TheCleanUpKeepsRequestsWhoseAssetsStillExist) {
    const auto request = ContentManager::LoadAsync<LinkedNote>(Menu);
    const auto rules = ContentManager::Load<LinkedNote>(Rules);
    Step();

    const RoutineHandle cleanUp =
        ContentManagerInternal::Instance().StartRoutine(ContentManager::CleanUpUnusedAssets({}));
    // Destroyed while the clean-up is under way. A later load must then deliver a new Rules and
    // not the dead one, whereas the request for Menu, whose asset still exists, is handed out
    // again unchanged.
    Destroy(rules);
    ASSERT_TRUE(StepUntil([&] { return !cleanUp.IsRunning(); }));
    EXPECT_EQ(ContentManager::LoadAsync<LinkedNote>(Menu), request);
    EXPECT_FALSE(request->SkipSoften);
    EXPECT_EQ(ContentManager::Load<LinkedNote>(Rules)->Text, "shipped");
}

TEST_F(ContentManagerTest, ScenesLoadByNameOrReferenceAndAnUnknownOneIsReported) {
    ContentManager::LoadScene("plaza");
    const auto hud = ContentManager::LoadSceneAdditiveAsync(ReferenceTo("Assets/Scenes/Hud.scene"));
    ASSERT_TRUE(StepUntil([&] { return hud->IsCompleted(); }));
    // The additive scene adds its objects but does not become the active one.
    EXPECT_EQ(Scene::Active().Name(), "Plaza");
    EXPECT_TRUE(FindObjectByName("Fountain") && FindObjectByName("Bar"));

    // The two attempts at a scene that does not exist leave a single error between them.
    EXPECT_FALSE(ContentManager::LoadSceneAsync("Nowhere"));
    ContentManager::LoadScene("Nowhere");
    ExpectError("Could not load scene '#Nowhere#'", 1);
}

TEST_F(ContentManagerTest, ASubstituteServesTheSameGuidUntilTheRestart) {
    const ScratchFolder download;
    TestContent::Pack({{"Bundles.json", Plan},
                       {Rules, R"({"$type": "LinkedNote", "Text": "downloaded", "Held": ["../Fonts/Font.asset"]})"},
                       {Font, R"({"$type": "LinkedNote"})"}})
        .WriteTo(download.Path());
    // The download needs fonts but no longer brings it, so its Rules must find Font in the bundle
    // that is already installed.
    File::Delete(download / "fonts");
    const WeakAssetReference rules = ReferenceTo(Rules);
    EXPECT_EQ(rules.Load<LinkedNote>()->Text, "shipped");

    // The reference has loaded the shipped Rules and remembers it. The substitution has to unload
    // that asset, so that the same reference, and Shop with its hard link to Rules, get the
    // downloaded one.
    ContentManager::SubstitudeBundle(download / "design");
    ExpectError("is still loaded, forcing unload");
    EXPECT_EQ(ContentManager::Load<LinkedNote>("Assets/Shop/Shop.asset")->Held.at(0)->Text, "downloaded");
    EXPECT_EQ(rules.Load<LinkedNote>()->Text, "downloaded");
    EXPECT_EQ(rules.Load<LinkedNote>()->Held.at(0), ContentManager::Load<LinkedNote>(Font));

    ApplicationRestartAttribute::Invoke();
    Step();
    // An unload that comes after the restart must not bring the manager back to life; the check
    // that follows would find it.
    ContentManager::Unload(Font);
    EXPECT_FALSE(ContentManagerInternal::HasInstance());
    EXPECT_EQ(OpenBundles(), "");
    EXPECT_EQ(rules.Load<LinkedNote>()->Text, "shipped");
}

using SampleContent = EngineTest;

TEST_F(SampleContent, EveryAssetLoadsWithItsHooks) {
    // Scenes are left out because they are loaded through the scene functions; everything else
    // must load as a plain Object, whatever its type.
    for (const auto& entry : ContentManager::FindAssets("Assets", "", "", ESearchOption::AllDirectories)) {
        if (!AssetPath::IsScene(entry->AssetPath)) {
            EXPECT_TRUE(ContentManager::Load<Object>(entry)) << entry->AssetPath;
        }
    }
}

} // namespace
} // namespace Vantreel
