#include "engine/time/Clock.h"
#include "server/AccountTest.h"
#include "server/world/Wire.h"

#include <gmock/gmock.h>

namespace Server {
namespace {

/// An arrival at a camp or a raid on it, as the island's feed tells it.
struct Booking {
    std::string Type;
    DateTime At;
    std::string HordeId;
    std::string LocationId;
    std::string PlayerId;

    bool operator==(const Booking& other) const {
        // Ids are drawn from a counter that every request moves on.
        return Type == other.Type && At == other.At && LocationId == other.LocationId && PlayerId == other.PlayerId;
    }
};

void PrintTo(const Booking& booking, std::ostream* out) {
    *out << booking.Type << " " << booking.At.ToString("s") << " " << booking.LocationId;
}

/// The server's time zone and the design's night, in hours.
struct Night {
    std::string Name;
    double ZoneOffset;
    double Start;
    double End;
};

void PrintTo(const Night& night, std::ostream* out) {
    *out << night.Name;
}

/// A new player on the small island of the sample design, who joins at a known time of day, in the time zone and with
/// the night of the parameter, and then stays away. The hordes that the island brings walk to a camp and raid it.
class RaidTimingTest : public AccountTest, public testing::WithParamInterface<Night> {
protected:
    RaidTimingTest() {
        Clock::SetZoneOffset(ZoneOffset());
        Game.EditDesign([this](Json& design) {
            design["toggles"].Set("featureToggleSkipTutorial", true);
            // Room for all that eight days bring.
            design["metaGame"].Set("maxNumberOfIslandEvents", 1000);
            design["metaGame"].Set("nightRaidProtectionStartHourOfDay", GetParam().Start);
            design["metaGame"].Set("nightRaidProtectionEndHourOfDay", GetParam().End);
            const Json& rules = design.At("metaGame");
            const auto hours = [&](std::string_view name) { return TimeSpan::FromHours(rules.At(name).AsDouble()); };
            IdleTime = hours("hordeIdleHours");
            RoadTime = TimeSpan::FromHours(rules.At("roadDuration").AsDouble() /
                                           rules.At("hordeSpeedMultiplierNormal").AsDouble());
            RaidTime = hours("hordeRaidHours");
            BlockTime = hours("raidProtectionHours");
            NightStart = hours("nightRaidProtectionStartHourOfDay");
            NightEnd = hours("nightRaidProtectionEndHourOfDay");
        });
        SetServerTime(Joined);
        StartAndLogIn();
        IslandId = Island().At("islandId").AsString();
    }

    static TimeSpan ZoneOffset() { return TimeSpan::FromHours(GetParam().ZoneOffset); }

    void SetServerTime(DateTime moment) { Game.SetClockOffset(moment - Clock::UtcNow()); }

    void AskAt(DateTime moment) {
        SetServerTime(moment);
        Island();
    }

    /// The arrivals and raids of the feed, oldest first.
    std::vector<Booking> Bookings() const {
        const Json page = Ask(EHttpMethod::Get, "/islands/" + IslandId + "/events/1000/1");
        std::vector<Booking> bookings;
        for (const Json& event : page.Items() | std::views::reverse) {
            const std::string& type = event.At("type").AsString();
            if (type == "StartRaiding" || type == "Raid") {
                bookings.push_back({type, DateTime::Parse(event.At("timeStamp").AsString()),
                                    event.At("hordeId").AsString(), event.At("locationId").AsString(),
                                    event.At("playerProfileId").AsString()});
            }
        }
        return bookings;
    }

    /// The time of day on the clock of the server's zone.
    TimeSpan LocalTimeOfDay(DateTime moment) const { return (moment + ZoneOffset()).TimeOfDay(); }

    bool IsAtNight(DateTime moment) const {
        const TimeSpan time = LocalTimeOfDay(moment);
        return NightStart <= NightEnd ? NightStart <= time && time < NightEnd : NightStart <= time || time < NightEnd;
    }

    /// When a raid on a camp falls due by the design's rules: the raid's hours after the horde came or after the
    /// camp's block ended, whichever is later, and at the end of the night if that falls in it.
    DateTime RaidDue(DateTime arrival, DateTime blockedUntil) const {
        const DateTime due = std::max(arrival, blockedUntil) + RaidTime;
        if (!IsAtNight(due)) {
            return due;
        }
        const TimeSpan time = LocalTimeOfDay(due);
        // A night that passes midnight ends on the next day.
        return due - time + NightEnd + (time < NightEnd ? TimeSpan::Zero() : TimeSpan::FromDays(1));
    }

    /// Every raid at the moment that the rules give it, from the arrival of its horde and the raid before on its camp.
    /// Gives the raids.
    int ExpectRaidsWhenDue(const std::vector<Booking>& bookings) const {
        std::map<std::string, DateTime> arrivals;
        std::map<std::string, DateTime> blockedUntil;
        int raids = 0;
        for (const Booking& booking : bookings) {
            if (booking.Type == "StartRaiding") {
                arrivals[booking.HordeId] = booking.At;
                continue;
            }
            ++raids;
            EXPECT_TRUE(arrivals.contains(booking.HordeId)) << "a horde raids where it has come";
            const DateTime due = RaidDue(arrivals[booking.HordeId], blockedUntil[booking.LocationId]);
            EXPECT_LE((booking.At - due).Duration(), Margin)
                << "raid " << raids << " at " << booking.At.ToString("s") << ", due at " << due.ToString("s");
            EXPECT_FALSE(IsAtNight(booking.At)) << "raid " << raids << " at " << booking.At.ToString("s");
            blockedUntil[booking.LocationId] = booking.At + BlockTime;
        }
        return raids;
    }

    /// The join is booked within a few frames of its moment, and every timer runs from there.
    static constexpr TimeSpan Margin = TimeSpan::FromTicks(TimeSpan::TicksPerMinute);
    const DateTime Joined = DateTime(2024, 3, 5, 8, 7, 0, EDateTimeKind::Utc);
    std::string IslandId;
    TimeSpan IdleTime;
    TimeSpan RoadTime;
    TimeSpan RaidTime;
    TimeSpan BlockTime;
    TimeSpan NightStart;
    TimeSpan NightEnd;
};

TEST_P(RaidTimingTest, ArrivalsAndRaidsWhileNobodyAskedAreBookedWhenTheyFellDue) {
    AskAt(Joined + TimeSpan::FromHours(25));
    const std::vector<Booking> dayLater = Bookings();
    ASSERT_THAT(dayLater, testing::Contains(testing::Field(&Booking::Type, "Raid")));

    // The first hordes come on the island as the player joins, rest, walk a road to the market, rest again and walk
    // the road to the camp.
    const DateTime firstArrival = Joined + IdleTime + RoadTime + IdleTime + RoadTime;
    EXPECT_EQ(dayLater.front().Type, "StartRaiding");
    EXPECT_LE((dayLater.front().At - firstArrival).Duration(), Margin)
        << "came at " << dayLater.front().At.ToString("s") << ", due at " << firstArrival.ToString("s");
    const int raidsInADay = ExpectRaidsWhenDue(dayLater);

    AskAt(Joined + TimeSpan::FromDays(8));
    const std::vector<Booking> weekLater = Bookings();
    EXPECT_THAT(weekLater, testing::IsSupersetOf(dayLater)) << "the first day stands as it was told";
    const int raidsInEightDays = ExpectRaidsWhenDue(weekLater);
    EXPECT_GT(raidsInEightDays, raidsInADay) << "new hordes come while the player is away";

    const Json island = Island();
    const Booking& lastRaid = *std::ranges::find(weekLater | std::views::reverse, std::string("Raid"), &Booking::Type);
    for (const Json& camp : island.At("playerCamps").Items()) {
        if (camp.At("locationId").AsString() == lastRaid.LocationId) {
            EXPECT_EQ(DateTime::Parse(camp.At("raidBlockedUntil").AsString()), lastRaid.At + BlockTime)
                << "the block runs from the raid";
        }
    }
    AskAt(Joined + TimeSpan::FromHours(1));
    AskAt(Joined + TimeSpan::FromDays(8));
    EXPECT_EQ(Bookings(), weekLater) << "a clock set back and forward again brings no raid twice";
    std::cout << "Raids in a day: " << raidsInADay << ", in eight days: " << raidsInEightDays << "\n";
}

TEST_P(RaidTimingTest, AnIslandBringsTheSameRaidsHoweverOftenItIsAsked) {
    const Json joined = Game.State();
    const DateTime end = Joined + TimeSpan::FromDays(8);
    for (DateTime moment = Joined; moment < end; moment += TimeSpan::FromHours(2)) {
        AskAt(moment);
    }
    AskAt(end);
    const std::vector<Booking> often = Bookings();

    Game.EditState([&](Json& state) { state = joined; });
    AskAt(Joined + TimeSpan::FromHours(25));
    AskAt(end);
    const std::vector<Booking> seldom = Bookings();

    EXPECT_EQ(seldom, often);
    ExpectRaidsWhenDue(seldom);
}

TEST_P(RaidTimingTest, AHordeThatAPlayerHeldInAFightGoesOnFromWhenItWasLetGo) {
    // The first horde is fought from before it sets out until after it would have come to the camp and raided it.
    const DateTime lured = Joined + TimeSpan::FromMinutes(25);
    AskAt(lured);
    const std::string hordeId = Island().At("hordes").At(0).At("objectId").AsString();
    const std::string fight = "/islands/" + IslandId + "/attackHorde/" + hordeId + "/";
    Ask(EHttpMethod::Post, "/playerProfiles/" + MyId + "/cheats/giveCurrency/100000");
    Ask(EHttpMethod::Post, fight + "lure/v2", Json::Object({{"maxPremiumCurrencyForMissingResources", 0}}));
    Ask(EHttpMethod::Post, fight + "start");
    const DateTime letGo = Joined + IdleTime + RoadTime + IdleTime + RoadTime + RaidTime + TimeSpan::FromHours(1);
    for (DateTime moment = lured; moment < letGo; moment += TimeSpan::FromMinutes(5)) {
        SetServerTime(moment);
        Ask(EHttpMethod::Post, fight + "refresh/v2");
    }
    SetServerTime(letGo);
    Ask(EHttpMethod::Post, fight + "lose/v4", Json::Object({{"killedZombies", 0}}));

    AskAt(Joined + TimeSpan::FromDays(2));
    const std::vector<Booking> bookings = Bookings();
    const auto ofFought = std::ranges::count(bookings, hordeId, &Booking::HordeId);
    EXPECT_GT(ofFought, 0) << "the horde goes on once it is let go";
    for (const Booking& booking : bookings) {
        if (booking.HordeId == hordeId) {
            EXPECT_GE(booking.At, WholeSecondFrom(letGo)) << booking.Type << " at " << booking.At.ToString("s");
        }
    }
    ExpectRaidsWhenDue(bookings);
}

INSTANTIATE_TEST_SUITE_P(Nights, RaidTimingTest,
                         testing::Values(Night{"MidnightToSixInUtc", 0, 0, 6},
                                         Night{"MidnightToSixFiveAndAHalfHoursAhead", 5.5, 0, 6},
                                         Night{"TenToSixInUtc", 0, 22, 6}),
                         [](const auto& info) { return info.param.Name; });

} // namespace
} // namespace Server
