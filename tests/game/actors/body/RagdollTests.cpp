/*
 * Drives ragdolls through physics steps, from the fall to the moment they are put away. The first
 * test builds a corpse by hand out of a single body that is not a pelvis. The fixture after it
 * assembles a zombie from prefabs written out as text: a death skill in ragdoll mode, a body and
 * loose limbs. Its test kills the zombie and follows the ragdoll through rest, sinking and hiding,
 * and it counts the blood puddles in between, while the ragdoll lies still.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/ParticleSystem.h"
#include "framework/content/ContentManager.h"
#include "framework/content/NestedPrefab.h"
#include "framework/effects/AttachmentPointConfig.h"
#include "game/EngineLayers.h"
#include "game/actors/body/BloodPuddleManager.h"
#include "game/actors/body/Dismember.h"
#include "game/actors/body/DismemberedLimbEffectController.h"
#include "game/actors/body/Ragdoll.h"
#include "game/actors/zombie/Zombie.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/ai/AIConfig.h"
#include "game/skills/DeathSkillConfig.h"
#include "support/FightTest.h"
#include "support/TestContent.h"

#include <set>

namespace Vantreel {
namespace {

using RagdollTest = FrameworkTest;

// The corpse's root has no body of its own and the only Rigidbody sits on a spine bone, so whether
// the ragdoll has come to rest can only be judged from that one.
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

    // The chest starts at height 2, so a ragdoll that is already switched off after fifteen steps
    // was taken to be at rest too early.
    Step(15);
    EXPECT_TRUE(ragdoll->RagdollEnabled()) << "it still falls";
    ASSERT_TRUE(StepUntil([&] { return !ragdoll->RagdollEnabled(); }, 6.0f));
    // The floor is 0.2 thick around height 0, so its top is at 0.1. Half of the 0.4 box on top of
    // that puts the resting centre at 0.3.
    EXPECT_NEAR(chest->GetTransform().Position().y, 0.3f, 0.05f);
    EXPECT_TRUE(chest->GetComponent<Rigidbody>()->IsKinematic);
    // Coming to rest ends the physics only. The object stays active for a while, and is then
    // deactivated and moved far away.
    ASSERT_TRUE(StepUntil([&] { return !corpse->ActiveSelf(); }, 6.0f));
    EXPECT_EQ(corpse->GetTransform().Position(), Vector3(10000.0f, 0.0f, 10000.0f));
}

/// A zombie whose model has a ragdoll and loose limbs, on a floor in the arena.
class ZombieRemainsTest : public FightTest {
protected:
    ZombieRemainsTest() {
        OpenArena();
        const Ref<BoxCollider> floor = Make<BoxCollider>("Floor");
        floor->SetSize({30.0f, 0.2f, 30.0f});
        // Half of the thickness of 0.2 is taken off the height, so the top of the floor is level
        // with Centre.
        floor->GetTransform().SetPosition(Centre + Vector3::Down * 0.1f);
        floor->GetSceneObject().SetLayer(EngineLayers::RagdollCollision);
    }

    // Completes the zombie before activating it: the config, the body prefab and the limbs have to
    // be in place by then. The ten steps afterwards give the nested prefab time to appear, so that
    // callers can ask for the ragdoll at once.
    Ref<Zombie> SpawnZombie() {
        const auto death = NewSkill(SkillTag::DeathByPhysical);
        death->DeathConfig = NewAsset<DeathSkillConfig>();
        death->DeathConfig->Mode = EDeathMode::Ragdoll;
        death->DeathConfig->Dismember = EDismemberFlags::Head | EDismemberFlags::Arm | EDismemberFlags::Leg;
        const auto config = NewConfig<ZombieConfig>();
        config->AI = NewAsset<AIConfig>();
        config->PermanentSkills = {death};

        const auto cuts = NewAsset<AttachmentPointConfig>();
        // The five cuts share one position at height 1.2, so the limbs start from the same spot
        // whichever of them come off.
        for (const char* point : {"Cut_Head", "Cut_Arm_L", "Cut_Arm_R", "Cut_Leg_L", "Cut_Leg_R"}) {
            cuts->List.push_back({.Name = point, .Position = {0.0f, 1.2f, 0.0f}});
        }
        const auto zombie = Build<Zombie>(config);
        zombie->GetSceneObject().AddComponent<NestedPrefab>()->Prefab = Asset("Assets/Body.prefab");
        const auto limbs = zombie->GetSceneObject().AddComponent<Dismember>();
        limbs->AttachmentPoints = cuts;
        // One prefab serves for all five limbs, so counting its effect controllers counts limbs of
        // any kind.
        limbs->Head = limbs->ArmL = limbs->ArmR = limbs->LegL = limbs->LegR = Asset("Assets/Limb.prefab");
        Activate(*zombie);
        Step(10);
        return zombie;
    }

    static WeakAssetReference Asset(const std::string& path) {
        return WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(path));
    }

    /// The cells, of two metres, in which a puddle lies now; each once for every puddle in it.
    static std::multiset<std::pair<int, int>> PuddleCells() {
        // A multiset keeps duplicates, so two puddles in one cell show as a count of 2 instead of
        // merging into one entry.
        std::multiset<std::pair<int, int>> cells;
        const auto manager = BloodPuddleManager::BloodPuddleManagerInternal::Instance();
        for (const Ref<ParticleSystem> system : manager->GetComponentsInChildren<ParticleSystem>()) {
            for (const ParticleSystem::Particle& puddle : system->Particles()) {
                // Rounding down comes before the division: x = 5.7 becomes 5 and then cell 2,
                // which reaches from 4 up to, but not including, 6.
                cells.emplace(Math::FloorToInt(puddle.Position.x) / 2, Math::FloorToInt(puddle.Position.z) / 2);
            }
        }
        return cells;
    }

    // Members are initialised before the constructor's body runs, so these assets exist by the
    // time OpenArena is called. The limb's duration of 30 and the puddle's lifetime of 12 are
    // longer than the 10 seconds allowed for coming to rest, so the puddles have not expired when
    // they are counted.
    const TestContent Content{
        {"Assets/GameDesign/Global_Config.asset", R"({"$type": "GlobalConfig", "RagdollMultiplier": 1})"},
        {"Assets/GameDesign/Global_Feature_Toggle_Config.asset", R"({"$type": "GlobalFeatureToggleConfig"})"},
        {"Assets/GameDesign/ActorTypes/Zombie.asset", R"({"$type": "ActorTypeAsset"})"},
        {"Assets/Body.prefab", "{}"},
        {"Assets/Body_Ragdoll.prefab", R"({"Ragdoll": {"RagdollRoot": "."},
            "/Bip001 Pelvis": {"position": [0, 1, 0], "Rigidbody": {}, "BoxCollider": {"Size": [0.4, 0.4, 0.4]}}})"},
        {"Assets/Limb.prefab", R"({"EffectRoot": {"Duration": 30},
            "DismemberedLimbEffectController": {}, "Rigidbody": {}, "BoxCollider": {"Size": [0.2, 0.2, 0.2]}})"},
        {"Assets/Effects/BloodPuddles.prefab", R"({"$guid": "44c2e37a624794143947212e4d4801c3",
            "/Puddles": {"ParticleSystem": {"AutoStart": false, "MaxParticles": 60, "StartLifetime": 12}}})"},
    };
};

TEST_F(ZombieRemainsTest, AKilledZombiesRagdollRestsSinksAndHidesAndItsLimbsLeaveOnePuddleACell) {
    const Ref<Zombie> zombie = SpawnZombie();
    const Ref<Ragdoll> ragdoll = zombie->GetRagdoll();
    ASSERT_TRUE(ragdoll && zombie->GetComponent<Dismember>()->HasHead());

    Hit(zombie, 1000.0f, Spawn(NewConfig("Attacker"), Centre + Vector3::Left * 3.0f));
    // The ragdoll takes over from the zombie's own model: it is active as soon as Hit returns, and
    // the zombie itself is no longer visible.
    EXPECT_TRUE(ragdoll->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(zombie->IsVisible());
    // How many limbs come off is left open, but it takes at least two for their puddles to compete
    // for a cell.
    EXPECT_GE(FindObjectsOfType<DismemberedLimbEffectController>().size(), 2u);

    ASSERT_TRUE(StepUntil([&] { return !ragdoll->RagdollEnabled(); }, 10.0f)) << "it comes to rest";
    const std::multiset<std::pair<int, int>> cells = PuddleCells();
    EXPECT_FALSE(cells.empty()) << "the limbs have bled where they lie";
    for (const auto& cell : cells) {
        EXPECT_EQ(cells.count(cell), 1u) << "cell " << cell.first << ", " << cell.second;
    }

    // Measured once the physics is off, so any further drop is the sinking and not the tail of the
    // fall.
    const float rest = ragdoll->GetTransform().Position().y;
    StepSeconds(3.0f);
    EXPECT_LT(ragdoll->GetTransform().Position().y, rest - 0.1f) << "it sinks";
    ASSERT_TRUE(StepUntil([&] { return !ragdoll->GetSceneObject().ActiveSelf(); }, 3.0f)) << "and hides";
    EXPECT_EQ(ragdoll->GetTransform().Position(), Vector3(10000.0f, 0.0f, 10000.0f));
    // Putting the ragdoll away does not end the zombie's dying state.
    EXPECT_TRUE(zombie->IsDying());
}

} // namespace
} // namespace Vantreel
