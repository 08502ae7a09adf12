/*
 * Checks what camps and side missions on the island map show when selected or tapped, from single
 * views up to a running game. The first fixtures create views by hand and set flags, signals or
 * server answers around them, which isolates button choice, the reward bounce and profile
 * requests. The last fixture starts the whole game, opens the map and taps screen points with a
 * simulated finger. There a selection runs through the island visual to the view, the tap info
 * with its buttons and the overhead display, and clearing the selection must undo it before the
 * next tap.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/TextLabel.h"
#include "framework/signals/Signal.h"
#include "game/session/MentorScreen.h"
#include "metagame/api/ShallowPlayerProfile.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandObjects.h"
#include "metagame/profile/PlayerProfile.h"
#include "support/GameTest.h"
#include "support/IslandScreensTest.h"
#include "support/MenuTest.h"
#include "support/PlayScript.h"
#include "support/TestFinger.h"
#include "ui/hud/TapInfoView.h"
#include "ui/island/HordeInfoDialog.h"
#include "ui/island/PlayerCampLineUI.h"
#include "ui/island/PlayerCampSpotUI.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandCampOverheadUI.h"
#include "ui/map/IslandPlayerCampView.h"
#include "ui/map/IslandSideMissionOverheadUI.h"
#include "ui/map/IslandSideMissionView.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/UIButton.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;
using Button = IslandPlayerCampView::ETapButton;
using Inputs = IslandPlayerCampView::TapInputs;

class IslandCampViewTest : public MenuTest {};

TEST_F(IslandCampViewTest, ACampOffersAtMostThreeButtonsAndTheKickBeforeAFriendRequest) {
    // The expected lists are compared in order, so they fix the place of a button as well as its
    // presence. The second case has four candidates for a neighbour's camp and drops the friend
    // request, although the kick stands last in the list. A known owner also loses the friend
    // request, and the tutorial island leaves nothing but that request.
    const struct {
        Inputs Given;
        std::vector<Button> Offered;
    } cases[] = {
        {{.Own = true, .CampLevelsShown = true, .Messaging = true, .Friends = true, .KickOffered = true},
         {Button::Enter, Button::CampLevel, Button::Kick}},
        {{.Messaging = true, .Friends = true, .KickOffered = true}, {Button::Visit, Button::Message, Button::Kick}},
        {{.Friends = true, .KickOffered = true}, {Button::Visit, Button::AddFriend, Button::Kick}},
        {{.Messaging = true, .Friends = true}, {Button::Visit, Button::Message, Button::AddFriend}},
        {{.Messaging = true, .Friends = true, .KnownOwner = true}, {Button::Visit, Button::Message}},
        {{.OnTutorialIsland = true, .Messaging = true, .Friends = true}, {Button::AddFriend}},
        {{.Own = true}, {Button::Enter}},
    };
    for (const auto& [given, offered] : cases) {
        EXPECT_EQ(IslandPlayerCampView::TapButtons(given), offered)
            << given.Own << given.Messaging << given.Friends << given.KnownOwner << given.KickOffered;
    }
}

TEST_F(IslandCampViewTest, EveryTapButtonOfACampOrASideMissionHasItsIcon) {
    const GlobalIslandVisualConfig& icons = *GlobalIslandVisualConfig::Instance();
    for (const WeakAssetReference* icon :
         {&icons.IslandCampEnterButtonIcon, &icons.IslandCampVisitButtonIcon, &icons.IslandCampLevelIcon,
          &icons.IslandChatButtonIcon, &icons.IslandAddFriendButtonIcon, &icons.IslandVoteForKickButtonIcon,
          &icons.IslandSideMissionButtonIcon}) {
        // A weak reference only names its asset, so a missing or wrongly typed icon shows up when
        // it is loaded and not before.
        EXPECT_TRUE(icon->Load<Sprite>()) << icon->ToString();
    }
}

TEST_F(IslandCampViewTest, ADeselectedSideMissionShowsItsRewardEvenWithinTheBounce) {
    const Ref<IslandSideMissionView> view = Make<IslandSideMissionView>("SideMission");
    // The view is built without its prefab, so the reward object that it hides and shows has to be
    // supplied here.
    view->Reward3DTr = Make<Transform>("Reward", &view->GetTransform());

    // The first round lets the bounce run out: half a second is enough for it to end and hide the
    // reward. Deselecting must then show the reward without waiting for a frame.
    view->Selected();
    StepSeconds(0.5f);
    EXPECT_FALSE(view->IsRewardShown()) << "the bounce ends with the reward hidden";
    view->Deselected();
    EXPECT_TRUE(view->IsRewardShown());

    view->Selected();
    StepSeconds(0.1f);
    // This deselection comes after 0.1 seconds, while the bounce still runs. The wait that follows
    // passes the moment at which the bounce would have hidden the reward, so a bounce that was not
    // cancelled would be noticed.
    view->Deselected();
    StepSeconds(0.5f);
    EXPECT_TRUE(view->IsRewardShown()) << "a deselection within the bounce is not undone";
}

class IslandPlayerCampViewTest : public IslandScreensTest {};

TEST_F(IslandPlayerCampViewTest, AnAnswerWithoutSurvivorsKeepsTheirCountAndTakesTheCampLevel) {
    const Ref<IslandPlayerCampView> view = Make<IslandPlayerCampView>("Camp");
    auto camp = MakeShared<IslandPlayerCamp>();
    camp->PlayerId = "pal";
    // The view asks for the owner's profile, which the server does not know.
    view->InitWithIslandObject(camp);
    // The request for the unknown profile is allowed to end first, and the errors it caused are
    // taken away, so that neither mixes with the answers pushed below.
    Settle();
    TakeErrors();

    // Sends an answer the way a changed profile reaches the view: the JSON goes through the real
    // deserialization and then out as a signal that carries the player's id. The id must match
    // that of the camp.
    const auto push = [&](const Json& answer) {
        Signal<>::Fire(PlayerProfile::PlayerOnIslandChangedSignal{
            MakeShared<ShallowPlayerProfileResponse>(
                GameJson::Deserialize<ShallowPlayerProfileResponse>(answer.ToString())),
            "pal"});
    };
    push(Json::Object({{"name", "Pal"}, {"campLevel", 3}, {"inventoryItems", Json::Array({Item("Survivors", 6)})}}));
    EXPECT_EQ(view->SurvivorCount, 6);
    EXPECT_EQ(view->CampLevel, 3);
    // The item list is present but empty. Reading it as zero survivors would wipe out the 6
    // learned before, while the level in the same answer still has to be taken over.
    push(Json::Object({{"name", "Pal"}, {"campLevel", 4}, {"inventoryItems", Json::Array()}}));
    EXPECT_EQ(view->SurvivorCount, 6) << "an answer without survivors says nothing of them";
    EXPECT_EQ(view->CampLevel, 4);
}

// An answer that lacks the survivors leaves the count unknown. If the view asked again whenever
// the count is unknown, each answer would trigger the next request, and the scripted server would
// answer them without end.
TEST_F(IslandPlayerCampViewTest, AProfileWithoutTheFiguresIsAskedForOnceAndNotAfterEachAnswer) {
    GameServer.AddScript({.Path = "/playerProfiles/pal/shallow",
                          .Times = Server::Script::Always,
                          .Status = 200,
                          .Body = R"({"name": "Pal", "inventoryItems": []})"});
    const Ref<IslandPlayerCampView> view = Make<IslandPlayerCampView>("Camp");
    auto camp = MakeShared<IslandPlayerCamp>();
    camp->PlayerId = "pal";
    view->InitWithIslandObject(camp);
    StepSeconds(1);
    EXPECT_EQ(view->PlayerName, "Pal");
    EXPECT_EQ(view->SurvivorCount, IslandPlayerCampView::Unknown);
    // The number is remembered after the first second and compared again five seconds later, so
    // even a slow repetition would show.
    const std::size_t asked = ReceivedPaths("/playerProfiles/pal/shallow").size();
    EXPECT_LE(asked, 2u) << "the first look, and one more for the figures";
    StepSeconds(5);
    EXPECT_EQ(ReceivedPaths("/playerProfiles/pal/shallow").size(), asked);
}

/// A new player on a shared island, among the camps of the residents.
class IslandCampTapTest : public GameTest {
protected:
    // Looks for another player's camp that already has both its ship and its sign, and gives null
    // while the island or such a camp is not there yet. Callers can therefore poll it. When
    // several camps qualify, the last one visited is returned.
    static Ref<IslandPlayerCampView> NeighboursCamp() {
        const Ref<IslandVisual> visual = IslandVisual::Current();
        if (!visual) {
            return nullptr;
        }
        Ref<IslandPlayerCampView> neighbours;
        visual->VisitChildren<IslandPlayerCampView>([&](const Ref<IslandPlayerCampView>& camp) {
            if (camp->PlayerId() != PlayerProfile::Client().Id() && camp->Ship() && camp->PlayerSignLine()) {
                neighbours = camp;
            }
        });
        return neighbours;
    }

    // Needs a current island, which is used without a check, so the map must be open. The result
    // is null until a side mission exists; with several, the last one visited counts.
    static Ref<IslandSideMissionView> SideMission() {
        Ref<IslandSideMissionView> found;
        IslandVisual::Current()->VisitChildren<IslandSideMissionView>(
            [&](const Ref<IslandSideMissionView>& mission) { found = mission; });
        return found;
    }

    // The camp must already have its sign line, as those found by the search above do. The result
    // is still null while the line has no spot attached to it.
    static Ref<PlayerCampSpotUI> SignOf(const IslandPlayerCampView& camp) {
        const Ref<PlayerCampLineUI> line =
            camp.PlayerSignLine()->GetSceneObject().GetComponentInChildren<PlayerCampLineUI>();
        return line ? line->AttachedSpot() : nullptr;
    }

    // Drops the depth of the projected point, as a finger needs only pixels.
    static Vector2 OnScreen(Vector3 point) { return Camera::Main()->WorldToScreenPoint(point).XY(); }

    // Points exactly on the border do not count as visible.
    static bool IsOnScreen(Vector2 point) {
        const Vector2 size = Camera::Main()->PixelSize();
        return point.x > 0 && point.y > 0 && point.x < size.x && point.y < size.y;
    }

    /// Past the title onto the map, where the welcome is closed; the camp of a resident once it has its ship and sign.
    Ref<IslandPlayerCampView> OpenMap() {
        StartGame();
        // The script waits for the island button and then for the welcome screen, each with its
        // own limit, because the welcome can be closed only after it has appeared.
        PlayScript("tap TitleScreen/Play\nawait IslandHud/Bottom/Island 30\nawait zzz_MentorScreen/Dark 60\nwait 1");
        MentorScreen::Instance()->Close();
        Ref<IslandPlayerCampView> camp;
        // The assignment keeps the camp for later, and the sign is asked for only once a camp was
        // found. A camp can be found while its sign is still missing, so the outcome is held
        // separately and the camp is returned only if both were there.
        const bool isThere = StepUntil([&] { return (camp = NeighboursCamp()) && SignOf(*camp); }, 30);
        StepSeconds(3);
        return isThere ? camp : nullptr;
    }
};

TEST_F(IslandCampTapTest, ASelectedCampBouncesItsOwnModel) {
    const Ref<IslandPlayerCampView> camp = OpenMap();
    ASSERT_TRUE(camp);
    const Ref<Transform> model = camp->GetTransform().Find("Model");
    ASSERT_TRUE(model);
    EXPECT_EQ(camp->ModelTransform, model);
    const float rest = model->LocalScale().x;
    IslandVisual::Current()->SetSelectedObject(camp);
    StepSeconds(0.1f);
    // A tenth of a second into the bounce the model is more than 20 percent larger than at rest.
    // After another second it must match its rest scale exactly, or repeated selections would let
    // its size drift.
    EXPECT_GT(model->LocalScale().x, rest * 1.2f);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(model->LocalScale().x, rest);
}

TEST_F(IslandCampTapTest, ATapOnANeighboursCampItsSignOrItsShipOffersVisitMessageAndFriendship) {
    const Ref<IslandPlayerCampView> camp = OpenMap();
    ASSERT_TRUE(camp);
    // The player's finger brings the camp into view.
    TestFinger::Drag(OnScreen(camp->GetTransform().Position()), Camera::Main()->PixelSize() / 2, 30);
    // The map may keep moving after the drag, so the screen points are checked only when it has
    // had time to rest.
    StepSeconds(3);
    const Ref<PlayerCampSpotUI> sign = SignOf(*camp);
    // Aimed one unit above the ship's origin, so that the tap meets its body and not the base.
    const Vector3 ship = camp->Ship()->Position() + Vector3(0, 1, 0);
    // The top of the palisade where its walls meet, at the corners beside its gate.
    const Vector3 leftCorner = camp->GetTransform().TransformPoint({-3.8f, 1.5f, -3.8f});
    const Vector3 rightCorner = camp->GetTransform().TransformPoint({3.8f, 1.5f, -3.8f});
    ASSERT_TRUE(IsOnScreen(OnScreen(camp->GetTransform().Position())) && IsOnScreen(OnScreen(ship)));
    const Ref<IslandVisual> visual = IslandVisual::Current();
    // The taps are functions, so that world points are projected at the moment of the tap.
    // Positions worked out in advance would be wrong if an earlier selection had moved the camera.
    const std::pair<const char*, std::function<void()>> taps[] = {
        {"floor", [&] { TestFinger::Tap(OnScreen(camp->GetTransform().Position())); }},
        {"left corner", [&] { TestFinger::Tap(OnScreen(leftCorner)); }},
        {"right corner", [&] { TestFinger::Tap(OnScreen(rightCorner)); }},
        {"sign", [&] { TestFinger::Tap(sign->Picture->GetSceneObject()); }},
        {"ship", [&] { TestFinger::Tap(OnScreen(ship)); }},
    };
    for (const auto& [what, tap] : taps) {
        SCOPED_TRACE(what);
        tap();
        StepSeconds(1);
        EXPECT_EQ(visual->SelectedObject(), camp);
        EXPECT_TRUE(TapInfoView::IsShowing());
        // The tap info follows a separate object that stands for the model's position, not the
        // camp itself.
        EXPECT_TRUE(camp->ModelPositionClone && TapInfoView::IsTarget(camp->ModelPositionClone));
        EXPECT_TRUE(TapInfoView::Instance()->Buttons3->ActiveInHierarchy()) << "visit, message and a friend request";
        // Clearing the selection gives the next tap a fresh start. Otherwise a tap that hits
        // nothing would still find the camp selected from the round before, and the test would
        // pass.
        visual->SetSelectedObject(nullptr);
        StepSeconds(1);
        EXPECT_FALSE(TapInfoView::IsShowing());
    }
}

TEST_F(IslandCampTapTest, ASelectedCampShowsItsSurvivorsAndCampLevelOverItUntilDeselected) {
    const Ref<IslandPlayerCampView> camp = OpenMap();
    ASSERT_TRUE(camp);
    ASSERT_TRUE(camp->OverHeadUI);
    // A part that does not exist counts as not shown, so the same check covers missing and hidden
    // parts.
    const auto shown = [](const Ref<Component>& part) { return part && part->GetSceneObject().ActiveInHierarchy(); };
    EXPECT_FALSE(shown(camp->OverHeadUI)) << "hidden until selected";
    const Ref<IslandVisual> visual = IslandVisual::Current();
    // The resident starts on the island with no survivors, as the newcomer does.
    for (const bool campLevels : {false, true}) {
        SCOPED_TRACE(campLevels);
        // The switch is set before the selection, since the text expected below must already
        // include or omit the level line when the overhead display appears.
        GlobalFeatureToggleConfig::Instance()->UseCampLevels = campLevels;
        visual->SetSelectedObject(camp);
        StepSeconds(1);
        EXPECT_TRUE(shown(camp->OverHeadUI));
        const Ref<TextLabel> survivors = camp->OverHeadUI->Survivors;
        ASSERT_TRUE(shown(survivors));
        EXPECT_EQ(survivors->Text(), campLevels ? "Camp level 1\nSurvivors: 0" : "Survivors: 0");
        EXPECT_FALSE(camp->OverHeadUI->RaidProtectionUI->ActiveInHierarchy()) << "no protection from raids";
        visual->SetSelectedObject(nullptr);
        StepSeconds(1);
        EXPECT_FALSE(shown(camp->OverHeadUI));
    }
}

TEST_F(IslandCampTapTest, ATapOnASideMissionOffersItsOneButtonWhichOpensTheHordeDialog) {
    ASSERT_TRUE(OpenMap());
    // On the island's second day its side missions come.
    GameServer.SetClockOffset(TimeSpan::FromHours(25));
    Island::Client().RequestCurrentState();
    Ref<IslandSideMissionView> mission;
    ASSERT_TRUE(StepUntil([&] { return (mission = SideMission()) != nullptr; }, 30));
    StepSeconds(2);
    TestFinger::Drag(OnScreen(mission->GetTransform().Position()), Camera::Main()->PixelSize() / 2, 30);
    StepSeconds(3);
    // One unit above the mission's base, so that the tap lands on its figure.
    const Vector3 foot = mission->GetTransform().Position() + Vector3(0, 1, 0);
    ASSERT_TRUE(IsOnScreen(OnScreen(foot)));

    TestFinger::Tap(OnScreen(foot));
    StepSeconds(1);
    EXPECT_EQ(IslandVisual::Current()->SelectedObject(), mission);
    ASSERT_TRUE(TapInfoView::IsShowing());
    EXPECT_TRUE(mission->ModelPositionClone && TapInfoView::IsTarget(mission->ModelPositionClone));
    ASSERT_TRUE(TapInfoView::Instance()->Buttons1->ActiveInHierarchy());
    ASSERT_TRUE(mission->OverHeadUI) << "the kind of fight and the time left";
    EXPECT_TRUE(mission->OverHeadUI->TimeTextBlock->ActiveInHierarchy());
    EXPECT_FALSE(mission->OverHeadUI->TimeText->Text().empty());

    Ref<UIButton> button;
    // The tap info keeps several buttons and activates those it needs. With the one-button layout
    // showing, the active one is the button to tap.
    for (const Ref<UIButton>& candidate : TapInfoView::Instance()->ButtonsA) {
        if (candidate->GetSceneObject().ActiveInHierarchy()) {
            button = candidate;
        }
    }
    ASSERT_TRUE(button);
    TestFinger::Tap(button->GetSceneObject());
    StepSeconds(1);
    const Ref<HordeInfoDialog> dialog = HordeInfoDialog::Instance();
    ASSERT_TRUE(dialog && dialog->GetSceneObject().ActiveInHierarchy());

    IslandVisual::Current()->SetSelectedObject(nullptr);
    StepSeconds(1);
    // Unlike a camp, which keeps its overhead display and hides it, a side mission lets go of it
    // on deselection. Code that holds on to this reference must expect it to become null.
    EXPECT_FALSE(mission->OverHeadUI) << "made again at the next selection";
}

} // namespace
} // namespace Vantreel
