/*
 * Follows traps from their search for a target through firing and recharging to coma and death,
 * and checks the mechanic beside them and the feedback while they are placed. Most traps are
 * authored from text with a single permanent skill, and firing means that this skill is active.
 * Tests that care about timing keep the zombie out of reach for some frames and then move it in,
 * so the frame of discovery is known. Others use the sample prefabs with the designs they come
 * with.
 */
#include "game/building/Trap.h"

#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "framework/content/ContentManager.h"
#include "framework/content/NestedPrefab.h"
#include "framework/effects/AttachmentPoint.h"
#include "framework/effects/EffectRoot.h"
#include "game/EngineLayers.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/BuffCategoryConfig.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillEffectUtil.h"
#include "support/MathMatchers.h"
#include "support/SkillTest.h"
#include "support/TestLevel.h"
#include "ui/hud/WorldHealthBar.h"

namespace Vantreel {
namespace {

using Layer = LevelInstance::Layer;
using testing::ElementsAre;

/// Traps whose trigger finds zombies within 4 m, and whose skill channels for a second and then recharges for one.
class TrapTest : public SkillTest {
protected:
    // Both insertions continue an object that already has entries, so each must begin with a
    // comma: SkillFields goes into the skill, `fields` into the trap's design. The doubled braces
    // are Format's way of writing single ones. A field may be repeated to override the one given
    // here, as the dying trap does with "Revives".
    Ref<Trap> MakeTrap(std::string_view fields = {}, Vector3 position = Centre) {
        const auto config = Author<TrapConfig>(Format(
            R"("Type": "Assets/GameDesign/ActorTypes/Trap.asset", "Revives": -1, "Movement": {{}},
               "Trigger": {{"Input": "Sphere", "Radius": 4, "Filter": ["Assets/GameDesign/ActorTypes/Zombie.asset"]}},
               "PermanentSkills": [{{"Range": 4, "ChannelDuration": 1, "RechargeDuration": 1 {0}}}] {1})",
            SkillFields, fields));
        return Spawn<Trap>(config, position);
    }

    static bool IsFiring(const Trap& trap) { return trap.GetAnySkill()->IsActive(); }

    /// In the frames that follow, for each trap, the first frame in which it fires.
    static std::vector<int> FirstFiringFrames(const std::vector<Ref<Trap>>& traps, int frames) {
        // -1 marks a trap that has not fired, and it stays for one that does not fire within the
        // given frames. Once set, a frame number is not overwritten by later firing.
        std::vector<int> firstFrames(traps.size(), -1);
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            for (std::size_t trap = 0; trap < traps.size(); ++trap) {
                if (firstFrames[trap] < 0 && IsFiring(*traps[trap])) {
                    firstFrames[trap] = frame;
                }
            }
        }
        return firstFrames;
    }

    // Read when MakeTrap is called, so a test has to set it first.
    std::string SkillFields;
    // An offset from the centre, some 14 m away diagonally and well beyond the trigger's 4 m.
    const Vector3 OutOfReach{10, 0, 10};
};

TEST_F(TrapTest, TrapsSearchOnStaggeredFrames) {
    std::vector<Ref<Trap>> traps;
    for (int trap = 0; trap < 5; ++trap) {
        traps.push_back(MakeTrap({}, Centre + Vector3(trap, 0, 0)));
    }
    const Ref<Actor> zombie = Dummy(OutOfReach);
    Step(3);
    ASSERT_TRUE(std::ranges::none_of(traps, [](const Ref<Trap>& trap) { return IsFiring(*trap); }));

    // The traps stand at x = 0 to 4, so the farthest is about 2.2 m from this spot. All five have
    // the zombie in reach at the same moment, and what differs is only when each one looks.
    zombie->SetPosition(Centre + Vector3(2, 0, 1));
    const std::vector<int> frames = FirstFiringFrames(traps, 8);
    // The phase is taken from the first trap, as it depends on the frames already passed. If it
    // fires in frame 1, the expected frames are 1, 0, 3, 2, 1; if in frame 0, they are 0, 3, 2, 1,
    // 0.
    const int first = frames[0];
    // The first four take turns in consecutive frames; the fifth shares the first one's.
    EXPECT_THAT(frames, ElementsAre(first, (first + 3) % 4, (first + 2) % 4, (first + 1) % 4, first));
}

TEST_F(TrapTest, ACycleBelowOneMakesATrapLookInEveryFrame) {
    const Ref<Trap> trap = MakeTrap();
    trap->FrameCycle = 0;
    const Ref<Actor> zombie = Dummy(OutOfReach);
    Step(3);
    zombie->SetPosition(Centre + Vector3(1, 0, 0));
    // A single frame has to be enough here, whereas a trap on a longer cycle could miss it.
    EXPECT_THAT(FirstFiringFrames({trap}, 1), ElementsAre(0));
}

TEST_F(TrapTest, AnAreaTrapFiresAtItselfAndStopsWhenNobodyIsLeft) {
    SkillFields = R"(, "ChannelInterrupts": "AIAndInput")";
    const Ref<Trap> trap = MakeTrap();
    const Ref<Actor> zombie = Dummy({1, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return IsFiring(*trap); }));
    EXPECT_EQ(trap->GetAnySkill()->AimTarget(), trap);

    zombie->SetPosition(Centre + OutOfReach);
    // The channel lasts a full second, so an end within 0.2 s after the zombie has left comes from
    // the interrupt when it falls early in the channel.
    EXPECT_TRUE(StepUntil([&] { return !IsFiring(*trap); }, 0.2f)) << "interrupted on the next tick";
}

TEST_F(TrapTest, ATurretKeepsItsTargetAndFiresOnlyWhenTurnedToIt) {
    SkillFields = R"(, "TurnToTarget": true)";
    const Ref<Trap> turret = MakeTrap(R"(, "KeepTarget": true,
                    "AttachmentPoints": {"List": [{"Name": "TurningTrapPart", "BoneName": "Bip001"}]})");
    const Ref<Actor> first = Dummy({3, 0, 0});
    // The attachment point hangs below the bone that turns, so its parent's forward is the
    // direction in which the turret faces.
    const Transform& part = *turret->FindAttachmentPoint("TurningTrapPart")->GetTransform().Parent();

    Step(4);
    EXPECT_FALSE(IsFiring(*turret)) << "still turning";
    ASSERT_TRUE(StepUntil([&] { return IsFiring(*turret); }));
    // A dot product above 0.97 allows about 14 degrees between the two directions.
    EXPECT_GT(Vector3::Dot(part.Forward(), Vector3::Right), 0.97f);
    EXPECT_EQ(turret->GetAnySkill()->AimTarget(), first);

    // Closer than the first zombie, 1 m against 3 m, and at a right angle to it, so a change of
    // target would show in the part's rotation as well.
    const Ref<Actor> nearer = Dummy({0, 0, 1});
    ASSERT_TRUE(StepUntil([&] { return turret->GetAnySkill()->IsRecharging(); }));
    const Quaternion whileRecharging = part.Rotation();
    ASSERT_TRUE(StepUntil([&] { return IsFiring(*turret); }));
    EXPECT_EQ(part.Rotation(), whileRecharging) << "it does not turn while it recharges";
    EXPECT_EQ(turret->GetAnySkill()->AimTarget(), first);

    // The turret lets go of its kept target once that is dead. The longer wait leaves time for the
    // recharge and a quarter turn.
    Hit(first, 1000);
    ASSERT_TRUE(StepUntil([&] { return turret->GetAnySkill()->AimTarget() == nearer; }, 5.0f));
    EXPECT_GT(Vector3::Dot(part.Forward(), Vector3::Forward), 0.97f);
}

TEST_F(TrapTest, ATrapInComaStaysSilentUntilHealedToFull) {
    const Ref<Trap> trap = MakeTrap();
    Dummy({1, 0, 0});
    // With "Revives" at -1 this hit puts the trap into coma, while the same hit with 0 revives
    // makes it die in the next test.
    Hit(trap, 100);
    ASSERT_TRUE(trap->IsComa());
    EXPECT_FALSE(trap->IsTrapActive);
    StepSeconds(0.5f);
    EXPECT_FALSE(IsFiring(*trap));

    // One point short of full health, which must not be enough to wake the trap.
    trap->Heal(99);
    StepSeconds(0.5f);
    EXPECT_FALSE(trap->IsTrapActive);
    EXPECT_FALSE(IsFiring(*trap));

    trap->Heal(1);
    EXPECT_TRUE(trap->IsTrapActive);
    EXPECT_TRUE(StepUntil([&] { return IsFiring(*trap); }, 0.2f));
}

TEST_F(TrapTest, ADyingTrapFreesItsCells) {
    OpenArena();
    const Ref<Trap> trap = MakeTrap(R"(, "Revives": 0)");
    const Ref<Blocker> blocker = trap->GetSceneObject().AddComponent<Blocker>();
    blocker->CreateConfig();
    blocker->Config->SetBlocker(1, 1, true);
    // The pivot is the one blocked cell of the footprint, so the cell blocked in the level is the
    // one on which the trap stands.
    blocker->Config->PivotCellX = blocker->Config->PivotCellZ = 1;
    blocker->UpdatePlacedBlocker();
    // Without this the check after the hit would also pass if the cell had never been blocked.
    ASSERT_TRUE(LevelInstance::Instance()->IsBlocked(Centre, Layer::Default));

    Hit(trap, 100);
    EXPECT_FALSE(LevelInstance::Instance()->IsBlocked(Centre, Layer::Default));
    EXPECT_FALSE(trap->IsSpawned());
}

TEST_F(TrapTest, TheMechanicStandsOnTheFirstFreeCellBesideTheTrapAndFacesIt) {
    OpenArena();
    const Ref<Trap> trap = MakeTrap();
    trap->UpdateMechanic();
    ASSERT_TRUE(trap->Mechanic);
    const Transform& mechanic = trap->Mechanic->GetTransform();
    // The neighbouring cell's centre is 3 away, but the mechanic stands at 2, closer to the trap.
    EXPECT_THAT(mechanic.Position(), IsAt(Centre.x, 0, Centre.z + 2));
    EXPECT_THAT(mechanic.Forward(), IsAt(0, 0, -1));
    Step();
    EXPECT_TRUE(trap->GetComponentInChildren<EffectRoot>()) << "the upgrade's effect plays on the trap";

    // Seven of the eight neighbouring cells are filled, which leaves the corner at (-3, -3). The
    // mechanic moves there, 2 towards each side, and looks back along the diagonal.
    for (const Vector3 side : {Vector3(0, 0, 3), Vector3(0, 0, -3), Vector3(3, 0, 0), Vector3(-3, 0, 0),
                               Vector3(3, 0, 3), Vector3(3, 0, -3), Vector3(-3, 0, 3)}) {
        TestLevel::PlaceObstacle(Centre + side);
    }
    Step();
    EXPECT_THAT(mechanic.Position(), IsAt(Centre.x - 2, 0, Centre.z - 2)) << "it follows by itself";
    EXPECT_THAT(mechanic.Forward(), IsWithin(1e-3f, Vector3(1, 0, 1).Normalized()));

    TestLevel::PlaceObstacle(Centre + Vector3(-3, 0, -3));
    Step(2);
    EXPECT_FALSE(trap->Mechanic) << "no room left";
}

TEST_F(TrapTest, TheSampleTrapsHurtAZombieBesideThem) {
    OpenArena();
    const auto slowed = ContentManager::Load<BuffCategoryConfig>("Assets/GameDesign/BuffCategories/Slowed.asset");
    for (const std::string_view name : {"Turret", "Grinder", "FrostCoil"}) {
        const auto trap =
            ContentManager::Instantiate<SceneObject>(Format("Assets/Prefabs/Buildables/{0}.prefab", name));
        trap->GetTransform().SetPosition(Centre);
        const Ref<Actor> zombie = Dummy({2, 0, 0});
        EXPECT_TRUE(StepUntil([&] { return zombie->Health() < zombie->MaxHealth(); }, 3.0f)) << name;
        // The buff is looked up as soon as the first damage shows, so the frost coil must have
        // slowed its zombie by then, and the other two must not have.
        EXPECT_EQ(static_cast<bool>(zombie->FindBuff(slowed)), name == "FrostCoil") << name;
        // Trap and zombie are both removed before the next round, so that each sample is judged by
        // the damage it does itself.
        Destroy(trap);
        Destroy(zombie->GetSceneObject());
        Step();
    }
}

TEST_F(TrapTest, ATrapBeingPlacedShowsWhereItCouldStand) {
    using enum EPlacementFailReason;
    OpenArena();
    const auto object = ContentManager::Instantiate<SceneObject>("Assets/Prefabs/Buildables/Turret.prefab");
    object->GetTransform().SetPosition(Centre);
    Step();
    const Ref<Trap> trap = object->GetComponent<Trap>();
    const Ref<NestedPrefab> marker = object->GetTransform().Find("BuildHelpers")->GetComponent<NestedPrefab>();
    EXPECT_FALSE(marker->GetSceneObject().ActiveSelf()) << "until it is moved";

    // A blocked operation area still shows the marker, in red instead of yellow. The last two
    // reasons hide it, and their empty colour is not compared.
    const std::tuple<EPlacementFailReason, bool, Color> feedback[] = {
        {None, true, Color(1, 235 / 255.0f, 4 / 255.0f, 1)},
        {OperationAreaBlocked, true, Color(1, 0, 0, 1)},
        {PositionBlocked, false, {}},
        {InvalidatesZombiePath, false, {}}};
    for (const auto& [reason, shown, colour] : feedback) {
        trap->SetBuildHelperFeedback(reason);
        EXPECT_EQ(marker->GetSceneObject().ActiveSelf(), shown) << EnumName(reason);
        if (shown) {
            EXPECT_EQ(marker->Renderers().at(0)->GetMaterials().at(0)->MainColor(), colour) << EnumName(reason);
        }
    }

    const Ref<Blocker> blocker = object->GetComponent<Blocker>();
    // The children are looked up anew on each call, so both helpers give the state after the
    // latest update.
    const auto modelLayer = [&] { return object->GetTransform().Find("Trap_Model")->GetSceneObject().Layer(); };
    const auto baseShown = [&] { return object->GetTransform().Find("Trap_Base")->GetSceneObject().ActiveSelf(); };
    blocker->UpdatePlacedBlocker();
    trap->ActivateBaseAndUpdateLayer(true);
    EXPECT_TRUE(baseShown());
    EXPECT_EQ(modelLayer(), EngineLayers::Buildable);
    // Fifteen units are five cells. The layer and base depend on where the blocker stands, so they
    // are updated again after the move, and the base stays hidden although true is passed.
    blocker->Move(Centre + Vector3(0, 0, -15));
    trap->ActivateBaseAndUpdateLayer(true);
    EXPECT_FALSE(baseShown()) << "on the outermost row";
    EXPECT_EQ(modelLayer(), EngineLayers::BuildableOverlay);
}

TEST_F(TrapTest, AnEffectOnATrapShowsItsRechargeBarForAsLongAsItLasts) {
    const Ref<Trap> trap = MakeTrap(R"(, "HasHealthBar": true)");
    Step();
    const auto rechargeBar = [] {
        // The bar starts out hidden, so inactive objects are searched too. The trap's health bar
        // has the same type, which leaves the name to tell them apart.
        for (const Ref<WorldHealthBar>& bar : FindObjectsOfType<WorldHealthBar>(EInactive::Include)) {
            if (bar->GetSceneObject().Name().starts_with("TrapRechargeBar")) {
                return bar;
            }
        }
        return Ref<WorldHealthBar>();
    };
    ASSERT_TRUE(rechargeBar());
    EXPECT_FALSE(rechargeBar()->GetSceneObject().ActiveSelf());

    const auto effect = Place(R"({"EffectRoot": {"Duration": 2}, "TrapStateEffectController": {}})");
    EffectParameterCollection parameters;
    // The effect learns from this parameter which trap's bar it has to show.
    parameters.SetObject(EffectParameterNames::TargetActor, trap);
    effect->GetComponent<EffectRoot>()->Play(parameters);
    // The effect lasts 2 s: at 1.9 s the bar is still up, and at 2.4 s it is gone.
    StepSeconds(1.9f);
    EXPECT_TRUE(rechargeBar()->GetSceneObject().ActiveSelf());
    StepSeconds(0.5f);
    EXPECT_FALSE(rechargeBar()->GetSceneObject().ActiveSelf());
}

} // namespace
} // namespace Vantreel
