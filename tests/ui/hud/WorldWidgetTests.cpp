/*
 * Tests the canvas that carries widgets for points in the world, and the zombie health bars on it:
 * placing by projection through the main camera, drawing order by depth, and removal together with
 * the object. Spawned zombies come with bars, which the tests look up by position; the tests of
 * order and offset register bare widgets by hand. Expected positions come from a separate
 * projection in the fixture, so the canvas is not checked against its own result.
 */
#include "engine/rendering/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/content/ContentManager.h"
#include "support/HeroTest.h"
#include "support/MathMatchers.h"
#include "ui/hud/WorldHealthBar.h"
#include "ui/hud/WorldWidget.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/GlobalUIConfig.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;

class WorldWidgetTest : public HeroTest {
protected:
    // Keeps the order of the canvas's list, which the tests of depth order depend on.
    static std::vector<Ref<WorldHealthBar>> Bars() {
        std::vector<Ref<WorldHealthBar>> bars;
        for (const Ref<WorldWidget>& widget : WorldWidgetCanvas::Instance()->Widgets()) {
            if (const Ref<WorldHealthBar> bar = widget.As<WorldHealthBar>()) {
                bars.push_back(bar);
            }
        }
        return bars;
    }

    static Ref<WorldHealthBar> BarOver(const Actor& actor) {
        for (const Ref<WorldHealthBar>& bar : Bars()) {
            // Height is left out, so a bar raised above its actor still matches. The bar must have
            // followed the actor's last move, or nothing is found and the result is null; of two
            // actors on one spot, the first bar in the list is taken for both.
            if (Vector3::Distance(bar->WorldPos().WithY(0.0f), actor.Position().WithY(0.0f)) < 0.01f) {
                return bar;
            }
        }
        return nullptr;
    }

    /// Where a point of the world is on the canvas, worked out afresh from the main camera.
    static Vector3 Projected(Vector3 world) {
        const Rect canvas = WorldWidgetCanvas::Instance()->GetComponent<RectTransform>()->GetRect();
        const Vector3 viewport = Camera::Main()->WorldToViewportPoint(world);
        // The viewport runs from 0 to 1 from a corner, while canvas positions count from the
        // middle. On a canvas 1000 wide, 0.75 becomes 750 - 500 = 250.
        return {viewport.x * canvas.width - canvas.width / 2, viewport.y * canvas.height - canvas.height / 2, 0.0f};
    }

    static void ShowBar(WorldHealthBar& bar) { bar.GetSceneObject().SetActive(true); }

    /// A widget of nothing but its rect, registered that far along the main camera's view.
    static Ref<WorldWidget> AddWidgetAhead(float distance, int layer = 0) {
        const Ref<WorldWidget> widget = Make<RectTransform>("Widget")->GetSceneObject().AddComponent<WorldWidget>();
        // Must be set before AddWidget, which sorts the widget into the list at once.
        widget->DepthLayer = layer;
        const Transform& camera = Camera::Main()->GetTransform();
        WorldWidgetCanvas::AddWidget(widget, camera.Position() + camera.Forward() * distance);
        return widget;
    }
};

TEST_F(WorldWidgetTest, BarsFollowTheirZombiesAfterTheCameraMovesInDepthOrderAndLeaveWithThem) {
    OpenArena();
    SpawnPlayer();
    const Ref<Zombie> near = SpawnIdleZombie("Walker", Ahead(-3.0f));
    const Ref<Zombie> far = SpawnIdleZombie("Walker", Ahead(6.0f));
    Step(2);
    ASSERT_EQ(Bars().size(), 2u);
    // The far bar comes first and is therefore drawn first, so that the nearer one covers it.
    EXPECT_THAT(Bars(), ElementsAre(BarOver(*far), BarOver(*near)));

    for (const Ref<Zombie>& zombie : {near, far}) {
        ShowBar(*BarOver(*zombie));
        // A bar shows only while its zombie is hurt, so both are hurt before the camera moves.
        Hit(zombie, zombie->MaxHealth() * 0.3f);
    }
    Camera::Main()->GetTransform().SetPosition(Centre + Vector3(4.0f, 16.0f, -10.0f));
    Camera::Main()->GetTransform().LookAt(Centre);
    Step();
    for (const Ref<Zombie>& zombie : {near, far}) {
        const Ref<WorldHealthBar> bar = BarOver(*zombie);
        EXPECT_THAT(bar->Rect()->AnchoredPosition3D(), IsWithin(0.5f, Projected(bar->WorldPos())));
    }

    far->SetPosition(Ahead(5.0f, 2.0f));
    Step();
    const Ref<WorldHealthBar> moved = BarOver(*far);
    // The bar is looked up by the zombie's new position, so one left behind at the old place would
    // give null here.
    ASSERT_TRUE(moved);
    EXPECT_THAT(moved->Rect()->AnchoredPosition3D(), IsWithin(0.5f, Projected(moved->WorldPos())));

    Destroy(near->GetSceneObject());
    Step();
    EXPECT_THAT(Bars(), ElementsAre(moved));
    // The bar's object must have left the canvas too, not just its entry in the list.
    EXPECT_EQ(WorldWidgetCanvas::Instance()->GetTransform().ChildCount(), 1);
}

TEST_F(WorldWidgetTest, AHealthBarShowsOnlyWhileHurtAndItsTrailingFillHoldsThenFalls) {
    OpenArena();
    SpawnPlayer();
    const Ref<Zombie> zombie = SpawnIdleZombie("Walker", Ahead(3.0f));
    Step();
    const Ref<WorldHealthBar> bar = BarOver(*zombie);
    ShowBar(*bar);
    const Ref<CanvasGroup> group = bar->GetComponent<CanvasGroup>();
    Step(3);
    EXPECT_EQ(group->Alpha(), 0.0f);

    Hit(zombie, zombie->MaxHealth() * 0.2f);
    Step();
    EXPECT_EQ(group->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(bar->HealthSliderValue(), 0.8f);
    // The trailing fill falls at 0.5 a second for one frame and then holds. At 60 frames a second
    // that is 1 - 0.5 / 60, about 0.992.
    EXPECT_NEAR(bar->DamageSliderValue(), 1.0f - 0.5f * Time::DeltaTime(), 0.001f);
    StepSeconds(0.4f);
    EXPECT_NEAR(bar->DamageSliderValue(), 1.0f - 0.5f * Time::DeltaTime(), 0.001f);
    StepSeconds(0.3f);
    // The hold has ended by 0.7 seconds. The fall from 1 to 0.8 takes 0.4 seconds at this rate, so
    // by 1.2 seconds it has met the health fill.
    EXPECT_LT(bar->DamageSliderValue(), 0.99f);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(bar->DamageSliderValue(), 0.8f);

    zombie->Heal(zombie->MaxHealth());
    Step();
    EXPECT_EQ(group->Alpha(), 0.0f);
}

TEST_F(WorldWidgetTest, ACopyThatCannotBeRegisteredOrLacksItsComponentIsDestroyed) {
    OpenArena();
    const WeakAssetReference prefab = GlobalUIConfig::Instance()->ZombieHealthBarPrefab;
    // A null transform gives no anchor to register with, so the call returns null.
    EXPECT_FALSE(WorldWidgetCanvas::CreateWidget<WorldHealthBar>(prefab, Ref<Transform>()));

    // The prefab carries no Zombie, so the copy is destroyed again, with an error that names it.
    EXPECT_FALSE(WorldWidgetCanvas::CreateWidget<Zombie>(prefab, Centre));
    ExpectError("Destroying #ZombieHealthBar(Clone)#");
    Step();
    // Inactive objects are searched as well, so a copy that was only switched off would be found.
    EXPECT_TRUE(FindObjectsOfType<WorldHealthBar>(EInactive::Include).empty());
    EXPECT_TRUE(WorldWidgetCanvas::Instance()->Widgets().empty());
}

TEST_F(WorldWidgetTest, WidgetsAreDrawnFarToNearWithinTheirLayerAndAnEqualKeyGoesBehind) {
    OpenArena();
    WorldWidgetCanvas::Instance();
    Step();
    const Ref<WorldWidget> near = AddWidgetAhead(10.0f);
    const Ref<WorldWidget> aboveAll = AddWidgetAhead(300.0f, 1);
    const Ref<WorldWidget> far = AddWidgetAhead(20.0f);
    const Ref<WorldWidget> asNear = AddWidgetAhead(10.0f);
    // Beyond 499 units every anchor has the same key.
    const Ref<WorldWidget> remote = AddWidgetAhead(600.0f);
    const Ref<WorldWidget> moreRemote = AddWidgetAhead(800.0f);
    const Ref<WorldWidget> laterRemote = AddWidgetAhead(650.0f);

    const Ref<WorldWidgetCanvas> canvas = WorldWidgetCanvas::Instance();
    // The layer outranks distance, so the widget at 300 units in layer 1 comes last. Equal keys
    // put the later arrival in front of the earlier in the list: asNear before near, and the
    // remote ones, added at 600, 800 and 650, in exactly the reverse order.
    EXPECT_THAT(canvas->Widgets(), ElementsAre(laterRemote, moreRemote, remote, far, asNear, near, aboveAll));
    // Siblings are drawn in child order, so the children must match the list one by one; the
    // addresses show that they are the same objects.
    for (int index = 0; index < canvas->GetTransform().ChildCount(); ++index) {
        EXPECT_EQ(&canvas->GetTransform().GetChild(index),
                  &canvas->Widgets()[static_cast<std::size_t>(index)]->GetTransform());
    }

    // Moving the camera afterwards changes nothing.
    Camera::Main()->GetTransform().SetPosition(Centre + Vector3(0.0f, 14.0f, 900.0f));
    Step();
    EXPECT_THAT(canvas->Widgets(), ElementsAre(laterRemote, moreRemote, remote, far, asNear, near, aboveAll));
}

TEST_F(WorldWidgetTest, ABoundingDiscMovesTheWidgetToItsRimBelowOrAboveTheAnchorOnScreen) {
    OpenArena();
    // The camera looks north from the south, so the rim towards the bottom of the screen is the southern one.
    const struct {
        float Radius;
        Vector3 Placed;
    } discs[] = {
        {0.0f, Centre}, {2.0f, Centre + Vector3(0.0f, 0.0f, -2.0f)}, {-0.5f, Centre + Vector3(0.0f, 0.0f, 0.5f)}};
    // The sign picks the side: 2 moves the widget two units south, -0.5 half a unit north, and 0
    // leaves it on the anchor.
    for (const auto& [radius, placed] : discs) {
        const Ref<WorldWidget> widget = Make<RectTransform>("Widget")->GetSceneObject().AddComponent<WorldWidget>();
        widget->WorldBoundingDiscRadius = radius;
        // The radius is set beforehand because the widget is placed during this call; no frame
        // passes before the check.
        WorldWidgetCanvas::AddWidget(widget, Centre);
        EXPECT_THAT(widget->Rect()->AnchoredPosition3D(), IsWithin(0.05f, Projected(placed))) << radius;
    }
}

} // namespace
} // namespace Vantreel
