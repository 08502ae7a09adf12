#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/body/Ragdoll.h"
#include "support/FrameworkTest.h"

namespace Vantreel {
namespace {

using RagdollTest = FrameworkTest;

TEST_F(RagdollTest, OneWithoutAPelvisIsWatchedAtItsFirstBodyAndStillHides) {
    Make<BoxCollider>("Floor")->SetSize({20.0f, 0.2f, 20.0f});
    const Ref<SceneObject> corpse = SceneObject::Create("Corpse");
    const Ref<SceneObject> chest = SceneObject::Create("Bip001 Spine1", corpse->GetTransform());
    chest->GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
    chest->AddComponent<Rigidbody>();
    chest->AddComponent<BoxCollider>()->SetSize(Vector3::One * 0.4f);
    const auto ragdoll = corpse->AddComponent<Ragdoll>();
    ragdoll->RagdollRoot = corpse->GetTransform();
    ragdoll->SetRagdollEnabled(true);

    Step(15);
    EXPECT_TRUE(ragdoll->RagdollEnabled()) << "it still falls";
    ASSERT_TRUE(StepUntil([&] { return !ragdoll->RagdollEnabled(); }, 6.0f));
    EXPECT_NEAR(chest->GetTransform().Position().y, 0.3f, 0.05f);
    EXPECT_TRUE(chest->GetComponent<Rigidbody>()->IsKinematic);
    ASSERT_TRUE(StepUntil([&] { return !corpse->ActiveSelf(); }, 6.0f));
    EXPECT_EQ(corpse->GetTransform().Position(), Vector3(10000.0f, 0.0f, 10000.0f));
}

} // namespace
} // namespace Vantreel
