#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/content/ContentManager.h"
#include "game/building/Blocker.h"
#include "game/building/BuildableManager.h"
#include "game/building/BuildableObject.h"
#include "game/building/GS_TrapPlacing.h"
#include "game/level/LevelInstance.h"
#include "game/level/ZombieLane.h"
#include "metagame/island/IslandMissionConfig.h"
#include "support/ActionLevelTest.h"
#include "support/MenuParts.h"
#include "support/PlayScript.h"
#include "support/TestFinger.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialArrow.h"
#include "ui/campbuilding/BuildTrapListElement.h"
#include "ui/campbuilding/BuildTrapMenu.h"
#include "ui/campbuilding/BuilderElement.h"
#include "ui/campbuilding/SellTrapMenu.h"
#include "ui/campbuilding/TrapEditOverheadUI.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/currency/ResourceBar.h"
#include "ui/hud/TapInfoView.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/menus/UIList.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {
namespace {

using TrapState = TrapEditOverheadUI::TrapState;

/// A window that the game is played in, as wide and high in pixels.
struct WindowSize {
    int Width;
    int Height;
};

/// The pop-up over a piece that stands in the top row of what the build phase shows, where the HUD's counters and
/// controls are, in a window size that the game is played in.
class PiecePopUpTest : public ActionLevelTest, public testing::WithParamInterface<WindowSize> {
protected:
    ~PiecePopUpTest() override { Screen::SetResolution(Screen::DefaultWidth, Screen::DefaultHeight); }

    static Rect OnScreen(const SceneObject& part) {
        return RectUtility::ScreenRect(*part.GetComponent<RectTransform>());
    }
    static Vector2 Seen(Vector3 point) { return Camera::Main()->WorldToScreenPoint(point).XY(); }
    static BuildableManager& Editor() { return *GS_TrapPlacing::Instance()->BuildingManager(); }

    /// Each control and counter of the HUD that shows, and the piece's name plate, with what to call it.
    static std::vector<std::pair<std::string, Rect>> InTheWay() {
        std::vector<std::pair<std::string, Rect>> parts;
        const auto add = [&](const SceneObject& part) {
            if (part.ActiveInHierarchy()) {
                parts.emplace_back(std::string(part.Name()), OnScreen(part));
            }
        };
        for (const Component* const menu :
             std::initializer_list<const Component*>{TrapPlacingHUD::Instance().Get(), ResourceBar::Instance().Get()}) {
            for (const Ref<UIButtonBase>& control : menu->GetComponentsInChildren<UIButtonBase>()) {
                add(control->GetSceneObject());
            }
        }
        const TrapPlacingHUD& hud = *TrapPlacingHUD::Instance();
        for (const char* const counter : {"Info/Traps", "Info/Power/Recommended", "Info/Power/Camp"}) {
            if (const Ref<Transform> part = hud.GetTransform().Find(counter)) {
                add(part->GetSceneObject());
            }
        }
        for (const Ref<ResourceBarCurrencyElement>& row :
             ResourceBar::Instance()->GetComponentsInChildren<ResourceBarCurrencyElement>()) {
            add(row->GetSceneObject());
        }
        for (const Ref<BuilderElement>& row : ResourceBar::Instance()->GetComponentsInChildren<BuilderElement>()) {
            add(row->GetSceneObject());
        }
        for (const char* const plate : {"Plate", "Rotate"}) {
            if (const Ref<Transform> part = Editor().TrapOverheadUI->GetTransform().Find(plate)) {
                add(part->GetSceneObject());
            }
        }
        return parts;
    }

    /// The buttons of the pop-up that shows.
    static std::vector<Ref<UIButton>> PopUpButtons() {
        std::vector<Ref<UIButton>> buttons;
        if (const Ref<TapInfoView> view = TapInfoView::Shown()) {
            for (const std::vector<Ref<UIButton>>* const slot : {&view->ButtonsA, &view->ButtonsB, &view->ButtonsC}) {
                for (const Ref<UIButton>& button : *slot) {
                    if (button && button->GetSceneObject().ActiveInHierarchy()) {
                        buttons.push_back(button);
                    }
                }
            }
        }
        return buttons;
    }

    /// Every button of the pop-up whole on the screen, clear of all that is in the way, and the topmost thing at its
    /// middle and near its corners, so that a tap there reaches it.
    static void ExpectButtonsWholeAndClear() {
        const std::vector<Ref<UIButton>> buttons = PopUpButtons();
        ASSERT_EQ(buttons.size(), 2u);
        const Rect screen{Vector2(), Screen::Size()};
        const std::vector<std::pair<std::string, Rect>> inTheWay = InTheWay();
        std::vector<UIRaycastHit> hits;
        for (const Ref<UIButton>& button : buttons) {
            const Rect shown = OnScreen(button->GetSceneObject());
            EXPECT_TRUE(shown.XMin() >= screen.XMin() && shown.YMin() >= screen.YMin() &&
                        shown.XMax() <= screen.XMax() && shown.YMax() <= screen.YMax())
                << shown.ToString() << " off the screen";
            for (const auto& [name, part] : inTheWay) {
                EXPECT_FALSE(shown.Overlaps(part)) << shown.ToString() << " under " << name << " " << part.ToString();
            }
            constexpr float Inset = 6.0f;
            for (const Vector2 point :
                 {shown.Center(), shown.Min() + Vector2(Inset, Inset), shown.Max() - Vector2(Inset, Inset),
                  Vector2(shown.XMin() + Inset, shown.YMax() - Inset),
                  Vector2(shown.XMax() - Inset, shown.YMin() + Inset)}) {
                EventSystem::Current()->RaycastAll(point, hits);
                EXPECT_TRUE(!hits.empty() && hits.front().HitObject->GetTransform().IsChildOf(button->GetTransform()))
                    << "a tap at " << point.ToString() << " reaches "
                    << (hits.empty() ? std::string("nothing") : std::string(hits.front().HitObject->Name()));
            }
        }
    }

    /// The tutorial's pointer at the tick over it, whole on the screen over the whole of its bounce and clear of all
    /// that is in the way.
    static void ExpectThePointerOverTheTick() {
        const Ref<TutorialArrow> pointer = TutorialArrow::Registered(TutorialArrowId::Arrow_B01_ConfirmPurchase);
        ASSERT_TRUE(pointer && pointer->GetSceneObject().ActiveInHierarchy());
        const Rect tick = OnScreen(TapInfoView::Shown()->ButtonsA.at(1)->GetSceneObject());
        for (int frame = 0; frame < 15; ++frame) {
            const Rect shown = OnScreen(pointer->GetSceneObject());
            EXPECT_TRUE(shown.Center().x > tick.XMin() && shown.Center().x < tick.XMax() &&
                        shown.YMin() >= tick.Center().y)
                << "the pointer " << shown.ToString() << " is not over the tick " << tick.ToString();
            EXPECT_TRUE(shown.XMin() >= 0.0f && shown.YMin() >= 0.0f && shown.XMax() <= Screen::Size().x &&
                        shown.YMax() <= Screen::Size().y)
                << "the pointer " << shown.ToString() << " off the screen";
            for (const auto& [name, part] : InTheWay()) {
                EXPECT_FALSE(shown.Overlaps(part)) << "the pointer " << shown.ToString() << " under " << name;
            }
            Step();
        }
    }

    /// Of the points on the ground, those that the screen shows in its highest row of them, from left to right.
    static std::vector<Vector3> TopRow(const std::vector<Vector3>& points) {
        const Vector2 size = Screen::Size();
        std::vector<Vector3> seen;
        for (const Vector3& point : points) {
            const Vector2 at = Seen(point);
            if (at.x > 0.0f && at.x < size.x && at.y > 0.0f && at.y < size.y) {
                seen.push_back(point);
            }
        }
        // One point a cell.
        const auto cellOf = [](Vector3 point) {
            const CellPos cell = LevelInstance::Instance()->GetPlacementCell(point);
            return std::pair(cell.X, cell.Z);
        };
        std::ranges::sort(seen, {}, cellOf);
        const auto [first, last] = std::ranges::unique(seen, {}, cellOf);
        seen.erase(first, last);
        if (seen.empty()) {
            return seen;
        }
        const float highest = Seen(std::ranges::max(seen, {}, [](Vector3 point) { return Seen(point).y; })).y;
        const float cell = Seen(Vector3()).y - Seen(Vector3(0, 0, LevelInstance::PlacementScaleFactor)).y;
        std::erase_if(seen, [&](Vector3 point) { return Seen(point).y < highest - std::abs(cell) * 0.5f; });
        std::ranges::sort(seen, {}, [](Vector3 point) { return Seen(point).x; });
        return seen;
    }

    static Ref<BuildTrapListElement> Row(std::string_view name) {
        for (const Ref<UIListElementBase>& element : BuildTrapMenu::Instance()->TrapList->Elements()) {
            if (const auto row = element.As<BuildTrapListElement>();
                row && row->Item() && row->Item()->ConfigId == IdOf(name)) {
                return row;
            }
        }
        return nullptr;
    }
};

// The tutorial's last camp fight: a grinder let go on each cell of the lane's top row, free or taken, waits to be
// bought with a tick and a cross that are whole, clear of its plate and of the HUD, and take the taps meant for them;
// on a free cell the tutorial's pointer at the tick stands over it, whole and clear as well.
TEST_P(PiecePopUpTest, AGrinderLetGoInTheLanesTopRowHasItsTickAndCrossWithinReach) {
    Screen::SetResolution(GetParam().Width, GetParam().Height);
    Level.Mission =
        ContentManager::Load<IslandMissionConfig>("Assets/GameDesign/Missions/Island_Tutorial_PlayerCamp_3.asset");
    Level.VariationId = "Tutorial_Camp_3";
    OpenLevel();
    Merge(Json::Object({{"inventoryItems", Json::Array({Item("Grinder", 0), Item("Turret", 0), Item("Barricade", 0),
                                                        Item("Metal", 5000)})}}));
    ASSERT_TRUE(StepUntil([] { return TrapPlacingHUD::Instance()->Visibility() == EMenuVisibility::Shown; }));
    Tutorial::TrapCount = 2;
    Tutorial::BarricadeCount = 1;
    StepSeconds(2);
    Engine::PlayScript("tap TrapPlacingHUD/OpenTrapMenu/Button");
    ASSERT_TRUE(StepUntil([] { return BuildTrapMenu::Instance()->Visibility() == EMenuVisibility::Shown; }));
    StepSeconds(1);

    std::vector<Vector3> alongTheLanes;
    constexpr auto cell = static_cast<float>(LevelInstance::PlacementScaleFactor);
    for (const Ref<ZombieLane>& lane : LevelInstance::Instance()->ZombieLanes()) {
        const std::vector<Vector3>& path = lane->GetWaypoints(ELevelLayer::Default);
        for (std::size_t index = 1; index < path.size(); ++index) {
            const float length = Vector3::Distance(path[index - 1], path[index]);
            for (float along = 0; along < length; along += cell / 2) {
                for (const float side : {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}) {
                    alongTheLanes.push_back(LevelInstance::Instance()->SnapToPlacementGrid(
                        Vector3::Lerp(path[index - 1], path[index], along / length) + Vector3(side * cell, 0, 0),
                        true));
                }
            }
        }
    }
    const std::vector<Vector3> topRow = TopRow(alongTheLanes);
    ASSERT_GE(topRow.size(), 3u);
    int popUps = 0;
    int pointedAt = 0;
    for (const Vector3& at : topRow) {
        SCOPED_TRACE(Format("let go at {0}, seen at {1}", at.ToString(), Seen(at).ToString()));
        const Ref<BuildTrapListElement> row = Row("Grinder");
        ASSERT_TRUE(row);
        TestFinger::Press(TestFinger::CenterOf(row->GetSceneObject()));
        Step();
        TestFinger::SlideTo(Seen(at), 20);
        StepSeconds(1);
        TestFinger::Lift();
        StepSeconds(1);
        const TrapState state = Editor().TrapOverheadUI->CurrentState();
        if (state != TrapState::BuyDecision && state != TrapState::PositionBlocked &&
            state != TrapState::InvalidatesZombiePath) {
            continue;
        }
        ++popUps;
        ExpectButtonsWholeAndClear();
        if (state == TrapState::BuyDecision) {
            ++pointedAt;
            ExpectThePointerOverTheTick();
        }
        // The cross drops the piece, and nothing under it opens.
        const std::vector<Ref<UIButton>> buttons = PopUpButtons();
        ASSERT_EQ(buttons.size(), 2u);
        TestFinger::Tap(OnScreen(buttons[1]->GetSceneObject()).Center());
        StepSeconds(1);
        EXPECT_FALSE(TapInfoView::Shown()) << "the cross drops the piece";
        EXPECT_FALSE(DefaultTooltip::Instance()->ShowingOrShown()) << "a tooltip under the cross";
        if (TapInfoView::Shown()) {
            Editor().TrapOverheadUI->DeclineButtonPressed();
            StepSeconds(1);
        }
    }
    EXPECT_GE(popUps, 3) << "pieces stood in the top row";
    EXPECT_GE(pointedAt, 1) << "pieces stood free in the top row";
}

// The player's own camp: a barricade that stands in a cell of the top row of the view, tapped, offers its upgrade and
// its sale whole, clear of its plate and of the HUD, and a tap where the sale's button is seen asks whether to sell.
TEST_P(PiecePopUpTest, ABarricadeInTheOwnCampsTopRowCanBeSoldByATapOnItsButton) {
    Screen::SetResolution(GetParam().Width, GetParam().Height);
    Level.LevelMode = ELevelMode::VisitCamp;
    Mode().StartGamestate = EGamestate::TrapPlacing;
    OpenLevel();
    ASSERT_TRUE(StepUntil([] { return TrapPlacingHUD::Instance()->Visibility() == EMenuVisibility::Shown; }));
    const LevelInstance& level = *LevelInstance::Instance();
    std::vector<Vector3> cells;
    for (int x = 0; x < level.PlacementCellCountX(); ++x) {
        for (int z = 0; z < level.PlacementCellCountZ(); ++z) {
            const Vector3 at = Vector3(x + 0.5f, 0.0f, z + 0.5f) * LevelInstance::PlacementScaleFactor;
            if (!level.IsPlacementBlocked(level.GetPlacementCell(at), ELevelLayer::Default)) {
                cells.push_back(at);
            }
        }
    }
    const std::vector<Vector3> topRow = TopRow(cells);
    ASSERT_GE(topRow.size(), 3u);
    for (const Vector3& at : topRow) {
        SCOPED_TRACE(Format("a barricade at {0}, seen at {1}", at.ToString(), Seen(at).ToString()));
        const CellPos cell = level.GetCell(at);
        Merge(
            Json::Object({{"inventoryItems", Json::Array({Item("Barricade", 0), Item("Metal", 5000)})},
                          {"campItems", Json::Array({Trap("kept", 0, "Barricade")
                                                         .Set("placement", Json::Object({{"positionX", int(cell.X)},
                                                                                         {"positionY", int(cell.Z)},
                                                                                         {"itemDirection", 0}}))})}}));
        GS_TrapPlacing::Instance()->PlacePlayerSavedBuildable();
        Step(2);
        // Under the HUD the piece itself takes no tap; the player pans the camp, which leaves it in the top row.
        for (const Ref<BuildableObject> built : FindObjectsOfType<BuildableObject>()) {
            if (built->GameItem() && built->GameItem()->ItemId().Id == "kept") {
                Editor().EditObject(built->GetComponent<Blocker>());
            }
        }
        ASSERT_TRUE(StepUntil([] { return Editor().TrapOverheadUI->ShownItem() == Placed("kept"); }, 3.0f));
        StepSeconds(1);
        ExpectButtonsWholeAndClear();
        const std::vector<Ref<UIButton>> buttons = PopUpButtons();
        ASSERT_EQ(buttons.size(), 2u);
        TestFinger::Tap(OnScreen(buttons[1]->GetSceneObject()).Center());
        ASSERT_TRUE(StepUntil([] { return SellTrapMenu::Instance()->Visibility() == EMenuVisibility::Shown; }, 3.0f))
            << "the sale's button took the tap";
        SellTrapMenu::Instance()->Close();
        ASSERT_TRUE(StepUntil([] { return SellTrapMenu::Instance()->Visibility() == EMenuVisibility::Hidden; }));
        static_cast<void>(Editor().DeselectTrap());
        StepSeconds(1);
    }
}

// The smallest and the largest windows that the game is played in, and two between, each a test of its own.
INSTANTIATE_TEST_SUITE_P(Window, PiecePopUpTest,
                         testing::Values(WindowSize{1024, 768}, WindowSize{1280, 800}, WindowSize{1600, 900},
                                         WindowSize{1920, 1080}),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                             return Format("{0}x{1}", info.param.Width, info.param.Height);
                         });

/// The pop-up over a barricade of the player's own camp in the build phase, with another barricade beside it.
class PiecePopUpPlaceTest : public ActionLevelTest {
protected:
    ~PiecePopUpPlaceTest() override { Screen::SetResolution(Screen::DefaultWidth, Screen::DefaultHeight); }

    static BuildableManager& Editor() { return *GS_TrapPlacing::Instance()->BuildingManager(); }

    static Ref<BuildableObject> Built(std::string_view id) {
        for (const Ref<BuildableObject> built : FindObjectsOfType<BuildableObject>()) {
            if (built->GameItem() && built->GameItem()->ItemId().Id == id) {
                return built;
            }
        }
        return nullptr;
    }

    /// Two free cells seen near the middle of the screen, with one between them.
    static std::pair<CellPos, CellPos> TwoCellsInTheMiddle() {
        const LevelInstance& level = *LevelInstance::Instance();
        std::vector<std::pair<float, CellPos>> free;
        for (int x = 0; x < level.PlacementCellCountX(); ++x) {
            for (int z = 0; z < level.PlacementCellCountZ(); ++z) {
                const Vector3 at = Vector3(x + 0.5f, 0.0f, z + 0.5f) * LevelInstance::PlacementScaleFactor;
                if (!level.IsPlacementBlocked(level.GetPlacementCell(at), ELevelLayer::Default)) {
                    const Vector2 seen = Camera::Main()->WorldToScreenPoint(at).XY();
                    free.emplace_back(Vector2::Distance(seen, Screen::Size() * 0.5f), level.GetCell(at));
                }
            }
        }
        std::ranges::sort(free, {}, [](const auto& cell) { return cell.first; });
        for (const auto& [distance, cell] : free) {
            for (const auto& [otherDistance, other] : free) {
                if (other.X == cell.X + 2 * LevelInstance::PlacementScaleFactor && other.Z == cell.Z) {
                    return {cell, other};
                }
            }
        }
        return {};
    }

    static Json Barricade(std::string id, CellPos cell) {
        return Trap(std::move(id), 0, "Barricade")
            .Set("placement",
                 Json::Object({{"positionX", int(cell.X)}, {"positionY", int(cell.Z)}, {"itemDirection", 0}}));
    }
};

// The buttons' place is searched again in the frames in which the piece, the camera, the window, an area of the HUD or
// the tutorial's pointer at a button has moved, come or gone, or another piece is chosen, and in no frame in which none
// of these has, also while the pointer bounces.
TEST_F(PiecePopUpPlaceTest, TheButtonsPlaceIsSearchedOnlyInFramesInWhichSomethingThatItReadsHasChanged) {
    Level.LevelMode = ELevelMode::VisitCamp;
    Mode().StartGamestate = EGamestate::TrapPlacing;
    OpenLevel();
    ASSERT_TRUE(StepUntil([] { return TrapPlacingHUD::Instance()->Visibility() == EMenuVisibility::Shown; }));
    const auto [cell, otherCell] = TwoCellsInTheMiddle();
    ASSERT_NE(cell.X, otherCell.X) << "two free cells";
    Merge(Json::Object({{"inventoryItems", Json::Array({Item("Barricade", 0), Item("Metal", 5000)})},
                        {"campItems", Json::Array({Barricade("kept", cell), Barricade("other", otherCell)})}}));
    GS_TrapPlacing::Instance()->PlacePlayerSavedBuildable();
    Step(2);
    ASSERT_TRUE(Built("kept") && Built("other"));
    Editor().EditObject(Built("kept")->GetComponent<Blocker>());
    ASSERT_TRUE(StepUntil([] { return Editor().TrapOverheadUI->ShownItem() == Placed("kept"); }, 3.0f));
    StepSeconds(1);
    const Ref<TapInfoView> view = TapInfoView::Shown();
    ASSERT_TRUE(view);
    const auto searchesIn = [&view](int frames) {
        const int before = view->PlaceSearches();
        Step(frames);
        return view->PlaceSearches() - before;
    };
    EXPECT_EQ(searchesIn(30), 0) << "nothing moved";

    const Ref<Transform> counter = TrapPlacingHUD::Instance()->GetTransform().Find("Info/Traps");
    ASSERT_TRUE(counter && counter->GetSceneObject().ActiveInHierarchy());
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"the camera moved", [] { Camera::Main()->GetTransform().Translate(Vector3(0.5f, 0.0f, 0.0f)); }},
        {"the window has another size", [] { Screen::SetResolution(1024, 768); }},
        {"a counter of the HUD moved",
         [&counter] {
             const Ref<RectTransform> rect = counter->GetComponent<RectTransform>();
             rect->SetAnchoredPosition(rect->AnchoredPosition() + Vector2(0.0f, -30.0f));
         }},
        {"a counter of the HUD hid", [&counter] { counter->GetSceneObject().SetActive(false); }},
        {"a counter of the HUD came", [&counter] { counter->GetSceneObject().SetActive(true); }},
        {"the tutorial's pointer came and bounces at a button",
         [] { TutorialArrow::ShowArrow(TutorialArrowId::Arrow_B01_ConfirmPurchase); }},
        {"the tutorial's pointer went", [] { TutorialArrow::HideArrow(TutorialArrowId::Arrow_B01_ConfirmPurchase); }},
        {"the piece moved", [] { Built("kept")->GetTransform().Translate(Vector3(0.0f, 0.0f, 0.5f)); }},
        {"another piece was chosen", [] { Editor().EditObject(Built("other")->GetComponent<Blocker>()); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        EXPECT_GE(searchesIn(2), 1) << "searched again";
        StepSeconds(2);
        EXPECT_EQ(searchesIn(30), 0) << "then nothing moved";
        EXPECT_TRUE(TapInfoView::Shown());
    }
}

} // namespace
} // namespace Vantreel
