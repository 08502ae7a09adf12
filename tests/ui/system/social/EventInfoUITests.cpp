/*
 * Opens the event panel from a feed row against scripted server answers and checks what it shows,
 * sends and when it closes. The fixture puts one waiting reward into the profile before the island
 * screen comes up, and each test then builds an event whose RewardId either matches that entry or
 * does not. Row and panel share the same event object, so a claim made in the panel can be read
 * back from both. Answers are registered before Open, because opening the panel already asks for
 * the sender's name.
 */
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/profile/PlayerEvents.h"
#include "network/session/Session.h"
#include "support/IslandScreensTest.h"
#include "support/MenuParts.h"
#include "ui/currency/CurrencyIconAnimatedElement.h"
#include "ui/currency/ResourceBar.h"
#include "ui/island/IslandHud.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"
#include "ui/system/feed/GameEventElement.h"
#include "ui/system/social/EventInfoUI.h"

namespace Vantreel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class EventInfoUITest : public IslandScreensTest {
protected:
    EventInfoUITest() {
        const std::string gems = MetaGameGlobalConfig::Instance()->Currencies.Gems->ConfigId.Id();
        Json rewards = Json::Array();
        rewards.Add(Json::Object({{"amount", 5}, {"itemConfigId", gems}}));
        Json waiting = Json::Array();
        waiting.Add(Json::Object({{"rewardId", "r1"}, {"fromPlayerId", "cid"}, {"rewards", rewards}}));
        // The reward has to be in the profile before any panel opens: the panel lists what the
        // profile holds under the event's RewardId, here 5 gems from "cid" under "r1".
        MergeProfile(Json::Object({{"collectibleRewards", waiting}}));
        IslandHud::Show();
        SettleMenus();
        Row = ContentManager::Instantiate<SceneObject>("Assets/GUI/System/Feed/EventFeedRow.prefab")
                  ->GetComponent<GameEventElement>();
    }

    static Shared<GameEvent> CompanionReward(std::string rewardId, std::string fromId = "cid") {
        const auto event = MakeShared<CompanionRelatedPlayerEvent>();
        // Must stay ahead of the next line, which moves rewardId away; "r1" gives the event id
        // "e-r1".
        event->Id = "e-" + rewardId;
        event->RewardId = std::move(rewardId);
        event->Type = GameEvent::EventType::CompanionReward;
        event->TimeStamp = Session::ServerTime().AddHours(-2);
        event->PlayerProfileId = Profile().Id();
        event->FromPlayerProfileId = std::move(fromId);
        return event;
    }

    static Shared<GameEvent> BossReward() {
        const auto event = MakeShared<BossHordeRewardPlayerEvent>();
        event->Id = "boss";
        // Matches no entry in collectibleRewards, so the panel finds nothing to list although "r1"
        // is still waiting in the profile.
        event->RewardId = "none";
        event->Type = GameEvent::EventType::BossHordeReward;
        event->TimeStamp = Session::ServerTime().AddMinutes(-5);
        return event;
    }

    void AnswerName(const std::string& id, const std::string& name) {
        Answer(Format("/playerProfiles/{0}/shallow", id), Json::Object({{"name", name}, {"campLevel", 1}}));
    }

    void Open(const Shared<GameEvent>& event) {
        // The row gets the event before the panel is handed the row, so both work on the same
        // object when a claim marks it as collected.
        Row->SetModelFromList(event);
        EventInfoUI::Show({.Position = Vector2(900, 500), .Event = event, .UIElement = Row});
        SettleMenus();
    }

    static Ref<EventInfoUI> Panel() { return EventInfoUI::Instance(); }
    static int Rewards() { return Panel()->RewardList->Count(); }
    // Counts the animated currency icons under the resource bar, so a value above 0 means that the
    // flight has begun.
    static int Flying() {
        return static_cast<int>(ResourceBar::Instance()->GetComponentsInChildren<CurrencyIconAnimatedElement>().size());
    }

    Ref<GameEventElement> Row;
};

TEST_F(EventInfoUITest, ClaimingSendsOneRequestShowsBusyFliesTheGemsAndClosesOnArrival) {
    AnswerName("cid", "Cid");
    const Shared<GameEvent> event = CompanionReward("r1");
    Open(event);
    EXPECT_EQ(Panel()->Layout(), EventInfoUI::UIStates::CompanionReward);
    EXPECT_THAT(Panel()->Text->Text(), HasSubstr("Cid"));
    EXPECT_EQ(Rewards(), 1);
    TakeRequests();

    // The answer empties the waiting rewards and names no changed items, yet icons are expected to
    // fly, so the flight cannot depend on that list.
    Answer("/playerProfiles/collectMyReward/r1",
           Json::Object({{"playerProfileResponse", State(Json::Object({{"collectibleRewards", Json::Array()}}))},
                         {"itemRewardResponse", Json::Object({{"changedItems", Json::Array()}})}}));
    Panel()->ClaimRewardClicked();
    // No step runs between the two clicks, so the second arrives while the first claim is still
    // open; the count of one POST below shows that it sends nothing.
    Panel()->ClaimRewardClicked();
    EXPECT_TRUE(Panel()->ClaimRewardButton->IsBusy());
    Panel()->Close();
    EXPECT_TRUE(Panel()->ShowingOrShown()) << "no closing while the claim is under way";

    ASSERT_TRUE(StepUntil([] { return Flying() > 0; }));
    EXPECT_THAT(TakeSent(), Contains(HasSubstr("POST /playerProfiles/collectMyReward/r1")).Times(1));
    EXPECT_TRUE(Row->RewardCollected());
    // The claim clears the id on the shared event itself, which is why the test keeps its own
    // pointer to it.
    EXPECT_TRUE(event->RewardId.empty());
    EXPECT_TRUE(Panel()->ShowingOrShown()) << "it waits for the icons";
    StepSeconds(3);
    EXPECT_FALSE(Panel()->ShowingOrShown());
}

TEST_F(EventInfoUITest, AnotherEventShowsNoneOfTheRewardsOrTheNameThatCameForThePrevious) {
    // The stalled answer for the name is held back until ResumeStalled, so it arrives when the
    // panel already shows the other event.
    GameServer.AddScript({.Path = "/playerProfiles/cid/shallow",
                          .Status = HttpStatus::Ok,
                          .Body = R"({"name": "Cid", "campLevel": 1})",
                          .Fault = Server::EFault::Stall});
    Open(CompanionReward("r1"));
    // Proves that there was a reward to carry over; without it the later count of 0 would say
    // little.
    EXPECT_EQ(Rewards(), 1);
    EventInfoUI::CloseMenu();
    SettleMenus();

    Open(BossReward());
    ResumeStalled();
    Settle();
    EXPECT_EQ(Panel()->Layout(), EventInfoUI::UIStates::BossHordeReward);
    EXPECT_EQ(Rewards(), 0) << "the boss reward is not among the player's";
    EXPECT_THAT(Panel()->Text->Text(), Not(HasSubstr("Cid")));
}

TEST_F(EventInfoUITest, AMissingEventIsLoggedAndFillsNothing) {
    AnswerName("cid", "Cid");
    Open(CompanionReward("r1"));
    // The first opening leaves a layout and one reward behind. The null event must take the reward
    // away, 1 to 0, but choose no layout, so the old one stays.
    EventInfoUI::CloseMenu();
    SettleMenus();
    EventInfoUI::Show({.Position = Vector2(900, 500), .Event = nullptr, .UIElement = Row});
    SettleMenus();
    ExpectError("ShowRewardEvent: No PlayerEvent!");
    EXPECT_EQ(Rewards(), 0);
    EXPECT_EQ(Panel()->Layout(), EventInfoUI::UIStates::CompanionReward) << "nothing was filled";
}

} // namespace
} // namespace Vantreel
