/*
 * Checks what becomes of a character's body outside a fight: how a ragdoll settles and disappears,
 * how replacement meshes are fitted to a skeleton, and where blood puddles may lie. The tests need
 * no arena; they build scene objects by hand or load small prefabs written as text. Time matters
 * for the ragdoll and the puddles, which are stepped through their stages, while the fitting of
 * meshes is complete as soon as the character is instantiated.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "framework/content/ContentManager.h"
#include "game/actors/body/BloodPuddleManager.h"
#include "game/actors/body/CharacterVariation.h"
#include "game/actors/body/Ragdoll.h"
#include "support/FrameworkTest.h"
#include "support/TestContent.h"

namespace Vantreel {
namespace {

using BodyTest = FrameworkTest;
using testing::ElementsAre;

TEST_F(BodyTest, ARagdollComesToRestThenSinksAndHides) {
    Make<BoxCollider>("Floor")->SetSize({20.0f, 0.2f, 20.0f});
    const Ref<SceneObject> corpse = SceneObject::Create("Corpse");
    const Ref<SceneObject> pelvis = SceneObject::Create("Bip001 Pelvis", corpse->GetTransform());
    pelvis->GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    pelvis->AddComponent<Rigidbody>();
    pelvis->AddComponent<BoxCollider>()->SetSize(Vector3::One * 0.4f);
    const auto ragdoll = corpse->AddComponent<Ragdoll>();
    ragdoll->RagdollRoot = corpse->GetTransform();
    // The root is assigned first, since enabling works on the bodies below it.
    ragdoll->SetRagdollEnabled(true);

    Step(15);
    EXPECT_TRUE(ragdoll->RagdollEnabled()) << "it still falls";
    ASSERT_TRUE(StepUntil([&] { return !ragdoll->RagdollEnabled(); }, 6.0f));
    // The floor is 0.2 thick around the origin, so its top is at 0.1. The box of 0.4 rests with
    // its centre 0.2 above that, which gives 0.3.
    EXPECT_NEAR(pelvis->GetTransform().Position().y, 0.3f, 0.05f);
    // Physics has let go of the body, so the later sinking comes from moving the corpse's root,
    // which carries the pelvis along.
    EXPECT_TRUE(pelvis->GetComponent<Rigidbody>()->IsKinematic);

    const float rest = corpse->GetTransform().Position().y;
    // Counted from the moment of rest, the corpse lies still at 0.9 seconds, has sunk but is still
    // active at 3.9, and is switched off and parked far away at 5.1.
    StepSeconds(0.9f);
    EXPECT_EQ(corpse->GetTransform().Position().y, rest);
    StepSeconds(3.0f);
    EXPECT_LT(corpse->GetTransform().Position().y, rest - 0.1f);
    EXPECT_TRUE(corpse->ActiveSelf());
    StepSeconds(1.2f);
    EXPECT_FALSE(corpse->ActiveSelf());
    EXPECT_EQ(corpse->GetTransform().Position(), Vector3(10000.0f, 0.0f, 10000.0f));
}

TEST_F(BodyTest, AVariantIsBoundToTheCharactersOwnBonesUnlessItNeedsOneThatTheSkeletonLacks) {
    // The helmet keeps its head bone directly under the root at height 1.6, while the walker
    // reaches the same height through the spine, 1 + 0.6. Bones must therefore be matched by name
    // and not by path. The horned torso needs a bone that the walker does not have, and a
    // probability of 100 makes both choices certain.
    const TestContent content({
        {"Assets/Body/Walker.prefab", R"({
            "CharacterVariation": {"BodyConfig": "Assets/Body/Body.asset"},
            "/Bip001": {"/Bip001 Spine1": {"position": [0, 1, 0], "/Bip001 Head": {"position": [0, 0.6, 0]}}},
            "/Walker_Head": {"SkinnedMeshRenderer": {"Bones": ["~/Bip001 Head"],
                "Parts": [{"Bone": 0, "Shape": "Cube", "Size": [0.3, 0.3, 0.3], "Color": "#8fb06a"}]}},
            "/Walker_Torso": {"SkinnedMeshRenderer": {"Bones": ["~/Bip001 Spine1"],
                "Parts": [{"Bone": 0, "Shape": "Cube", "Size": [0.5, 0.6, 0.3], "Color": "#7a5c40"}]}}})"},
        {"Assets/Body/Helmet.prefab", R"({
            "/Bip001": {"/Bip001 Head": {"position": [0, 1.6, 0]}},
            "/Helmet_Head": {"position": [0, 0.1, 0], "SkinnedMeshRenderer": {"Bones": ["~/Bip001 Head"],
                "Parts": [{"Bone": 0, "Shape": "Sphere", "Size": [0.4, 0.4, 0.4], "Color": "#888888"}]}}})"},
        {"Assets/Body/Horned.prefab", R"({
            "/Bip001": {"/Bip001 Spine1": {"position": [0, 1, 0], "/Bip001 Horn": {"position": [0, 0.9, 0]}}},
            "/Horned_Torso": {"SkinnedMeshRenderer": {"Bones": ["~/Bip001 Spine1", "~/Bip001 Horn"], "Parts": [
                {"Bone": 0, "Shape": "Cube", "Size": [0.5, 0.6, 0.3]},
                {"Bone": 1, "Shape": "Cube", "Size": [0.1, 0.3, 0.1]}]}}})"},
        {"Assets/Body/Parts.assets", R"({"$defaults": {"$type": "BodyPartConfig"},
            "Heads.asset": {"Variations": [{"Model": "Assets/Body/Helmet.prefab", "Probability": 100}]},
            "Torsos.asset": {"Variations": [{"Model": "Assets/Body/Horned.prefab", "Probability": 100}]}})"},
        {"Assets/Body/Body.asset",
         R"({"$type": "BodyConfig", "Head": "Assets/Body/Heads.asset", "Torso": "Assets/Body/Torsos.asset"})"},
    });
    const auto rendererOf = [](const Ref<SceneObject>& model, std::string_view slot) {
        return model->GetTransform().Find(slot)->GetComponent<SkinnedMeshRenderer>();
    };
    const Ref<SceneObject> helmet = ContentManager::Load<SceneObject>("Assets/Body/Helmet.prefab");
    const Ref<SceneObject> authored = ContentManager::Load<SceneObject>("Assets/Body/Walker.prefab");

    const Ref<SceneObject> walker = Instantiate(authored);
    const Ref<Transform> skeleton = walker->GetTransform().Find("Bip001");

    const Ref<SkinnedMeshRenderer> head = rendererOf(walker, "Walker_Head");
    const Ref<SkinnedMeshRenderer> variant = rendererOf(helmet, "Helmet_Head");
    // The renderer must point at the bone in this walker's own skeleton. A bone of the helmet
    // prefab would leave the head behind when the character moves.
    EXPECT_THAT(head->Bones, ElementsAre(skeleton->Find("Bip001 Spine1/Bip001 Head")));
    EXPECT_NE(head->SharedMesh(), variant->SharedMesh()) << "the character owns its copy";
    EXPECT_EQ(head->SharedMesh()->Vertices(), variant->SharedMesh()->Vertices());
    EXPECT_EQ(head->SharedMesh()->BindPoses, variant->SharedMesh()->BindPoses);
    // The offset of 0.1 comes from the helmet's slot, since the walker's head has none.
    EXPECT_EQ(head->GetTransform().LocalPosition(), Vector3(0, 0.1f, 0));

    // The horn has no bone to hang on, so the torso keeps its own mesh.
    ExpectError("CharacterVariation: Bone '#Bip001 Horn#' not found in skeleton of '#Walker_Torso#'.");
    // The failure concerns the torso alone: the head has already taken its variant, and the torso
    // keeps both the bones and the vertices that were authored for it.
    const Ref<SkinnedMeshRenderer> torso = rendererOf(walker, "Walker_Torso");
    EXPECT_THAT(torso->Bones, ElementsAre(skeleton->Find("Bip001 Spine1")));
    EXPECT_EQ(torso->SharedMesh()->Vertices(), rendererOf(authored, "Walker_Torso")->SharedMesh()->Vertices());
}

TEST_F(BodyTest, APuddleLiesAloneInItsCellOfTwoMetresUntilItDriesUp) {
    // Each puddle is one particle, so the sum over the manager's particle systems is the number of
    // puddles, whichever system drew them.
    const auto puddles = [] {
        int count = 0;
        for (const auto& system :
             BloodPuddleManager::BloodPuddleManagerInternal::Instance()->GetComponentsInChildren<ParticleSystem>()) {
            count += system->ParticleCount();
        }
        return count;
    };
    ASSERT_EQ(puddles(), 0);

    // Dividing by 2 and rounding down gives the cell: (4.2, 6.1) and (5.9, 7.9) both fall into (2,
    // 3), so the second adds nothing. In contrast (6.1, 6.1) belongs to (3, 3) and (4.2, 8.1) to
    // (2, 4), close as they are.
    BloodPuddleManager::Emit({4.2f, 0.0f, 6.1f});
    BloodPuddleManager::Emit({5.9f, 0.0f, 7.9f}, Vector3::Forward);
    EXPECT_EQ(puddles(), 1);
    BloodPuddleManager::Emit({6.1f, 0.0f, 6.1f});
    BloodPuddleManager::Emit({4.2f, 0.0f, 8.1f});
    EXPECT_EQ(puddles(), 3);
    BloodPuddleManager::Emit(Vector3::Zero);
    EXPECT_EQ(puddles(), 3) << "the origin is where nothing was found";

    StepSeconds(12.5f, 0.25f);
    EXPECT_EQ(puddles(), 0);
    // This point lies in cell (2, 3) again. A puddle that has dried up must give its cell free, or
    // the place would stay bare from then on.
    BloodPuddleManager::Emit({5.0f, 0.0f, 7.0f});
    EXPECT_EQ(puddles(), 1);
}

} // namespace
} // namespace Vantreel
