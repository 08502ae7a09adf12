#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/content/ContentManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/building/BuildableManager.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/level/LevelInstance.h"
#include "game/level/ZombieLane.h"
#include "metagame/island/IslandMissionConfig.h"
#include "support/ActionLevelTest.h"
#include "support/MenuParts.h"
#include "support/PlayScript.h"
#include "support/TestFinger.h"
#include "tutorial/GameplayHint.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialArrow.h"
#include "ui/campbuilding/BuildTrapListElement.h"
#include "ui/campbuilding/BuildTrapMenu.h"
#include "ui/campbuilding/TrapEditOverheadUI.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/hud/GamePlayHintUI.h"
#include "ui/hud/TapInfoView.h"
#include "ui/menus/UIList.h"

namespace Vantreel {
namespace {

using TrapState = TrapEditOverheadUI::TrapState;

/// The guided build phases of the tutorial's camp fights, in a window of some size, with their hint bubble.
class TutorialBuildHintTest : public ActionLevelTest {
protected:
    /// The camp holds none of the earlier fights' pieces here; the steps count them as `earlierTraps`.
    void OpenCampFight(std::string_view mission, std::string variation, int earlierTraps) {
        Level.Mission = ContentManager::Load<IslandMissionConfig>(
            Format("Assets/GameDesign/Missions/Island_Tutorial_PlayerCamp_{0}.asset", mission));
        Level.VariationId = std::move(variation);
        OpenLevel();
        Merge(Json::Object({{"inventoryItems", Json::Array({Item("Grinder", 0), Item("Turret", 0), Item("Barricade", 0),
                                                            Item("Metal", 5000)})}}));
        ASSERT_TRUE(StepUntil([] { return TrapPlacingHUD::Instance()->Visibility() == EMenuVisibility::Shown; }));
        Tutorial::TrapCount = earlierTraps;
        Tutorial::BarricadeCount = earlierTraps > 0 ? 1 : 0;
        StepSeconds(2);
        Engine::PlayScript("tap TrapPlacingHUD/OpenTrapMenu/Button");
        ASSERT_TRUE(StepUntil([] { return BuildTrapMenu::Instance()->Visibility() == EMenuVisibility::Shown; }));
        StepSeconds(1);
    }

    static GameplayHint& Hint() { return *GamePlayHintUI::Instance()->Hint; }
    static Rect HintOnScreen() { return RectUtility::ScreenRect(*Hint().GetComponent<RectTransform>()); }
    static Rect OnScreen(const Component& part) { return RectUtility::ScreenRect(*part.GetComponent<RectTransform>()); }

    /// The counters of traps, zombies and camp power at the top of the build phase.
    static std::vector<Rect> Counters() {
        std::vector<Rect> counters;
        for (const char* const name : {"Info/Traps", "Info/Power/Recommended", "Info/Power/Camp"}) {
            counters.push_back(OnScreen(MenuParts::Find(*TrapPlacingHUD::Instance(), name).GetTransform()));
        }
        return counters;
    }

    /// Where the pointers at spots in the world that show are drawn now.
    static std::vector<Rect> WorldPointers() {
        std::vector<Rect> pointers;
        for (int id = 0; id < ToInt(TutorialArrowId::Count); ++id) {
            const Ref<TutorialArrow> arrow = TutorialArrow::Registered(static_cast<TutorialArrowId>(id));
            if (!arrow || arrow->GetComponent<RectTransform>() || !arrow->GetSceneObject().ActiveInHierarchy()) {
                continue;
            }
            Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
            Vector2 high = -low;
            for (const Ref<Renderer>& part : arrow->GetTransform().GetComponentsInChildren<Renderer>()) {
                const Bounds box = part->GetBounds();
                for (int corner = 0; corner < 8; ++corner) {
                    const Vector3 point{corner & 1 ? box.Max().x : box.Min().x, corner & 2 ? box.Max().y : box.Min().y,
                                        corner & 4 ? box.Max().z : box.Min().z};
                    const Vector2 seen = Camera::Main()->WorldToScreenPoint(point).XY();
                    low = Vector2::Min(low, seen);
                    high = Vector2::Max(high, seen);
                }
            }
            pointers.emplace_back(low, high - low);
        }
        return pointers;
    }

    /// The cells on and beside the lanes, one a placement cell along their paths, that are seen between the counters
    /// and the trap list, from the highest on the screen to the lowest.
    static std::vector<Vector3> SeenCellsAlongTheLanes() {
        const float above = std::ranges::min(Counters(), {}, &Rect::YMin).YMin();
        const float below =
            OnScreen(BuildTrapMenu::Instance()->GetComponentInChildren<BuildTrapListElement>()->GetTransform()).YMax();
        const auto seenAt = [](Vector3 point) { return Camera::Main()->WorldToScreenPoint(point).y; };
        constexpr auto cell = static_cast<float>(LevelInstance::PlacementScaleFactor);
        std::vector<Vector3> seen;
        for (const Ref<ZombieLane>& lane : LevelInstance::Instance()->ZombieLanes()) {
            const std::vector<Vector3>& path = lane->GetWaypoints(ELevelLayer::Default);
            for (std::size_t index = 1; index < path.size(); ++index) {
                const float length = Vector3::Distance(path[index - 1], path[index]);
                for (float along = 0; along < length; along += cell) {
                    const Vector3 onLane = Vector3::Lerp(path[index - 1], path[index], along / length);
                    for (const Vector3 side : {Vector3(), Vector3(-cell, 0, 0), Vector3(cell, 0, 0)}) {
                        if (const float y = seenAt(onLane + side); y < above && y > below) {
                            seen.push_back(onLane + side);
                        }
                    }
                }
            }
        }
        std::ranges::sort(seen, std::greater(), seenAt);
        return seen;
    }

    /// Drags the piece of that name out of the trap list and lets it go at the first of `points` where it may stand,
    /// and waits to be bought; answers that point.
    static std::optional<Vector3> DropOut(std::string_view name, const std::vector<Vector3>& points) {
        Ref<BuildTrapListElement> row;
        for (const Ref<UIListElementBase>& element : BuildTrapMenu::Instance()->TrapList->Elements()) {
            if (const auto candidate = element.As<BuildTrapListElement>();
                candidate && candidate->Item() && candidate->Item()->ConfigId == IdOf(name)) {
                row = candidate;
            }
        }
        EXPECT_TRUE(row) << name;
        const Ref<TrapEditOverheadUI> overhead = GS_TrapPlacing::Instance()->BuildingManager()->TrapOverheadUI;
        for (const Vector3& at : points) {
            if (!row) {
                break;
            }
            TestFinger::Press(TestFinger::CenterOf(row->GetSceneObject()));
            Step();
            TestFinger::SlideTo(Camera::Main()->WorldToScreenPoint(at).XY(), 20);
            StepSeconds(1);
            TestFinger::Lift();
            StepSeconds(1);
            if (overhead->CurrentState() == TrapState::BuyDecision) {
                return at;
            }
            overhead->DeclineButtonPressed();
            StepSeconds(1);
        }
        return std::nullopt;
    }
};

// A piece dragged out of the list waits with a tick to buy it and a cross to drop it over it, and the tutorial's
// pointer at the tick. Dropped at the highest and at the lowest cell on or beside a lane where it may stand, between
// the counters and the list, the hint that asks for the tick leaves all of them free, and every hint of the build phase
// stands under the counters and beside the pointers at spots in the world, at each of these window sizes.
TEST_F(TutorialBuildHintTest, TheHintsLeaveThePiecesButtonsAndTheCountersFreeWhereverThePieceIsDropped) {
    struct Fight {
        std::string_view Mission;
        std::string Variation;
        std::string_view Piece;
        /// The hint of the step that asks for the piece, and the traps that the camp holds from the earlier fights.
        std::string_view StepHint;
        int EarlierTraps;
    };
    const Fight fights[] = {
        {"1", "Tutorial_Camp_1", "Barricade", "Hint_PlaceBarricade", 0},
        {"2", "Tutorial_Camp_TutorialBuildPart02", "Turret", "Hint_PlaceTurret", 1},
        {"3", "Tutorial_Camp_3", "Grinder", "Hint_BuildAnyTrap", 2},
    };
    const std::string confirm =
        ContentManager::Load<LocalizeTextAsset>("Assets/GameDesign/Localization/Tutorial/Hint_ConfirmPlacement.asset")
            ->EN;
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 800), std::pair(1600, 900)}) {
        for (const Fight& fight : fights) {
            SCOPED_TRACE(Format("{0}x{1}, {2}", width, height, fight.Variation));
            Screen::SetResolution(width, height);
            OpenCampFight(fight.Mission, fight.Variation, fight.EarlierTraps);
            const std::string stepHint =
                ContentManager::Load<LocalizeTextAsset>(
                    Format("Assets/GameDesign/Localization/Tutorial/{0}.asset", fight.StepHint))
                    ->EN;
            ASSERT_EQ(Hint().Label->Text(), stepHint);
            const auto expectTheStepsHintClear = [] {
                for (const Rect& counter : Counters()) {
                    EXPECT_FALSE(HintOnScreen().Overlaps(counter))
                        << "the step's hint " << HintOnScreen().ToString() << " over a counter " << counter.ToString();
                }
                // Over a whole bounce of the pointers.
                for (int frame = 0; frame < 15; ++frame) {
                    for (const Rect& pointer : WorldPointers()) {
                        EXPECT_FALSE(HintOnScreen().Overlaps(pointer))
                            << "the step's hint " << HintOnScreen().ToString() << " over the pointer at a spot "
                            << pointer.ToString();
                    }
                    Step();
                }
            };
            expectTheStepsHintClear();

            const std::vector<Vector3> downwards = SeenCellsAlongTheLanes();
            const std::vector<Vector3> upwards(downwards.rbegin(), downwards.rend());
            for (const std::vector<Vector3>* const points : {&downwards, &upwards}) {
                const std::optional<Vector3> at = DropOut(fight.Piece, *points);
                ASSERT_TRUE(at) << "the piece stands somewhere on the lane";
                SCOPED_TRACE(Format("dropped at {0}, seen at {1}", at->ToString(),
                                    Camera::Main()->WorldToScreenPoint(*at).ToString()));
                ASSERT_EQ(Hint().Label->Text(), confirm);
                const Ref<TapInfoView> buttons = TapInfoView::Shown();
                ASSERT_TRUE(buttons);
                const Ref<TutorialArrow> pointer =
                    TutorialArrow::Registered(TutorialArrowId::Arrow_B01_ConfirmPurchase);
                ASSERT_TRUE(pointer && pointer->GetSceneObject().ActiveInHierarchy());
                std::vector<std::pair<std::string, Rect>> free = {{"the tick", OnScreen(*buttons->ButtonsA.at(1))},
                                                                  {"the cross", OnScreen(*buttons->ButtonsB.at(0))},
                                                                  {"the pointer", OnScreen(*pointer)}};
                for (const Rect& counter : Counters()) {
                    free.emplace_back("a counter", counter);
                }
                const Rect hint = HintOnScreen();
                EXPECT_GE(hint.XMin(), 0.0f);
                EXPECT_LE(hint.XMax(), static_cast<float>(width));
                for (const auto& [what, rect] : free) {
                    EXPECT_FALSE(hint.Overlaps(rect))
                        << "the hint " << hint.ToString() << " over " << what << " " << rect.ToString();
                }

                GS_TrapPlacing::Instance()->BuildingManager()->TrapOverheadUI->DeclineButtonPressed();
                ASSERT_TRUE(StepUntil([&] { return Hint().Label->Text() == stepHint; }));
                Step(2);
                EXPECT_EQ(Hint().GetComponent<RectTransform>()->AnchoredPosition().y, -200.0f);
                expectTheStepsHintClear();
            }
        }
    }
    Screen::SetResolution(Screen::DefaultWidth, Screen::DefaultHeight);
}

// A piece let go high in the lane, as soon as the finger gets there, stands in the top rows, under the counters and the
// resource bar or so high that its pop-up would rise over the screen's edge. Its tick and cross come down to where a
// tap reaches them, at each of these window sizes.
TEST_F(TutorialBuildHintTest, ThePiecesTickAndCrossStayWithinReachWhenItIsDroppedHigh) {
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1280, 800), std::pair(1600, 900)}) {
        Screen::SetResolution(width, height);
        OpenCampFight("2", "Tutorial_Camp_TutorialBuildPart02", 1);
        Ref<BuildTrapListElement> row;
        for (const Ref<UIListElementBase>& element : BuildTrapMenu::Instance()->TrapList->Elements()) {
            if (const auto candidate = element.As<BuildTrapListElement>();
                candidate && candidate->Item() && candidate->Item()->ConfigId == IdOf("Turret")) {
                row = candidate;
            }
        }
        ASSERT_TRUE(row);
        const Ref<TrapEditOverheadUI> overhead = GS_TrapPlacing::Instance()->BuildingManager()->TrapOverheadUI;
        for (const float fromTop : {0.04f, 0.08f, 0.12f, 0.16f, 0.19f, 0.22f, 0.25f}) {
            SCOPED_TRACE(Format("{0}x{1}, let go {2} of the height from the top", width, height, fromTop));
            TestFinger::Press(TestFinger::CenterOf(row->GetSceneObject()));
            Step();
            TestFinger::SlideTo(Vector2(0.6f * static_cast<float>(width), (1 - fromTop) * static_cast<float>(height)));
            Step(3);
            TestFinger::Lift();
            StepSeconds(1);
            const Ref<TapInfoView> buttons = TapInfoView::Shown();
            ASSERT_TRUE(buttons);
            for (const Ref<UIButton>& button : {buttons->ButtonsA.at(1), buttons->ButtonsB.at(0)}) {
                const Rect shown = OnScreen(*button);
                EXPECT_LE(shown.YMax(), static_cast<float>(height))
                    << button->GetSceneObject().Name() << " over the edge";
                // Its middle and the middle of its upper edge show it and take a tap.
                for (const Vector2 point : {shown.Center(), Vector2(shown.Center().x, shown.YMax() - 2)}) {
                    std::vector<UIRaycastHit> hits;
                    EventSystem::Current()->RaycastAll(point, hits);
                    EXPECT_TRUE(!hits.empty() &&
                                hits.front().HitObject->GetTransform().IsChildOf(button->GetTransform()))
                        << button->GetSceneObject().Name() << " " << shown.ToString() << " at " << point.ToString()
                        << " under "
                        << (hits.empty() ? std::string("nothing") : std::string(hits.front().HitObject->Name()));
                }
            }
            TestFinger::Tap(OnScreen(*buttons->ButtonsB.at(0)).Center());
            StepSeconds(1);
            EXPECT_FALSE(TapInfoView::Shown()) << "the cross drops the piece";
            if (TapInfoView::Shown()) {
                overhead->DeclineButtonPressed();
                StepSeconds(1);
            }
        }
    }
    Screen::SetResolution(Screen::DefaultWidth, Screen::DefaultHeight);
}

} // namespace
} // namespace Vantreel
