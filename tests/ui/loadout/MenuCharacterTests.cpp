/*
 * Loads heroes and weapons from a small set of JSON assets and checks what a load builds, what it
 * gives back and how it ends when something is wrong. A test fills in a LoadArgs handle, starts
 * the load or weapon change as a coroutine, and steps the frame loop until the handle reports
 * completion. The same handle then carries the results in Internal, where the tests read the
 * object, the busy count and the pending release. Inputs have to be set before the load starts,
 * and a release asked for during work is expected to wait for its end.
 */
#include "ui/loadout/MenuCharacter.h"

#include "engine/animation/Animator.h"
#include "engine/rendering/MeshRenderer.h"
#include "framework/content/ContentManager.h"
#include "framework/core/CoroutineManager.h"
#include "framework/util/MotionComponents.h"
#include "game/actors/ActorConfig.h"
#include "metagame/items/ItemLevelData.h"
#include "support/FrameworkTest.h"
#include "support/TestContent.h"
#include "ui/loadout/Render2TextureHelper.h"

namespace Vantreel {
namespace {

using Args = MenuCharacter::LoadArgs;

// Has to match the "layer" of Ada_Menu.prefab in the content below, since the layer checks compare
// a hero loaded without an override against this number.
constexpr int PreviewLayer = 23;

/// A hero of three parts with a menu skin, a menu controller and two hands, and weapons good and bad.
class MenuCharacterTest : public FrameworkTest {
protected:
    // The gaps are as deliberate as the entries. Ada and Axe have a _Menu twin, while Plain has
    // none; Bare_Menu has the component but no Models, and Red.mat is not a prefab. HandL and
    // HandR sit under Body, so a hero loaded without the body has no bones for its two attachment
    // points. Filling a gap changes which case a test reaches.
    const TestContent _Content{
        {"Assets/Heroes/Ada.prefab", R"({})"},
        {"Assets/Heroes/Ada_Menu.prefab", R"({"layer": 23, "MenuCharacter": {
            "Models": [{"FBX": "./Parts/Body.prefab"}, {"FBX": "./Parts/Hat.prefab"}, {"FBX": "./Parts/Cape.prefab"}],
            "_ActorConfig": "./AdaConfig.asset", "_AnimationController": "./AdaMenu.controller"}})"},
        {"Assets/Heroes/AdaConfig.asset", R"({"$type": "ActorConfig", "AttachmentPoints": {"List": [
            {"Name": "Weapon_Left", "BoneName": "HandL"}, {"Name": "Weapon_Right", "BoneName": "HandR"}]}})"},
        {"Assets/Heroes/AdaMenu.controller", R"({"$type": "AnimatorController", "Layers": [{"States": [
            {"Name": "Stand", "Loop": true}, {"Name": "HeroScreen_Loop", "Loop": true}, {"Name": "Wave"}]}]})"},
        {"Assets/Heroes/Parts/Body.prefab", R"({"position": [0, 0.5, 0], "scale": 2, "Animator": {},
            "MeshRenderer": {"Shape": "Cube", "Material": "./Materials/Hero_Skin_02C.mat"},
            "/HandL": {}, "/HandR": {}})"},
        {"Assets/Heroes/Parts/Hat.prefab", R"({"MeshRenderer": {"Shape": "Cone"}})"},
        {"Assets/Heroes/Parts/Cape.prefab", R"({})"},
        {"Assets/Heroes/Parts/Materials/Hero_Skin_02C.mat", R"({"$type": "Material", "Shader": "Lit"})"},
        {"Assets/Heroes/Parts/Materials/Hero_Skin_02_Menu.mat",
         R"({"$type": "Material", "Shader": "Lit", "Color": "#ff0000"})"},
        {"Assets/Weapons/Axe.prefab", R"({})"},
        {"Assets/Weapons/Axe_Menu.prefab", R"({"MenuCharacter": {"Models": [{"FBX": "./AxeModel.prefab"}]}})"},
        {"Assets/Weapons/AxeModel.prefab", R"({"MeshRenderer": {"Shape": "Cylinder"}})"},
        {"Assets/Weapons/Bare_Menu.prefab", R"({"MenuCharacter": {}})"},
        {"Assets/Weapons/Club_Menu.prefab", R"({"MenuCharacter": {"Models": [{"FBX": "./ClubModel.prefab"}]}})"},
        {"Assets/Weapons/ClubModel.prefab", R"({"MeshRenderer": {"Shape": "Cube"}})"},
        {"Assets/Weapons/Plain.prefab", R"({})"},
        {"Assets/Skins/Red.mat", R"({"$type": "Material", "Shader": "Lit"})"},
    };

    // The GUID comes from the path alone, so two calls with one path give equal references. The
    // tests rely on this when they compare the path in a handle with an expected asset.
    static WeakAssetReference Reference(std::string_view path) {
        return WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(path));
    }

    // Sets the character and nothing else. ModelIdx keeps its default, with which the load builds
    // each of the three parts; weapon, animation and layer are added by the test before it starts
    // the load.
    static Shared<Args> Hero(std::string_view path = "Assets/Heroes/Ada.prefab") {
        const auto args = MakeShared<Args>();
        args->CharacterPath = Reference(path);
        return args;
    }

    // Tests count on the routine's first stretch running inside this call: right after it, and
    // before any step, the handle is busy and its paths already name the menu variants.
    static Shared<SafeCoroutine> Run(Routine routine) {
        return CoroutineManager::StartSafeCoroutine(std::move(routine));
    }

    // ASSERT_TRUE returns from this helper alone, so the calling test runs on with the failure
    // recorded. It also needs the return type to stay void.
    static void LoadFully(const Shared<Args>& args) {
        Run(MenuCharacter::Load(args));
        ASSERT_TRUE(StepUntil([&] { return args->IsCompleted(); }));
    }

    // A part that was not built gives "-", which keeps the positions: loading just index 1 yields
    // "-", "Hat(Clone)", "-". Internal.Obj must be set, as it is dereferenced unchecked.
    static std::vector<std::string> PartNames(const Args& args) {
        std::vector<std::string> names;
        for (const MenuCharacter::ModelEntry& entry : args.Internal.Obj->Models) {
            names.push_back(entry.Obj ? entry.Obj->Name() : "-");
        }
        return names;
    }

    // Zero here is how the tests tell that a release gave an asset back. The path must be one the
    // content manager has an entry for.
    static int RefCountOf(std::string_view path) { return ContentManager::ToEntry(Reference(path))->RefCount; }
};

// Looks at one load at three moments: straight after the start, once the first part exists, and at
// completion. The order matters, because the early states are gone by the end.
TEST_F(MenuCharacterTest, AHeroLoadsItsMenuVariantPartsSkinAnimationAndWeaponAwayFromTheScene) {
    const auto args = Hero();
    // The plain prefab is given on purpose, so that the swap to Axe_Menu can be seen below.
    args->WeaponPath = Reference("Assets/Weapons/Axe.prefab");
    args->Animation = "HeroScreen_Loop";
    // Differs from the prefab's own layer 23, so a body on layer 0 at the end can only come from
    // the override.
    args->OverrideLayer = 0;
    Run(MenuCharacter::Load(args));
    EXPECT_FALSE(args->IsCompleted());
    EXPECT_EQ(args->CharacterPath, Reference("Assets/Heroes/Ada_Menu.prefab"));
    EXPECT_EQ(args->WeaponPath, Reference("Assets/Weapons/Axe_Menu.prefab"));

    // Stops midway, when the first part is there but the load is still going. The far-off position
    // is visible just in this window; at completion the character is back at the origin.
    ASSERT_TRUE(StepUntil([&] { return args->Internal.Obj && args->Internal.Obj->Models[0].Obj; }));
    const Ref<MenuCharacter> character = args->Internal.Obj;
    EXPECT_EQ(character->GetTransform().Position(), Vector3(1000000, 1000000, 1000000));
    ASSERT_TRUE(StepUntil([&] { return args->IsCompleted(); }));

    EXPECT_EQ(character->GetTransform().Position(), Vector3::Zero);
    EXPECT_THAT(PartNames(*args), testing::ElementsAre("Body(Clone)", "Hat(Clone)", "Cape(Clone)"));
    const Ref<SceneObject> body = character->Models[0].Obj;
    EXPECT_EQ(body->GetTransform().Parent(), &character->GetTransform());
    // Position and scale are those written in Body.prefab, so they must survive being parented to
    // the character.
    EXPECT_EQ(body->GetTransform().LocalPosition(), Vector3(0, 0.5f, 0));
    EXPECT_EQ(body->GetTransform().LocalScale(), Vector3(2, 2, 2));

    // Hero_Skin_02C has no colour in its asset, while Hero_Skin_02_Menu is #ff0000. Red therefore
    // proves that the replacement reached the renderer.
    const Ref<Material> skin = body->GetComponent<MeshRenderer>()->SharedMaterial();
    EXPECT_EQ(skin->MainColor(), Color::Red);
    EXPECT_EQ(character->Models[0].MaterialsAsyncOp.size(), 1u);
    EXPECT_EQ(character->Models[1].Materials.size(), 1u);

    const Ref<Animator> animator = args->GetAnimator();
    // Body.prefab has an Animator without a controller, so this one must have come from
    // _AnimationController in the menu variant.
    EXPECT_EQ(animator->Controller(), Reference("Assets/Heroes/AdaMenu.controller").Load<AnimatorController>());
    EXPECT_TRUE(animator->CurrentState().IsName("HeroScreen_Loop"));
    EXPECT_EQ(animator->UpdateMode, EAnimatorUpdateMode::Normal) << "The part's animator had no controller of its own";

    for (const Ref<SceneObject>& hand : {character->_WeaponL, character->_WeaponR}) {
        ASSERT_TRUE(hand);
        EXPECT_TRUE(hand->ActiveInHierarchy());
        EXPECT_EQ(hand->GetTransform().LocalPosition(), Vector3::Zero);
        EXPECT_TRUE(hand->GetComponent<MeshRenderer>());
    }
    // The parent bears the attachment point's Name from AdaConfig, not its BoneName HandL.
    EXPECT_EQ(character->_WeaponL->GetTransform().Parent()->GetSceneObject().Name(), "Weapon_Left");
    // The hands hold active objects of their own, while the object of the weapon entry stays
    // switched off.
    EXPECT_FALSE(character->_WeaponEntry->Obj->ActiveSelf());
    EXPECT_EQ(body->Layer(), 0) << "The override layer holds at the end";
}

// Index 1 picks the hat; index 7 lies past the three models, so no part is built. In both cases
// the weapon and the layer must still be handled.
TEST_F(MenuCharacterTest, OneModelIndexLoadsOnlyThatPartAndTheRestOfTheSteps) {
    for (const auto& [index, parts] :
         std::vector<std::pair<int, std::vector<std::string>>>{{1, {"-", "Hat(Clone)", "-"}}, {7, {"-", "-", "-"}}}) {
        const auto args = Hero();
        args->ModelIdx = index;
        args->WeaponPath = Reference("Assets/Weapons/Axe.prefab");
        LoadFully(args);
        if (index != 0) {
            // Without the body the hands are missing too.
            ExpectError("Could not find bone", 2);
        }
        EXPECT_EQ(PartNames(*args), parts) << index;
        EXPECT_TRUE(args->Internal.Obj->_WeaponR) << index;
        // The animator sits on the body, which neither case loads, so a missing one is accepted;
        // one that exists must have a controller.
        EXPECT_TRUE(args->GetAnimator() == nullptr || args->GetAnimator()->Controller()) << index;
        EXPECT_EQ(args->Internal.Obj->GetSceneObject().Layer(), PreviewLayer);
        // With index 7 there is no hat, and PreviewLayer stands in for its layer so that the
        // comparison holds.
        EXPECT_EQ(args->Internal.Obj->Models[1].Obj ? args->Internal.Obj->Models[1].Obj->Layer() : PreviewLayer,
                  PreviewLayer);
        args->Destroy();
    }
}

// The name decides the result. "Hero_Skin_02C (Instance)" loses its suffix and the letter C, gains
// "_Menu", and is found in the Materials folder beside the part's prefab. "Hero_Skin_03C" leads to
// no existing asset and gives an empty string, as does a null material.
TEST_F(MenuCharacterTest, AMaterialIsReplacedByItsMenuVariantWithoutItsColourLetter) {
    const Ref<Material> material = Reference("Assets/Heroes/Parts/Materials/Hero_Skin_02C.mat").Load<Material>();
    material->SetName("Hero_Skin_02C (Instance)");
    EXPECT_EQ(MenuCharacter::FindMaterialReplacement(Reference("Assets/Heroes/Parts/Body.prefab"), material),
              "Assets/Heroes/Parts/Materials/Hero_Skin_02_Menu.mat");
    EXPECT_EQ(MenuCharacter::FindMaterialReplacement(Reference("Assets/Heroes/Parts/Body.prefab"), nullptr), "");
    material->SetName("Hero_Skin_03C");
    EXPECT_EQ(MenuCharacter::FindMaterialReplacement(Reference("Assets/Heroes/Parts/Body.prefab"), material), "");
    // Without a _Menu twin the reference comes back unchanged, so callers can use the result
    // either way.
    EXPECT_EQ(MenuCharacter::TryGetMenuAssetReference(Reference("Assets/Weapons/Plain.prefab")),
              Reference("Assets/Weapons/Plain.prefab"));
}

// Ada.prefab is empty and its config is found through Ada_Menu. Axe has a menu variant without a
// config and Plain has no variant, so both must give null.
TEST_F(MenuCharacterTest, AnItemWithoutConfigTakesTheConfigThatItsMenuVariantCarries) {
    const struct {
        const char* Prefab;
        const char* Config;
    } cases[] = {
        {"Assets/Heroes/Ada.prefab", "Assets/Heroes/AdaConfig.asset"},
        {"Assets/Weapons/Axe.prefab", nullptr},
        {"Assets/Weapons/Plain.prefab", nullptr},
    };
    for (const auto& [prefab, config] : cases) {
        SCOPED_TRACE(prefab);
        ItemLevelData data;
        data.CustomItemPrefab = Reference(prefab);
        const Ref<ConfigWithVerticalProgression> expected =
            config ? Reference(config).Load<ConfigWithVerticalProgression>() : nullptr;
        // Guards the table itself: a config that failed to load would make the expected value
        // null, and the comparison below could then pass for the wrong reason.
        ASSERT_EQ(config != nullptr, expected != nullptr);
        EXPECT_EQ(data.GetVerticalProgressionConfig(), expected);
    }
}

// Each case fails for a different reason, yet must end completed, with no object and no operation
// left. Destroy follows directly on the start, and the handlers must run exactly once.
TEST_F(MenuCharacterTest, ALoadWithNothingToShowEndsCompletedAndCanBeReleased) {
    struct Case {
        const char* Name;
        WeakAssetReference Character;
        const char* Error;
    };
    // A null Error means that the case looks for no message.
    const Case cases[] = {
        {"no reference", {}, "CharacterPath invalid!"},
        {"unknown asset", WeakAssetReference::CreateFromGUID("0123456789abcdef0123456789abcdef"), nullptr},
        {"not a template", Reference("Assets/Skins/Red.mat"), "must be a Prefab"},
        {"no menu character", Reference("Assets/Weapons/Plain.prefab"), "Missing 'MenuCharacter' Component"},
    };
    for (const Case& test : cases) {
        const auto args = MakeShared<Args>();
        args->CharacterPath = test.Character;
        int unloads = 0;
        // Counting, rather than setting a flag, would also reveal a release carried out twice,
        // once by Destroy and again at the load's end.
        args->Internal.UnloadCB += [&unloads](const Shared<Args>&) { ++unloads; };
        Run(MenuCharacter::Load(args));
        args->Destroy();
        EXPECT_TRUE(StepUntil([&] { return args->IsCompleted(); }, 1)) << test.Name;
        EXPECT_FALSE(args->Internal.Obj) << test.Name;
        if (test.Error) {
            ExpectError(test.Error);
        }
        EXPECT_EQ(unloads, 1) << test.Name << ": the release that waited for the end runs its handlers";
        EXPECT_FALSE(args->Internal.AsyncOp) << test.Name;
    }
}

// Covers both kinds of work that can hold a release back: first a whole load, then a weapon change
// on a hero that had already finished loading.
TEST_F(MenuCharacterTest, AReleaseDuringALoadOrAWeaponChangeWaitsForItsEndAndFreesEverything) {
    const auto args = Hero();
    // Notes the busy count at the moment the handlers run. The single 0 expected later says two
    // things: they ran once, and the work was no longer counted by then.
    std::vector<int> busyAtUnload;
    args->Internal.UnloadCB +=
        [&busyAtUnload, &args](const Shared<Args>&) { busyAtUnload.push_back(args->Internal.Busy); };
    Run(MenuCharacter::Load(args));
    args->Destroy();
    EXPECT_TRUE(args->Internal.ShouldBeDestroyed);
    EXPECT_TRUE(busyAtUnload.empty());
    ASSERT_TRUE(StepUntil([&] { return args->IsCompleted(); }));
    EXPECT_THAT(busyAtUnload, testing::ElementsAre(0));
    EXPECT_FALSE(args->Internal.Obj);
    // One more step passes before the counts are read, so the release need not free its assets
    // within the step that completes the load.
    Step();
    EXPECT_EQ(RefCountOf("Assets/Heroes/Ada_Menu.prefab"), 0);
    EXPECT_EQ(RefCountOf("Assets/Heroes/Parts/Body.prefab"), 0);
    EXPECT_EQ(RefCountOf("Assets/Heroes/Parts/Materials/Hero_Skin_02_Menu.mat"), 0);

    const auto armed = Hero();
    LoadFully(armed);
    // Kept apart from the handle, whose Obj is cleared by the release; this reference turns false
    // once the character itself is destroyed.
    const Ref<MenuCharacter> character = armed->Internal.Obj;
    Run(armed->EquipWeapon(Reference("Assets/Weapons/Axe.prefab")));
    // A weapon change makes a finished handle busy again, which is why the Destroy below has to
    // wait and the character is still alive after it.
    EXPECT_FALSE(armed->IsCompleted());
    armed->Destroy();
    EXPECT_TRUE(character);
    ASSERT_TRUE(StepUntil([&] { return armed->IsCompleted(); }));
    EXPECT_FALSE(armed->Internal.Obj) << "the weapon's end carries out the release";
    Step();
    EXPECT_FALSE(character);
    EXPECT_EQ(RefCountOf("Assets/Weapons/AxeModel.prefab"), 0);
}

// The load runs on a scene object here, so destroying that object cuts it off before its last
// step. It must still count as completed, or the release waiting in DestroyAfterLoading would
// never go ahead.
TEST_F(MenuCharacterTest, ALoadStoppedWithItsObjectEndsCompleted) {
    const auto args = Hero();
    // RotateObject serves merely as a component to start the routine on.
    const Ref<RotateObject> runner = Make<RotateObject>("Runner");
    runner->StartRoutine(MenuCharacter::Load(args));
    Run(Render2TextureHelper::DestroyAfterLoading(args));
    Step();
    EXPECT_FALSE(args->IsCompleted());
    Destroy(runner->GetSceneObject());
    Step();
    EXPECT_TRUE(args->IsCompleted());
    Step();
    EXPECT_FALSE(args->Internal.AsyncOp) << "the waiting release went ahead";
}

TEST_F(MenuCharacterTest, WeaponsChangeAndBadWeaponsLeaveTheHandsEmpty) {
    const auto args = Hero();
    args->WeaponPath = Reference("Assets/Weapons/Axe.prefab");
    LoadFully(args);
    const Ref<MenuCharacter> character = args->Internal.Obj;
    ASSERT_TRUE(character->_WeaponR);

    // An empty reference disarms the hero. The step after it lets the old weapons go before the
    // hands are checked.
    Run(args->EquipWeapon({}));
    Step();
    EXPECT_FALSE(character->_WeaponL);
    EXPECT_FALSE(character->_WeaponR);
    EXPECT_TRUE(args->IsCompleted());

    // The second change starts while the first is still loading. The club must win whichever
    // finishes first, and the count of 0 for AxeModel shows that the overtaken load let go of its
    // asset.
    Run(args->EquipWeapon(Reference("Assets/Weapons/Axe_Menu.prefab")));
    Run(args->EquipWeapon(Reference("Assets/Weapons/Club_Menu.prefab")));
    ASSERT_TRUE(StepUntil([&] { return args->IsCompleted(); }));
    Step();
    ASSERT_TRUE(character->_WeaponR);
    EXPECT_THAT(character->_WeaponR->Name(), testing::StartsWith("ClubModel")) << "the later of two quick changes";
    EXPECT_EQ(RefCountOf("Assets/Weapons/AxeModel.prefab"), 0);

    // The club is still in the hands when the first bad weapon arrives, so that case also shows
    // that a failed change removes the old weapon instead of keeping it.
    for (const auto& [path, error] : std::vector<std::pair<std::string, std::string>>{
             {"Assets/Weapons/Bare_Menu.prefab", "Missing 'Models' in Prefab"},
             {"Assets/Weapons/Plain.prefab", "Missing 'MenuCharacter' Component"},
             {"Assets/Skins/Red.mat", "must be a Prefab"}}) {
        Run(args->EquipWeapon(Reference(path)));
        ASSERT_TRUE(StepUntil([&] { return args->IsCompleted(); })) << path;
        ExpectError(error);
        EXPECT_FALSE(character->_WeaponL) << path;
        EXPECT_FALSE(character->_WeaponR) << path;
    }
}

// A handle that was never loaded has no animator: reading a parameter gives -1, and Play does not
// even record the name, so Animation stays empty.
TEST_F(MenuCharacterTest, AnUnloadedHandleIsCompletedAndItsAnimatorCallsDoNothing) {
    Args args;
    EXPECT_TRUE(args.IsCompleted());
    args.Play("Wave", 0, false);
    args.SetAnimatorParam("Hero", 2.0f);
    args.SetAnimatorParam("Pose");
    EXPECT_EQ(args.GetAnimatorParam(NameHash("Hero"), 0), -1);
    EXPECT_FALSE(args.GetAnimator());
    EXPECT_TRUE(HashString::IsNullOrEmpty(args.Animation));

    const auto loaded = Hero();
    LoadFully(loaded);
    // Play records a name just when the controller has such a state. "Wave" is in
    // AdaMenu.controller and "NoSuchState" is not, so the failed call leaves "Wave" in place.
    loaded->Play("Wave", 0, false);
    EXPECT_EQ(loaded->Animation, HashString("Wave"));
    loaded->Play("NoSuchState", 0, false);
    EXPECT_EQ(loaded->Animation, HashString("Wave"));
    // The controller asset declares no parameter called Variation, yet the value set must be read
    // back.
    loaded->SetAnimatorParam(NameHash("Variation"), 2);
    EXPECT_EQ(loaded->GetAnimatorParam(NameHash("Variation"), 0), 2);
    loaded->Destroy();
}

} // namespace
} // namespace Vantreel
