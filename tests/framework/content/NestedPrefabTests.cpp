/*
 * Checks how a holder turns its prefab or scene reference into a child copy, when that copy is
 * replaced, and how many content loads stay open. The fixture declares its assets in one JSON
 * bundle, and the tests instantiate them by path. Destruction and scene loading take frames, so
 * the tests step before they look at the result. Load balance is read from the content entry's
 * RefCount.
 */
#include "framework/content/NestedPrefab.h"

#include "engine/rendering/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "framework/content/ContentManager.h"
#include "framework/content/GameObjectExtensions.h"
#include "support/EngineTest.h"
#include "support/TestContent.h"

namespace Vantreel {
namespace {

class NestedContent : public EngineTest {
protected:
    static WeakAssetReference Weak(std::string_view path) {
        return WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(path));
    }

    static int LoadsOf(const WeakAssetReference& reference) { return ContentManager::ToEntry(reference)->RefCount; }

    // Members are built in declaration order, so the content is declared before Tent and Hut turn
    // their paths into references.
    TestContent Content{{"Assets/All.assets", R"({
        "Models/Tent.prefab": {"scale": 2, "Animator": {}, "/Cloth": {"MeshRenderer": {}}},
        "Models/Hut.prefab": {"MeshRenderer": {}},
        "Camp.prefab": {"layer": 7, "position": [5, 0, 0], "scale": 3, "/Flag": {},
                        "NestedPrefab": {"Prefab": "./Models/Tent.prefab"}},
        "Spawner.prefab": {"Instantiate": {"Prefab": "./Models/Hut.prefab", "AddAsChild": "./Models/Tent.prefab",
                                           "Amount": 2}},
        "Preloader.prefab": {"PreloadAssets": {"Assets": ["./Models/Hut.prefab", null]}},
        "Scenes/Isle.scene": {"/Isle": {"tag": "SceneRoot"}, "/Sun": {}},
        "Scenes/Rootless.scene": {"/Rootless": {}}})"}};
    WeakAssetReference Tent = Weak("Assets/Models/Tent.prefab");
    WeakAssetReference Hut = Weak("Assets/Models/Hut.prefab");
};

TEST_F(NestedContent, TheCopyBecomesTheFirstChildAndIsReplacedOnlyForAnotherReference) {
    const auto holder = ContentManager::Instantiate<NestedPrefab>("Assets/Camp.prefab");
    const Ref<Transform> tent = holder->GetTransform().GetChild(0);
    EXPECT_EQ(tent->Name(), "Tent(NestedPrefabInstance)");
    EXPECT_EQ(tent->Position(), Vector3(5, 0, 0));
    // Camp has a scale of 3, yet the copy keeps the local scale 2 of its own prefab. The layer 7
    // below does come from Camp and reaches down to the copy's child.
    EXPECT_EQ(tent->LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(tent->Find("Cloth")->GetSceneObject().Layer(), 7);
    EXPECT_EQ(tent->GetComponent<Animator>()->CullingMode, EAnimatorCullingMode::CullUpdateTransforms);
    holder->SetRendersColour(Color::Red);

    // A refresh with an unchanged reference must keep the same object, so tent is still alive a
    // frame later.
    holder->RefreshNestedPrefabInstance();
    Step();
    EXPECT_TRUE(tent);

    GameObjectExtensions::NestedPrefabComponent(holder->GetSceneObject(), Hut);
    Step();
    EXPECT_FALSE(tent);
    // The colour must now reach the renderer of the new copy, not those of the tent that was
    // coloured before.
    holder->SetRendersColour(Color::Blue);
    EXPECT_EQ(holder->Instance->GetComponent<Renderer>()->SharedMaterial()->MainColor(), Color::Blue);
}

TEST_F(NestedContent, EveryCopyHoldsExactlyOneLoad) {
    const auto otherUser = ContentManager::Load<SceneObject>(Tent);
    const auto holder = ContentManager::Instantiate<NestedPrefab>("Assets/Camp.prefab");
    // Each round must give back the load it replaces. The other user and the holder make 2;
    // without the release, three rounds would leave 5.
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        holder->DestroyInstance();
        holder->RefreshNestedPrefabInstance();
    }
    Step();
    EXPECT_EQ(LoadsOf(Tent), 2);

    // Cloning the holder clones its copy too. The twin must take over that child and add a load
    // for it: Flag and one copy make 2 children, not 3.
    const Ref<NestedPrefab> twin = Instantiate(holder);
    EXPECT_EQ(twin->GetTransform().ChildCount(), 2);
    EXPECT_EQ(LoadsOf(Tent), 3);

    Destroy(holder->GetSceneObject());
    Destroy(twin->GetSceneObject());
    Step();
    EXPECT_EQ(LoadsOf(Tent), 1);
    EXPECT_TRUE(otherUser);
}

TEST_F(NestedContent, AScenesRootIsAdoptedAndTheRestUnloaded) {
    // Isle has a root tagged SceneRoot, which can be adopted. Rootless has no such tag, so its
    // holder ends without an instance and an error is logged.
    const auto isle =
        GameObjectExtensions::NestedPrefabComponent(*SceneObject::Create("A"), Weak("Assets/Scenes/Isle.scene"));
    const auto rootless =
        GameObjectExtensions::NestedPrefabComponent(*SceneObject::Create("B"), Weak("Assets/Scenes/Rootless.scene"));
    Step(6);

    EXPECT_EQ(isle->GetTransform().GetChild(0).Name(), "Isle (NestedPrefabInstance)");
    EXPECT_FALSE(Scene::Find("Isle") || FindObjectByName("Sun"));
    EXPECT_FALSE(rootless->Instance);
    ExpectError("Could not find additive loaded Scene-Object");
}

TEST_F(NestedContent, ASpawnerMakesItsAmountOfCopiesAtItsInterval) {
    const auto spawner = ContentManager::Instantiate<Transform>("Assets/Spawner.prefab");
    // The prefab sets no interval, so the default applies: nothing after 0.9 seconds, one copy
    // after 1.4, and still no more than Amount after 6.4.
    StepSeconds(0.9f);
    EXPECT_EQ(spawner->ChildCount(), 0);
    StepSeconds(0.5f);
    EXPECT_EQ(spawner->ChildCount(), 1);
    StepSeconds(5.0f);
    EXPECT_EQ(spawner->ChildCount(), 2);
    EXPECT_TRUE(spawner->GetChild(1).Find("Tent(Clone)"));
}

TEST_F(NestedContent, PreloadingStartsAtCreation) {
    ContentManager::Instantiate<SceneObject>("Assets/Preloader.prefab");
    // No frame has passed yet, so the load began during instantiation. The null entry in Assets
    // must not stop it.
    EXPECT_TRUE(ContentManager::IsBusy());
    EXPECT_EQ(LoadsOf(Hut), 1);
}

} // namespace
} // namespace Vantreel
