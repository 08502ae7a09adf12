/*
 * Tests widgets tied to points in the world: a survivor's name, floating text, a trap's recharge
 * gauge and a popup pinned by its anchors. The fixture sets up a main camera aimed at the arena's
 * centre, so that point projects to the middle of the screen. The first three are put on the
 * shared WorldWidgetCanvas and change with time, so their tests step to moments just before and
 * after each change; the last one works on its own rect.
 */
#include "engine/rendering/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/building/Trap.h"
#include "support/SkillTest.h"
#include "ui/hud/FloatingText.h"
#include "ui/hud/SurvivorName.h"
#include "ui/hud/TrapRechargeWidget.h"
#include "ui/hud/WorldToScreenPopup.h"
#include "ui/hud/WorldWidget.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {
namespace {

class WorldAnchoredWidgetTest : public SkillTest {
protected:
    WorldAnchoredWidgetTest() {
        OpenArena();
        const Ref<Camera> camera = Make<Camera>("Camera");
        camera->GetSceneObject().SetTag("MainCamera");
        camera->GetTransform().SetPosition(Centre + Vector3(0.0f, 14.0f, -12.0f));
        camera->GetTransform().LookAt(Centre);
    }

    template <class T>
    static std::vector<Ref<T>> OnCanvas() {
        std::vector<Ref<T>> found;
        for (const Ref<WorldWidget>& widget : WorldWidgetCanvas::Instance()->Widgets()) {
            // An entry in the list may be null. The component looked for need not be the widget
            // itself, only sit on the same object.
            if (const Ref<T> component = widget ? widget->GetComponent<T>() : nullptr) {
                found.push_back(component);
            }
        }
        return found;
    }
};

TEST_F(WorldAnchoredWidgetTest, ATappedSurvivorNameShowsForASecondAndFadesOverTheNext) {
    const Ref<Transform> agent = SceneObject::Create("Survivor")->GetTransform();
    const Ref<SurvivorName> name =
        WorldWidgetCanvas::CreateWidget<SurvivorName>(GlobalUIConfig::Instance()->SurvivorName, agent);
    ASSERT_TRUE(name);
    // The name contains something that looks like a tag and must come through unchanged.
    name->SetName("Mira <b>");
    EXPECT_EQ(name->Name->GetComponent<TextLabel>()->Text(), "Mira <b>");
    Step();
    EXPECT_EQ(name->CanvasGroup->Alpha(), 0.0f);

    name->Clicked();
    StepSeconds(0.9f);
    EXPECT_EQ(name->CanvasGroup->Alpha(), 1.0f);
    StepSeconds(0.6f);
    // 1.5 seconds after the click: one second at full alpha, then half of the one-second fade,
    // which leaves 0.5.
    EXPECT_NEAR(name->CanvasGroup->Alpha(), 0.5f, 0.04f);
    // A click in the middle of the fade starts the whole second again, so 0.9 seconds later alpha
    // is back at 1. After 2.1 seconds the fade is over.
    name->Clicked();
    StepSeconds(0.9f);
    EXPECT_EQ(name->CanvasGroup->Alpha(), 1.0f);
    StepSeconds(1.2f);
    EXPECT_EQ(name->CanvasGroup->Alpha(), 0.0f);

    Destroy(agent->GetSceneObject());
    Step(2);
    EXPECT_FALSE(name);
}

TEST_F(WorldAnchoredWidgetTest, AFloatingTextLeavesTheCanvasForThePoolAfterItsDuration) {
    // An empty text must put nothing on the canvas.
    FloatingText::Show(Centre, "");
    Step();
    EXPECT_TRUE(OnCanvas<FloatingText>().empty());

    FloatingText::Show(Centre, "+{0} wood", 12);
    const std::vector<Ref<FloatingText>> shown = OnCanvas<FloatingText>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Text->Text(), "+12 wood");
    // The two waits enclose the duration: still there after 1.9 seconds, gone after 2.1.
    StepSeconds(1.9f);
    EXPECT_EQ(OnCanvas<FloatingText>().size(), 1u);
    StepSeconds(0.2f);
    EXPECT_TRUE(OnCanvas<FloatingText>().empty());
    // The instance is switched off rather than destroyed, so the reference held here stays valid
    // and can be compared with the next one shown.
    EXPECT_FALSE(shown[0]->GetSceneObject().ActiveSelf());

    FloatingText::Show(Centre, "again");
    EXPECT_EQ(OnCanvas<FloatingText>(), shown) << "the pooled instance is used again";
}

TEST_F(WorldAnchoredWidgetTest, ATrapRechargeWidgetShowsOnlyWhileTheSkillRecharges) {
    const Ref<Trap> trap = Spawn<Trap>(NewConfig<TrapConfig>("Trap", "Trap"), Centre);
    const Shared<Skill> skill = Teach(trap, R"("Instant": true, "ChannelDuration": 0.01, "RechargeDuration": 2)");
    const Ref<TrapRechargeWidget> widget = WorldWidgetCanvas::CreateWidget<TrapRechargeWidget>(
        GlobalUIConfig::Instance()->TrapRechargeWidgetPrefab, trap->GetTransform());
    ASSERT_TRUE(widget);
    widget->Init(trap, skill);
    Step();
    EXPECT_EQ(widget->CanvasGroup->Alpha(), 0.0f) << "charged";
    EXPECT_EQ(widget->GetComponent<WorldWidget>()->WorldPos(), Centre + Vector3(0.0f, 3.0f, 0.0f));

    skill->Execute({});
    // The recharge does not start with the call, so the seconds below are counted from the moment
    // it is seen to run.
    ASSERT_TRUE(StepUntil([&] { return skill->IsRecharging(); }));
    StepSeconds(1.0f);
    // One second into a recharge of two: 1 - 1 / 2 = 0.5. The tight check compares with the
    // skill's own clock, the looser one below with the time stepped.
    EXPECT_NEAR(widget->FillImage->FillAmount(), 1.0f - skill->RechargeTimeLeft() / 2.0f, 0.001f);
    EXPECT_NEAR(widget->FillImage->FillAmount(), 0.5f, 0.05f);
    EXPECT_EQ(widget->CanvasGroup->Alpha(), 1.0f);
    StepSeconds(1.2f);
    EXPECT_EQ(widget->FillImage->FillAmount(), 1.0f);
    EXPECT_EQ(widget->CanvasGroup->Alpha(), 0.0f);
}

TEST_F(WorldAnchoredWidgetTest, APinnedPopupMovesItsAnchorsToTheProjectedPoint) {
    const Ref<WorldToScreenPopup> popup = Make<WorldToScreenPopup>("Popup");
    // Added before SetWorldPos, which writes to the anchors of this rect at once, without a frame
    // in between.
    popup->GetSceneObject().AddComponent<RectTransform>();
    popup->SetWorldPos(Centre);
    const Ref<RectTransform> rect = popup->GetComponent<RectTransform>();
    // Anchors are fractions of the parent, so the middle of the screen is 0.5 on both axes.
    // Minimum and maximum are equal, which pins the popup to a point.
    EXPECT_NEAR(rect->AnchorMin().x, 0.5f, 0.001f);
    EXPECT_NEAR(rect->AnchorMin().y, 0.5f, 0.001f);
    EXPECT_EQ(rect->AnchorMax(), rect->AnchorMin());

    popup->AutoUpdate = true;
    // The camera moves to the right without turning, so the centre slides to the left of the view
    // and its anchor falls below 0.5.
    Camera::Main()->GetTransform().SetPosition(Camera::Main()->GetTransform().Position() + Vector3(3.0f, 0.0f, 0.0f));
    Step();
    EXPECT_LT(rect->AnchorMin().x, 0.45f) << "follows the camera";
}

} // namespace
} // namespace Vantreel
