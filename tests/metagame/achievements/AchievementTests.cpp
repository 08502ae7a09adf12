/*
 * Drives the achievement trackers by firing kill signals and checks what reaches the server, the
 * noted outcomes and the badge. The fixture listens to the two achievement signals and turns them
 * into outcome strings and a badge number. Kills are counted when the signal fires, and a report
 * leaves once a tier is reached, so a test settles before it looks at the answers. Progress lives
 * in the shared achievement state, which is looked up again for each check. One test skips the
 * signals and hands update answers to the achievement directly.
 */
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"
#include "game/actors/zombie/Zombie.h"
#include "metagame/achievements/Achievement.h"
#include "metagame/achievements/AchievementState.h"
#include "support/ProfileTest.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The sample's "Slayer" counts every kill; its tiers are fulfilled at 10, 50 and 250.
class AchievementTest : public ProfileTest {
protected:
    AchievementTest() { Listen(); }

    // Called again after a restart. The outcome then appears exactly once, so the constructor's
    // subscription must not outlive the restart, or the tier would be noted twice.
    void Listen() {
        Signal<AchievementFulFilledEvent>::Event +=
            DontUnregisterOnLoad(this, [this](const AchievementFulFilledEvent& event) {
                Outcomes.push_back(Format("{0} tier {1}", event.FulFilledAchievement->Name(), event.TierIndex));
            });
        Signal<UncollectedAchievementsEvent>::Event +=
            DontUnregisterOnLoad(this, [this](const UncollectedAchievementsEvent& event) { _Badge = event.Amount; });
    }

    // Searches by asset path and returns null if the sample has no such asset. Looking it up on
    // each call keeps a test from holding an achievement across a level change or restart.
    static Shared<Achievement> Slayer() {
        for (const auto& [id, achievement] : AchievementState::Instance().Achievements) {
            if (ContentManager::ToPath(id).ends_with("/Slayer.asset")) {
                return achievement;
            }
        }
        return nullptr;
    }

    static void Kill(int zombies) {
        for (int count = 0; count < zombies; ++count) {
            Signal<>::Fire(ZombieKillsEvent{});
        }
        Settle();
    }

    // Takes all sent lines and drops those for other paths, so a later check cannot find them any
    // more.
    std::vector<std::string> Reports() {
        std::vector<std::string> reports;
        for (const std::string& line : TakeSent()) {
            if (line.starts_with("POST /achievements/")) {
                reports.push_back(line);
            }
        }
        return reports;
    }

    // Starts at -1, so a badge that was never announced cannot pass for an announced zero.
    int _Badge = -1;
};

TEST_F(AchievementTest, AReachedTierIsReportedAtOnceAndCollectedInOrder) {
    ASSERT_TRUE(Slayer());
    Kill(9);
    EXPECT_THAT(Reports(), IsEmpty());
    EXPECT_EQ(Slayer()->TrackerCounter, 9);

    // The tenth kill reaches the first tier, which has index 0. The report covers the whole step
    // from 0 to 10, as the first nine were only counted locally.
    Kill(1);
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr(R"("lastKnownTrackerCount":0,"newTrackerCount":10)")));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("Slayer tier 0"));
    EXPECT_TRUE(Slayer()->IsCollectible());
    EXPECT_EQ(_Badge, 1);
    EXPECT_EQ(AchievementState::Instance().UncollectedAchievementAmount(), 1);

    const int gems = Profile().GetCurrency(IdOf("Gems"));
    AchievementState::Instance().CollectAchievement(Slayer()->ConfigId, Notes("collected"), Notes("not collected"));
    // Busy until the answer.
    EXPECT_FALSE(Slayer()->IsCollectible());
    Settle();
    EXPECT_THAT(TakeOutcomes(), ElementsAre("collected"));
    EXPECT_EQ(Profile().GetCurrency(IdOf("Gems")), gems + 5);
    EXPECT_FALSE(Slayer()->IsCollectible());
    // The list is fetched again after a collection, and recounted.
    AchievementState::Instance().RequestAchievements();
    Settle();
    EXPECT_EQ(_Badge, 0);

    // The second tier is not reached yet, so nothing is sent for it.
    EXPECT_FALSE(Slayer()->Collect({}, {}));
    Reports();
    Settle();
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(AchievementTest, CountingGoesOnAfterALevelChangeAndARestart) {
    Kill(4);
    // A level change keeps the design data.
    ChangeLevel("Empty", {"gamedesign"});
    Kill(4);
    EXPECT_EQ(Slayer()->TrackerCounter, 8);

    // Eight kills are below the first tier, so the count must survive the restart by itself: 8 + 2
    // = 10 fulfils tier 0.
    RestartApplication();
    StartSession();
    Settle();
    Listen();
    Kill(2);
    EXPECT_EQ(Slayer()->TrackerCounter, 10);
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr(R"("newTrackerCount":10)")));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("Slayer tier 0"));

    // Each kill is counted once, however many times the trackers were linked.
    Kill(1);
    EXPECT_EQ(Slayer()->TrackerCounter, 11);
}

TEST_F(AchievementTest, AnUpdateAnswerReportsTheFulfilledTierWhenTheCountRisesOrFalls) {
    ASSERT_TRUE(Slayer());
    const auto answer = [](int trackerCount, int tiersFulfilled) {
        AchievementUpdateResponse::ResponseData progress;
        progress.TrackerCount = trackerCount;
        progress.TierFulfilledCount = tiersFulfilled;
        return progress;
    };
    // The answer carries a number of tiers while the event carries an index, so 2 fulfilled tiers
    // are named as tier 1.
    Slayer()->UpdateFrom(answer(50, 2));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("Slayer tier 1"));
    Slayer()->UpdateFrom(answer(50, 2));
    EXPECT_THAT(TakeOutcomes(), IsEmpty()) << "no change";
    Slayer()->UpdateFrom(answer(10, 1));
    EXPECT_THAT(TakeOutcomes(), ElementsAre("Slayer tier 0"));
    Slayer()->UpdateFrom(answer(0, 0));
    EXPECT_THAT(TakeOutcomes(), IsEmpty()) << "no tier is left to name";
}

TEST_F(AchievementTest, ARefusedReportLeavesTheAchievementIdleAndCollectible) {
    Kill(9);
    for (const int code : {2102, 500}) {
        Refuse("/achievements/updateMyProgress", code);
        Kill(1);
        // Idle again, so its fulfilled tier can still be collected.
        EXPECT_TRUE(Slayer()->IsCollectible()) << code;
        // Back to one short of the tier, so the next round's single kill reaches 10 again and
        // triggers another report.
        Slayer()->TrackerCounter = 9;
    }
    ExpectError("RequestUpdateProgress");
}

} // namespace
} // namespace Vantreel
