#include "engine/text/Culture.h"
#include "engine/time/Time.h"
#include "framework/util/MaxUserDefined.h"
#include "framework/util/MotionComponents.h"
#include "framework/util/SetupComponents.h"
#include "support/EngineTest.h"

namespace Vantreel {
namespace {

class Sleeper final : public SceneBehaviour, public IAwakeInactive {
    REFLECTED(Sleeper, SceneBehaviour);

public:
    static inline std::string Woken;

    void AwakeInactive() override { Woken += Name(); }
};

REFLECT(Sleeper, type) {}

using SmallComponentsTest = EngineTest;

TEST_F(SmallComponentsTest, MotionFollowsGameTimeUnlessToldToIgnoreIt) {
    const auto mover = Make<Move>();
    mover->Velocity = {0, 0, 2};
    mover->GetTransform().SetEulerAngles({0, 90, 0});
    const auto scaled = Make<Rotate>();
    const auto unscaled = Make<Rotate>();
    scaled->DegreesPerSecond = unscaled->DegreesPerSecond = 40;
    unscaled->IgnoreTimeScale = true;

    Step(4, 0.25f);
    Time::SetTimeScale(0);
    Step(4, 0.25f);

    EXPECT_EQ(mover->GetTransform().Position(), Vector3(0, 0, 2));
    EXPECT_NEAR(scaled->GetTransform().EulerAngles().z, 40, 0.01f);
    EXPECT_NEAR(unscaled->GetTransform().EulerAngles().z, 80, 0.01f);
}

TEST_F(SmallComponentsTest, ATurntableJumpsToTheClocksAngleAndSetRotationIsAHalfTurn) {
    const auto turntable = Make<RotateObject>();
    const auto flipped = Make<SetRotation>();
    flipped->Rotation = {0, 90, 0};
    Step(4, 0.25f);
    EXPECT_EQ(turntable->GetTransform().EulerAngles().y, 0);
    EXPECT_EQ(flipped->GetTransform().Forward(), Vector3(0, 0, -1));

    turntable->StartStopRotating(true);
    Step();
    EXPECT_NEAR(turntable->GetTransform().EulerAngles().y, Time::GameTime() * 10, 0.01f);
}

TEST_F(SmallComponentsTest, AGhostHierarchyFollowsPairByPairAndGoesWithItsTarget) {
    const auto makeRig = [](int childCount) {
        const Ref<Transform> root = SceneObject::Create("Root")->GetTransform();
        for (int index = 0; index < childCount; ++index) {
            SceneObject::Create("Bone", root);
        }
        return root;
    };
    const Ref<Transform> target = makeRig(3);
    const Ref<Transform> ghost = makeRig(2);
    GhostTransform::SetupRecursive(target, ghost);
    const auto second = ghost->GetChild(1).GetComponent<GhostTransform>();
    second->CopyLocalScale = false;

    target->GetChild(1).SetLocalPosition({1, 2, 3});
    target->GetChild(1).SetLocalScale({2, 2, 2});
    Step();
    EXPECT_EQ(second->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(second->GetTransform().LocalScale(), Vector3::One);

    second->DestroyIfNull = false;
    DestroyImmediate(target->GetChild(1).GetSceneObject());
    DestroyImmediate(target->GetChild(0).GetSceneObject());
    Step();
    EXPECT_THAT(ghost->ChildrenInPlace(), testing::ElementsAre(&second->GetTransform()));
}

TEST_F(SmallComponentsTest, TheAwakeBroadcastReachesInactiveObjectsParentsFirst) {
    const auto root = Make<AwakeInactive>();
    const auto hidden = Make<Sleeper>("a", root->GetTransform());
    Make<Sleeper>("c", root->GetTransform());
    Make<Sleeper>("b", hidden->GetTransform());
    hidden->GetSceneObject().AddComponent<DisableOnAwake>();
    ASSERT_FALSE(hidden->GetSceneObject().ActiveSelf());

    root->BroadcastAwake();

    EXPECT_EQ(Sleeper::Woken, "abc");
}

TEST_F(SmallComponentsTest, ASlotTakesOneWidget) {
    const auto slot = Make<UIWidgetSlotPivot>();
    slot->GetTransform().SetPosition({5, 0, 0});
    Transform& widget = SceneObject::Create("Widget")->GetTransform();
    widget.SetPosition({1, 1, 1});

    EXPECT_TRUE(slot->TryAdd(widget));
    EXPECT_EQ(widget.Position(), Vector3(5, 0, 0));
    EXPECT_FALSE(slot->TryAdd(SceneObject::Create("Other")->GetTransform()));
}

TEST(MaxUserDefinedValue, MatchesWholeKeysAndReadsNumbersInAnyCulture) {
    Culture::SetCurrent(Culture::Get("de"));
    const MaxUserDefinedValue value{"WalkSpeed=1.5\r\nSpeed=4\nLoops=TRUE\nNote="};

    EXPECT_EQ(value.GetFloat("WalkSpeed"), 1.5f);
    EXPECT_EQ(value.GetInt("Speed"), 4);
    EXPECT_EQ(value.GetInt("WalkSpeed", -1), -1);
    EXPECT_TRUE(value.GetBool("Loops"));
    EXPECT_EQ(value.GetString("Note", "default"), "");
    EXPECT_FALSE(value.HasKey("ote"));
}

} // namespace
} // namespace Vantreel
