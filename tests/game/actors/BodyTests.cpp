#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/ParticleSystem.h"
#include "game/actors/body/BloodPuddleManager.h"
#include "game/actors/body/Ragdoll.h"
#include "support/FrameworkTest.h"

namespace Vantreel {
namespace {

using BodyTest = FrameworkTest;

TEST_F(BodyTest, ARagdollComesToRestThenSinksAndHides) {
    Make<BoxCollider>("Floor")->SetSize({20.0f, 0.2f, 20.0f});
    const Ref<SceneObject> corpse = SceneObject::Create("Corpse");
    const Ref<SceneObject> pelvis = SceneObject::Create("Bip001 Pelvis", corpse->GetTransform());
    pelvis->GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    pelvis->AddComponent<Rigidbody>();
    pelvis->AddComponent<BoxCollider>()->SetSize(Vector3::One * 0.4f);
    const auto ragdoll = corpse->AddComponent<Ragdoll>();
    ragdoll->RagdollRoot = corpse->GetTransform();
    ragdoll->SetRagdollEnabled(true);

    Step(15);
    EXPECT_TRUE(ragdoll->RagdollEnabled()) << "it still falls";
    ASSERT_TRUE(StepUntil([&] { return !ragdoll->RagdollEnabled(); }, 6.0f));
    EXPECT_NEAR(pelvis->GetTransform().Position().y, 0.3f, 0.05f);
    EXPECT_TRUE(pelvis->GetComponent<Rigidbody>()->IsKinematic);

    const float rest = corpse->GetTransform().Position().y;
    StepSeconds(0.9f);
    EXPECT_EQ(corpse->GetTransform().Position().y, rest);
    StepSeconds(3.0f);
    EXPECT_LT(corpse->GetTransform().Position().y, rest - 0.1f);
    EXPECT_TRUE(corpse->ActiveSelf());
    StepSeconds(1.2f);
    EXPECT_FALSE(corpse->ActiveSelf());
    EXPECT_EQ(corpse->GetTransform().Position(), Vector3(10000.0f, 0.0f, 10000.0f));
}

TEST_F(BodyTest, APuddleLiesAloneInItsCellOfTwoMetresUntilItDriesUp) {
    const auto puddles = [] {
        int count = 0;
        for (const auto& system :
             BloodPuddleManager::BloodPuddleManagerInternal::Instance()->GetComponentsInChildren<ParticleSystem>()) {
            count += system->ParticleCount();
        }
        return count;
    };
    ASSERT_EQ(puddles(), 0);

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
    BloodPuddleManager::Emit({5.0f, 0.0f, 7.0f});
    EXPECT_EQ(puddles(), 1);
}

} // namespace
} // namespace Vantreel
