#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "engine/time/Clock.h"
#include "server/AccountTest.h"
#include "server/world/Player.h"

#include <gmock/gmock.h>

namespace Server {
namespace {

/// A player of the sample design on the first island, whose server's clock the test sets, as a player may set their
/// device's clock back and forward by hand.
class DailyTurnTest : public AccountTest {
protected:
    DailyTurnTest() {
        Design = Json::Parse(File::ReadAll(DataFolders::StreamingAssets() / "serverdesign.json"));
        GemsId = Design.At("metaGame").At("currencies").At("gems").AsString();
        CoinsId = Design.At("metaGame").At("currencies").At("coins").AsString();
        Game.EditDesign([](Json& design) { design["toggles"].Set("featureToggleSkipTutorial", true); });
        StartAndLogIn();
        FirstDay = Game.Now().Date();
        Ask(EHttpMethod::Post, "/playerProfiles/" + MyId + "/cheats/giveCurrency/" + GemsId + "/1000");
    }

    /// A day some way ahead of the account's first, at midnight.
    DateTime DayAhead(int days) const { return FirstDay.AddDays(days); }
    void SetServerTime(DateTime moment) { Game.SetClockOffset(moment - Clock::UtcNow()); }

    const Json& Offer(const std::string& productId) const { return Design.At("shopItems").At(GuidOf(productId)); }

    std::string GuidOf(const std::string& productId) const {
        for (const auto& [guid, offer] : Design.At("shopItems").Members()) {
            if (offer.At("productId") == Json(productId)) {
                return guid;
            }
        }
        throw std::runtime_error("no offer " + productId);
    }

    int Amount(const std::string& configId) const {
        const Json profile = Ask(EHttpMethod::Get, "/playerProfiles/my");
        for (const Json& item : profile.At("inventoryItems").Items()) {
            if (item.At("configId") == Json(configId)) {
                return item.At("amount").AsInt();
            }
        }
        return 0;
    }

    /// The status of the answer.
    int Buy(const std::string& productId) const {
        const std::string currency = Offer(productId).At("purchaseRequirements").At(0).At("itemConfigId").AsString();
        return Send(EHttpMethod::Post, "/playerProfiles/startBundlePurchase",
                    Json::Object({{"productId", productId},
                                  {"currentRequirementAmounts", Json::Object({{currency, Amount(currency)}})},
                                  {"maxPremiumCurrencyForMissingResources", 0}}))
            ->Response()
            ->StatusCode;
    }

    /// Enough for a pack of the daily cards, whatever raids have taken.
    void GiveCoins() const {
        Ask(EHttpMethod::Post, "/playerProfiles/" + MyId + "/cheats/giveCurrency/" + CoinsId + "/500");
    }

    /// The status of the answer.
    int BuyCards(const std::string& productId) const {
        return Send(EHttpMethod::Post, "/playerProfiles/startBundlePurchase",
                    Json::Object({{"productId", productId},
                                  {"currentRequirementAmounts", Json::Object()},
                                  {"maxPremiumCurrencyForMissingResources", 0}}))
            ->Response()
            ->StatusCode;
    }

    /// Whether the client shows the offer as bought.
    bool IsShownBought(const std::string& productId) const {
        const Json profile = Ask(EHttpMethod::Get, "/playerProfiles/my");
        const Json& count = profile.Get("purchasedItems").Get(GuidOf(productId));
        return !count.IsNull() && count.AsInt() > 0;
    }

    Json Design;
    DateTime FirstDay;
    std::string GemsId;
    std::string CoinsId;
};

TEST_F(DailyTurnTest, TheDailyGiftIsGivenOnceADayWhenTheClockIsSetADayBackAndForwardAgain) {
    ASSERT_EQ(Offer("daily_gift").At("dailyPurchaseLimit").AsInt(), 1);
    // The reward day begins at 03:00 in the sample design. Raids on the camp take coins as the days pass, so each take
    // is counted at its own moment.
    const struct {
        std::string_view Case;
        DateTime Moment;
        int Status;
        int Coins;
    } takes[] = {
        {"taken on day 9", DayAhead(9).AddMinutes(3 * 60 + 30), 200, 100},
        {"the clock a day back", DayAhead(8).AddHours(20), 400, 0},
        {"and forward again", DayAhead(9).AddHours(4), 400, 0},
        {"the next day", DayAhead(10).AddHours(4), 200, 100},
    };
    for (const auto& [name, moment, status, coins] : takes) {
        SCOPED_TRACE(name);
        SetServerTime(moment);
        const int before = Amount(CoinsId);
        EXPECT_EQ(Buy("daily_gift"), status);
        EXPECT_EQ(Amount(CoinsId) - before, coins);
    }
}

TEST_F(DailyTurnTest, TheDailyGiftComesAgainAtTheResetHourOfTheServersTimeZone) {
    // Five hours east of UTC, the reward day of the sample design begins at 22:00 UTC of the day before.
    Clock::SetZoneOffset(TimeSpan::FromHours(5));
    const struct {
        std::string_view Case;
        DateTime Moment;
        int Status;
    } takes[] = {
        {"at 02:30 in the zone", DayAhead(8).AddMinutes(21 * 60 + 30), 200},
        {"at 03:30 in the zone", DayAhead(8).AddMinutes(22 * 60 + 30), 200},
        {"later that day in the zone", DayAhead(9).AddHours(12), 400},
    };
    for (const auto& [name, moment, status] : takes) {
        SCOPED_TRACE(name);
        SetServerTime(moment);
        EXPECT_EQ(Buy("daily_gift"), status);
    }
}

TEST_F(DailyTurnTest, TheBonusBoxesOfADayAreNotOpenedAgainWhenTheClockIsSetADayBack) {
    Game.EditDesign([](Json& design) {
        design["metaGame"].Set("numBonusBoxesPerDay", 1);
        design["metaGame"].Set("bonusBoxLimit", 1);
    });
    const auto open = [&](DateTime moment) {
        SetServerTime(moment);
        Ask(EHttpMethod::Post,
            "/playerProfiles/" + MyId + "/cheats/setCounter/" + std::to_string(ToInt(ECounter::ZOMBIES_KILLED)) + "/1");
        return Send(EHttpMethod::Post, "/playerProfiles/openBonusBox")->Response()->StatusCode;
    };
    EXPECT_EQ(open(DayAhead(9).AddHours(12)), 200);
    EXPECT_EQ(open(DayAhead(8).AddHours(12)), 400) << "an earlier day begins nothing again";
    EXPECT_EQ(open(DayAhead(9).AddHours(13)), 400);
    EXPECT_EQ(open(DayAhead(10).AddHours(12)), 200) << "the next day opens one again";
}

TEST_F(DailyTurnTest, APackOfTheDailyCardsSellsOnceWhileItsDisplayIsShownWhateverTheServersTimeZone) {
    ASSERT_EQ(Offer("cards_shotgun").At("purchaseLimit").AsInt(), 0);
    // The first island shows the display of the frost coil and the shotgun on the account's first day and every other
    // day after, each from midnight UTC to the next, where the client's countdown to new cards ends. The reward day
    // turns at 03:00 in the server's time zone, within a display: 21:30 UTC of the day before, five and a half hours
    // east of UTC.
    const struct {
        std::string_view Name;
        TimeSpan Offset;
        int Day;
    } zones[] = {{"in UTC", TimeSpan::Zero(), 2}, {"five and a half hours east", TimeSpan::FromMinutes(330), 10}};
    const struct {
        std::string_view Case;
        TimeSpan Since;
        int Status;
        bool IsShownBought;
    } moments[] = {
        {"bought at 00:30", TimeSpan::FromMinutes(30), 200, true},
        {"at 12:00", TimeSpan::FromHours(12), 400, true},
        {"at the display's last second", TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1), 400, true},
        {"under the next display, which does not show it", TimeSpan::FromDays(1), 400, false},
        {"at the first second of its display's next showing", TimeSpan::FromDays(2), 200, true},
        {"the clock set back to the showing before", TimeSpan::FromHours(12), 400, true},
        {"and on to the showing after", TimeSpan::FromDays(4), 200, true},
    };
    for (const auto& [zone, offset, day] : zones) {
        Clock::SetZoneOffset(offset);
        for (const auto& [name, since, status, isShownBought] : moments) {
            SCOPED_TRACE(std::string(zone) + ", " + std::string(name));
            SetServerTime(DayAhead(day) + since);
            GiveCoins();
            const int before = Amount(CoinsId);
            EXPECT_EQ(BuyCards("cards_shotgun"), status);
            EXPECT_EQ(Amount(CoinsId) < before, status == 200) << "paid only when sold";
            EXPECT_EQ(IsShownBought("cards_shotgun"), isShownBought);
        }
    }
}

TEST_F(DailyTurnTest, APackOfTheDailyCardsSellsAtTheNextShowingOfItsDisplayAfterTheRotationStartsLater) {
    SetServerTime(DayAhead(2).AddHours(12));
    GiveCoins();
    ASSERT_EQ(BuyCards("cards_shotgun"), 200);
    // The start date two days later, so that the first island shows each display on the days that it did.
    constexpr std::string_view DateForm = "yyyy'/'MM'/'dd";
    const DateTime start = DateTime::ParseExact(Design.At("shopCards").At("shopCardsStartDate").AsString(), DateForm);
    Game.EditDesign(
        [&](Json& design) { design["shopCards"].Set("shopCardsStartDate", start.AddDays(2).ToString(DateForm)); });
    EXPECT_EQ(BuyCards("cards_shotgun"), 400) << "the display shown is the one that sold it";
    SetServerTime(DayAhead(4).AddHours(12));
    GiveCoins();
    EXPECT_EQ(BuyCards("cards_shotgun"), 200);
}

TEST_F(DailyTurnTest, BooksFromBeforeTheDisplaysWereCountedKeepThePacksOfTheRewardDayOnlyWhereItShowedTheDisplay) {
    // As books of a server that counted a pack only for the reward day on which it was bought.
    const auto keptBefore = [&] {
        Game.EditState([&](Json& state) {
            Json& books = state["world"]["players"][MyId]["books"];
            books.Remove("cardDisplayBegan");
            books.Remove("cardPacks");
        });
    };
    const struct {
        std::string_view Case;
        DateTime Bought;
        DateTime Asked;
        int Status;
    } cases[] = {
        {"bought before the reward day turned, under the display still shown", DayAhead(2).AddMinutes(30),
         DayAhead(2).AddHours(12), 400},
        {"bought on a reward day that ended before the display shown began", DayAhead(4).AddHours(12),
         DayAhead(6).AddHours(12), 200},
    };
    for (const auto& [name, bought, asked, status] : cases) {
        SCOPED_TRACE(name);
        SetServerTime(bought);
        GiveCoins();
        ASSERT_EQ(BuyCards("cards_shotgun"), 200);
        keptBefore();
        SetServerTime(asked);
        GiveCoins();
        EXPECT_EQ(IsShownBought("cards_shotgun"), status == 400);
        EXPECT_EQ(BuyCards("cards_shotgun"), status);
    }
}

TEST_F(DailyTurnTest, ABoxOpenedAtOnceWithTheClockBehindItsStartCostsNoMoreThanItsWholeOpening) {
    ASSERT_EQ(Buy("box_silver"), 200);
    const Json box = Ask(EHttpMethod::Get, "/playerProfiles/my").At("gachaBoxItems").At(0);
    const std::string boxId = box.At("itemId").AsString();
    Ask(EHttpMethod::Post, "/playerProfiles/startOpenGachaBox/" + boxId);

    // The whole opening of three hours: 60 minutes at a quarter of a gem and 120 at a tenth.
    const double hours = Design.At("items").At(box.At("configId").AsString()).At("hoursToOpen").AsDouble();
    ASSERT_EQ(hours, 3);
    const int wholePrice = 15 + 12;
    Game.SetClockOffset(TimeSpan::FromMinutes(-70));
    const int gems = Amount(GemsId);
    const auto openAtOnce = [&](int budget) {
        return Send(EHttpMethod::Post, "/playerProfiles/instantlyFinishOpenGachaBox/" + boxId,
                    Json::Object({{"maxPremiumCurrencyToSpend", budget}}));
    };
    const auto refused = openAtOnce(wholePrice - 1);
    EXPECT_EQ(refused->Response()->StatusCode, 400) << refused->Response()->Body;
    const auto opened = openAtOnce(wholePrice);
    EXPECT_EQ(opened->Response()->StatusCode, 200) << opened->Response()->Body;
    EXPECT_EQ(Amount(GemsId), gems - wholePrice);
}

} // namespace
} // namespace Server
