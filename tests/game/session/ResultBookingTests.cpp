#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/InitialLocaConfig.h"
#include "engine/http/HttpMessage.h"
#include "framework/content/ContentManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/session/GS_Result.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/shop/IapController.h"
#include "metagame/shop/ShopItem.h"
#include "network/json/GameJson.h"
#include "support/ActionLevelTest.h"
#include "ui/shop/offers/TargetedOfferPopUp.h"
#include "ui/system/NetworkErrorPopup.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr std::string_view HordeWin = "/islands/isle/attackHorde/h/win/v3";

/// A won fight on the beach for a player on the island "isle", booked with the real client against the local server.
class ResultBookingTest : public ActionLevelTest {
protected:
    ResultBookingTest() {
        const auto island = ContentManager::Load<IslandConfig>("Assets/GameDesign/Islands/Gullhaven.asset");
        const Json record =
            Json::Object({{"islandId", "isle"}, {"configId", island->ConfigId()}, {"entityVersion", 1}});
        auto state = GameJson::Deserialize<IslandState>(record.ToString());
        Island::Client().UpdateFrom(state);
    }

    /// What the server answers to a booked fight: the player's state as it stands, and that many coins as the reward.
    static Json Booked(int coins) {
        const Json reward = Json::Object({{"itemConfigId", IdOf("Coins").Id()}, {"amount", coins}});
        return Json::Object({{"playerProfileResponse", Json::Parse(GameJson::Serialize(Profile().ClientState))},
                             {"itemRewardResponse", Json::Object({{"rewardItems", Json::Array({reward})}})}});
    }

    /// Wins the fight and closes the splash, which books the win.
    void Win() {
        OpenLevel();
        StartFight();
        KillHorde();
        TakeRequests();
        CloseSplash();
        Settle();
    }

    /// The requests that booked the fight.
    std::vector<Server::Request> Bookings() {
        std::vector<Server::Request> bookings;
        for (Server::Request& request : TakeRequests()) {
            if (request.Path.ends_with("/win") || request.Path.ends_with("/win/v3")) {
                bookings.push_back(std::move(request));
            }
        }
        return bookings;
    }
};

TEST_F(ResultBookingTest, EachKindOfFightBooksItsWinThroughItsOwnRequestWithItsStarsAndCounts) {
    const struct {
        const char* Kind;
        std::function<void(GameMainParameters&)> SetUp;
        std::string Path;
    } fights[] = {
        {"island horde", [](GameMainParameters& level) { level.IslandHordeId = "h"; },
         "/islands/isle/attackHorde/h/win/v3"},
        {"event horde", [](GameMainParameters& level) { level.EventHordeId = "e"; }, "/eventHordes/e/win"},
        {"emergency call",
         [](GameMainParameters& level) {
             level.LevelMode = ELevelMode::EmergencyCallYourCamp;
             level.EmergencyCallId = "c";
         },
         "/emergencyCall/c/win"},
    };
    for (const auto& fight : fights) {
        SCOPED_TRACE(fight.Kind);
        fight.SetUp(Level);
        Answer(fight.Path, Booked(40));
        Win();
        const std::vector<Server::Request> bookings = Bookings();
        ASSERT_EQ(bookings.size(), 1u);
        EXPECT_EQ(bookings[0].Path, fight.Path);
        const Json body = Json::Parse(bookings[0].Body);
        // The whole horde is down and the camp unhurt, which earns every star.
        EXPECT_EQ(body.Get("starRating"), Json(3));
        EXPECT_EQ(GS_Result::Instance()->TrackingData().StarRating, 3);
        EXPECT_EQ(body.Get("killedZombies"), Json(2));
        EXPECT_EQ(body.Get("lostCampHp"), Json(0));
        Level.IslandHordeId.clear();
        Level.EventHordeId.clear();
        Level.EmergencyCallId.clear();
        Level.LevelMode = ELevelMode::FightHorde;
    }
}

TEST_F(ResultBookingTest, AWinRefusedWithAServerErrorIsResentOnceAndThenOffersAnotherTry) {
    const struct {
        int Status;
        std::size_t Sends;
        bool IsRetryOffered;
    } refusals[] = {
        {HttpStatus::InternalServerError, 2, true},
        {HttpStatus::BadRequest, 1, false},
    };
    Level.IslandHordeId = "h";
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.Status);
        GameServer.AddScript({.Path = std::string(HordeWin), .Times = 2, .Status = refusal.Status});
        Win();
        EXPECT_EQ(Bookings().size(), refusal.Sends);
        const Ref<NetworkErrorPopup> popup = NetworkErrorPopup::Instance();
        ASSERT_TRUE(popup);
        ASSERT_TRUE(popup->ShowingOrShown());
        const NetworkErrorPopupModel& model = ModelOf(*popup);
        EXPECT_EQ(model.DialogType == ENetworkDialogType::Custom, refusal.IsRetryOffered);
        EXPECT_EQ(model.ButtonAText == Localize(InitialLocaConfig::Instance()->Retry), refusal.IsRetryOffered);
        EXPECT_EQ(model.ButtonBText == Localize(InitialLocaConfig::Instance()->Cancel), refusal.IsRetryOffered);
        GameServer.ClearScripts();
        if (refusal.IsRetryOffered) {
            // Another try books the win, and the rewards follow.
            Answer(std::string(HordeWin), Booked(40));
            model.OnButtonA();
            Settle();
            EXPECT_EQ(Bookings().size(), 1u);
            EXPECT_FALSE(popup->ShowingOrShown());
        } else {
            popup->Close();
        }
    }
}

TEST_F(ResultBookingTest, ALostFightsRewardsReachTheMetaGameBeforeTheOfferTriggerAndTheAchievementUpdate) {
    // The sample's starter pack is offered after a lost fight.
    GlobalFeatureToggleConfig::Instance()->TargetedOffersEnabled = true;
    IapController::Instance().Initialize();
    const std::string starter = IapController::Instance().GetShopItem("offer_starter")->ConfigId();
    MetaGameMain::SetParameters(MakeShared<SessionData>());
    Level.IslandHordeId = "h";
    Level.Mission->HordeLevel = 1;
    OpenLevel();
    StartFight();
    // Given once the hero has taken the field, so that the fight keeps the player's set-up.
    const Json counters =
        Json::Object({{"countersAsList", Json::Array({Json::Object({{"type", "LOG_INS"}, {"value", 1}})})}});
    Merge(Json::Object(
        {{"counters", counters},
         {"targetedOffers", Json::Object({{"activeTargetedOffers", Json::Array({starter})},
                                          {"timeLimitedOfferStartTimes", Json::Object({{starter, Date()}})}})}}));
    Answer("/islands/isle/attackHorde/h/lose/v4", Booked(40));
    GS_Result::Switch(EFinishReason::Killed, {});
    CloseSplash();
    StepSeconds(2);
    const Shared<SessionData> session = MetaGameMain::SessionData;
    ASSERT_TRUE(session);
    EXPECT_EQ(session->Result, SessionData::EResult::Lost);
    ASSERT_EQ(session->Rewards.size(), 1u);
    EXPECT_EQ(session->Rewards[0].Amount, 40);
    EXPECT_THAT(TakeSent(), Not(Contains(HasSubstr("/achievements/"))));

    // The island button: the offer is shown and stored before the achievements are brought up to date.
    GS_Result::Instance()->EXTERNAL_LoadIslandView();
    Settle();
    EXPECT_THAT(TakeSent(),
                ElementsAre(AllOf(StartsWith("PUT /clientSavegame/"), HasSubstr("OfferLastTriggered_" + starter))));
    // The offer waits for the player; once it is closed the button leads on, as the offer is shown once only.
    ASSERT_TRUE(TargetedOfferPopUp::Instance()->ShowingOrShown());
    TargetedOfferPopUp::CloseMenu();
    StepSeconds(1);
    GS_Result::Instance()->EXTERNAL_LoadIslandView();
    Settle();
    EXPECT_THAT(TakeSent(), Contains(StartsWith("POST /achievements/updateMyProgress ")));
    EXPECT_TRUE(GameMain::IslandHordeId().empty());
}

} // namespace
} // namespace Vantreel
