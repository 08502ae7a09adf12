/*
 * Follows the arrows that point the player to things out of view. The controller takes an arrow
 * from the pool of its notification type, and the arrow circles the player, flies to the screen
 * border, fades at the end of its lifetime and returns to the pool. The fixture places the
 * controller's prefab, and the tests then look arrows up by target and type. Refusals, a used-up
 * pool, overlapping arrows and reuse are covered too, and the last test checks the geometry
 * without a scene.
 */
#include "engine/rendering/Screen.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/content/ContentManager.h"
#include "framework/content/GameObjectPool.h"
#include "support/HudTest.h"
#include "ui/hud/NotificationArrow.h"
#include "ui/hud/NotificationArrowController.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using State = NotificationArrow::NotificationState;

class NotificationArrowTest : public HudTest {
protected:
    NotificationArrowTest() {
        ContentManager::Instantiate<SceneObject>("Assets/GUI/Hud/Arrows/NotificationArrows.prefab");
        Step();
        Arrows = NotificationArrowController::Instance();
    }

    // Searches only the pool of the given type, so a target with arrows of two types needs two
    // lookups. The result is null once the arrow has gone back to its pool.
    Ref<NotificationArrow> ArrowOf(const Transform& target, NotificationType type) const {
        return NotificationArrowController::FindNotification(target, *Arrows->GetPool(type));
    }

    /// Far off to the north, out of view.
    static Ref<Transform> NewTarget(Vector3 offset = {}) {
        const Ref<Transform> target = Make<Transform>("Target");
        target->SetPosition(Centre + Vector3(0.0f, 0.0f, 60.0f) + offset);
        return target;
    }

    Ref<NotificationArrowController> Arrows;
};

TEST_F(NotificationArrowTest, EachTargetHasAtMostOneArrowOfATypeAndSwitchedOffArrowsNeedForce) {
    ASSERT_TRUE(Arrows);
    const Ref<Transform> lane = NewTarget();
    EXPECT_TRUE(Arrows->ShowNotification(*lane, NotificationType::NormalZombieSpawned, nullptr, false));
    // Same target and same type, so the second request is refused while the first arrow is out.
    // The next line passes because only the type differs.
    EXPECT_FALSE(Arrows->ShowNotification(*lane, NotificationType::NormalZombieSpawned, nullptr, false));
    EXPECT_TRUE(Arrows->ShowNotification(*lane, NotificationType::TrapDisabled, nullptr, false));
    // There is no notification type 7, and force does not help: it overrides the switched-off
    // controller, not an invalid type.
    EXPECT_FALSE(Arrows->ShowNotification(*lane, static_cast<NotificationType>(7), nullptr, true));

    Arrows->DisableNotificationArrowController();
    const Ref<Transform> step = NewTarget();
    EXPECT_FALSE(Arrows->ShowNotification(*step, NotificationType::DeployZone, nullptr, false));
    EXPECT_TRUE(Arrows->ShowNotification(*step, NotificationType::DeployZone, nullptr, true));
    // The call does not take the arrow away at once; two seconds later it is still active.
    Arrows->DisableNotification(*step, NotificationType::DeployZone);
    StepSeconds(2.0f);
    EXPECT_TRUE(ArrowOf(*step, NotificationType::DeployZone)->IsActiveAndEnabled());
}

TEST_F(NotificationArrowTest, AnArrowThatThePoolCannotGiveIsNotShown) {
    // Caps the pool at ten, so that the loop uses it up exactly. The eleventh target is new and
    // has no arrow yet, so its refusal can only come from the empty pool.
    GameObjectPool::LimitPool(Arrows->PrefabDeployZone.Load<SceneObject>(), 10);
    for (int index = 0; index < 10; ++index) {
        const Ref<Transform> target = NewTarget({static_cast<float>(index) * 10.0f, 0.0f, 0.0f});
        ASSERT_TRUE(Arrows->ShowNotification(*target, NotificationType::DeployZone, nullptr, false));
    }
    const Ref<Transform> oneTooMany = NewTarget({-10.0f, 0.0f, 0.0f});
    EXPECT_FALSE(Arrows->ShowNotification(*oneTooMany, NotificationType::DeployZone, nullptr, false));
    EXPECT_FALSE(ArrowOf(*oneTooMany, NotificationType::DeployZone));
    // The failed request must not be counted as an arrow taken.
    EXPECT_EQ(Arrows->GetPool(NotificationType::DeployZone)->GetAcquiredCount(), 10);
}

TEST_F(NotificationArrowTest, AnArrowFliesToTheBorderTurnedToItsTargetAndGoesAfterItsLifetime) {
    const Ref<Transform> lane = NewTarget();
    Arrows->ShowNotification(*lane, NotificationType::NormalZombieSpawned, nullptr, false);
    const Ref<NotificationArrow> arrow = ArrowOf(*lane, NotificationType::NormalZombieSpawned);
    Step();
    EXPECT_EQ(arrow->State(), State::CenterAroundPlayer);

    // Its target stays out of view, so it stays on the border, pointing up.
    StepSeconds(5.0f);
    EXPECT_EQ(arrow->State(), State::FlyToTarget);
    const Vector2 position = arrow->GetComponent<RectTransform>()->AnchoredPosition();
    const Rect canvas = arrow->GetComponentInParent<Canvas>()->GetComponent<RectTransform>()->GetRect();
    // The border lies a fifth of the screen height inside the canvas edge. If canvas and screen
    // were both 480 high, the arrow would rest at 240 - 96 = 144.
    EXPECT_NEAR(position.y, canvas.height / 2 - static_cast<float>(Screen::Height()) * 0.2f, 1.0f);
    EXPECT_NEAR(arrow->ArrowTransform->LocalEulerAngles().z, 180.0f, 1.0f);

    // One frame and five seconds have passed already, so this brings the total to 11 seconds, when
    // the arrow must still be active. The next 0.2 seconds take it past its lifetime.
    StepSeconds(11.0f - 5.0f - FrameSeconds);
    EXPECT_TRUE(arrow->IsActiveAndEnabled());
    StepSeconds(0.2f);
    EXPECT_EQ(arrow->State(), State::LifetimeOver);
    StepSeconds(1.0f);
    EXPECT_FALSE(arrow->GetSceneObject().ActiveSelf());
    // The arrow has switched its object off by now; one more frame is allowed before the pool must
    // have it back.
    Step();
    EXPECT_FALSE(ArrowOf(*lane, NotificationType::NormalZombieSpawned));
}

TEST_F(NotificationArrowTest, AnOverlappedArrowStillGoesAtTheEndOfItsLifetime) {
    const Ref<Transform> first = NewTarget();
    // Half a unit apart at this distance, the two arrows come to rest at almost the same place on
    // the border. The one shown first then fades out to make room.
    const Ref<Transform> second = NewTarget({0.5f, 0.0f, 0.0f});
    Arrows->ShowNotification(*first, NotificationType::EliteZombieSpawned, nullptr, false);
    Arrows->ShowNotification(*second, NotificationType::NormalZombieSpawned, nullptr, false);
    const Ref<NotificationArrow> overlapped = ArrowOf(*first, NotificationType::EliteZombieSpawned);
    StepSeconds(5.0f);
    EXPECT_TRUE(overlapped->IsFadeOut);

    // This makes 12.5 seconds in all, past the lifetime and the final fade. The new request for
    // the same target succeeds only if the faded arrow was really released.
    StepSeconds(7.5f);
    EXPECT_FALSE(overlapped->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Arrows->ShowNotification(*first, NotificationType::EliteZombieSpawned, nullptr, false));
}

TEST_F(NotificationArrowTest, AReusedArrowStartsAfreshWithItsTemplatesIcon) {
    const Ref<Transform> gone = NewTarget();
    const Ref<Sprite> walker = ContentManager::Load<Sprite>("Assets/GUI/Icons/Zombies/Walker.png");
    Arrows->ShowNotification(*gone, NotificationType::NormalZombieSpawned, walker, false);
    const Ref<NotificationArrow> arrow = ArrowOf(*gone, NotificationType::NormalZombieSpawned);
    const Ref<Sprite> templateIcon = ContentManager::Load<Sprite>("Assets/GUI/Hud/Action/Sprites/Skull.png");
    // Long enough for the arrow to be well past its first phase, so that a state or clock left
    // over from this use would show up after the reuse.
    StepSeconds(10.0f);
    EXPECT_EQ(arrow->Icon->GetSprite(), walker);
    Destroy(gone->GetSceneObject());
    Step(3);
    // Losing its target must send the arrow back to the pool before its lifetime is over;
    // otherwise the loop below could not get all ten.
    ASSERT_EQ(Arrows->GetPool(NotificationType::NormalZombieSpawned)->GetAcquiredCount(), 0);

    // The pool makes ten, so one of these is the arrow that lost its target.
    std::vector<Ref<NotificationArrow>> shown;
    for (int index = 0; index < 10; ++index) {
        const Ref<Transform> next = NewTarget({static_cast<float>(index) * 10.0f, 0.0f, 0.0f});
        // No icon is passed, so each arrow must show the one from its template. A reused arrow
        // that kept its old icon would still show the walker.
        Arrows->ShowNotification(*next, NotificationType::NormalZombieSpawned, nullptr, false);
        shown.push_back(ArrowOf(*next, NotificationType::NormalZombieSpawned));
    }
    ASSERT_THAT(shown, testing::Contains(arrow));
    StepSeconds(2.0f);
    for (const Ref<NotificationArrow>& reused : shown) {
        EXPECT_EQ(reused->State(), State::CenterAroundPlayer);
        EXPECT_EQ(reused->Icon->GetSprite(), templateIcon);
        EXPECT_TRUE(reused->IsActiveAndEnabled());
    }
}

TEST(NotificationArrowGeometry, TheBorderIsMetOnTheSideOfThePointAndAnglesRunOnceRound) {
    const struct {
        // The box reaches from -400 to 400 and from -240 to 240 around the start point. The line
        // to (600, 100) meets the right side first and is scaled by 400 / 600, giving y = 66.67;
        // the one to (100, 600) meets the top and is scaled by 240 / 600, giving x = 40.
        Vector2 End, Expected;
    } clamps[] = {{{600, 100}, {400, 66.67f}}, {{100, 600}, {40, 240}}, {{0, -600}, {0, -240}}, {{-800, 0}, {-400, 0}}};
    for (const auto& [end, expected] : clamps) {
        const Vector2 point = NotificationArrow::GetIntersectionPoint({}, end, -400, 400, -240, 240);
        EXPECT_NEAR(point.x, expected.x, 0.01f);
        EXPECT_NEAR(point.y, expected.y, 0.01f);
    }
    const struct {
        // Two equal directions give 360 and not 0, so callers must not test for zero to find out
        // that the arrow is already aligned.
        Vector3 From;
        float Degrees;
    } angles[] = {{Vector3::Right, 360}, {Vector3::Forward, 90}, {Vector3::Left, 180}, {Vector3::Back, 270}};
    for (const auto& [from, degrees] : angles) {
        EXPECT_NEAR(NotificationArrow::Angle360(from, Vector3::Right, Vector3::Up), degrees, 0.01f);
    }
}

} // namespace
} // namespace Vantreel
