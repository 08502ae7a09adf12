#include "engine/time/Time.h"
#include "framework/types/SkillNumber.h"
#include "framework/types/TimePeriod.h"
#include "framework/types/Tuple.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "support/EngineTest.h"

namespace Vantreel {
namespace {

TEST(Range, RoundsHalvesToEvenAndScalesIntoASpan) {
    Range range(3.5f, 2.5f);
    EXPECT_EQ(range.Clamp(7), 4);
    EXPECT_EQ(range.Clamp(0), 2);
    EXPECT_TRUE(range.IsInRange(3.5f));
    range.RoundToInt();
    EXPECT_EQ(range, Range(2, 4));
    EXPECT_EQ(-1 * Range(1, 2), Range(-2, -1));
    EXPECT_EQ((2 * Range(3)).ToString(), "[Range: Min=6, Max=6, IsRange=True]");
}

TEST(Range, DrawsBothBounds) {
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        seen.insert(Range(5, 2).RandomInt());
    }
    EXPECT_THAT(seen, testing::ElementsAre(2, 3, 4, 5));
}

TEST(ZSystemRandomExtension, DrawsInThousandthsAndInOrder) {
    // Seed 42 draws 0.66811, 0.14091, 0.12552 and 0.52276.
    Random random(42);
    EXPECT_EQ(ZSystemRandomExtension::InsideUnitSphere(random), Vector3(0.336f, -0.719f, -0.750f));
    EXPECT_FLOAT_EQ(ZSystemRandomExtension::Range(random, 10.0f, 20.0f), 15.23f);
}

TEST(SkillNumber, MultipliesByTheBoostForEachLevel) {
    EXPECT_EQ(SkillNumber(Range(10), 2).GetRange(0), Range(10));
    EXPECT_EQ(SkillNumber(Range(10), 2).GetRange(3), Range(80, 80));
    EXPECT_EQ(SkillNumber(10).Single(3), 10);
    EXPECT_EQ(static_cast<int>(SkillNumber(2.7f)), 2);
    EXPECT_EQ(SkillNumber(2.7f).SingleInt(0), 3);
}

TEST(SkillNumber, ClampingKeepsTheProgressionAndDropsTheBoost) {
    SkillNumber number(Range(-1, 8), 2);
    number.VerticalProgression = VerticalProgressionCurve::Trap_Slow_1;
    EXPECT_EQ(
        number.MathClamp(0, 5).ToString(),
        "[SkillNumber: Default=[Range: Min=0, Max=5, IsRange=True], Boost=1, HasBoost=False, Progression=Trap_Slow_1]");
    EXPECT_EQ(SkillNumber(9).MathMin(5).Default, Range(5));
}

TEST(Tuple, ServesAsAKey) {
    std::map<Tuple<std::string, int>, int> counts{{{"axe", 1}, 5}};
    EXPECT_TRUE(counts.contains(Tuple<>::Create(std::string("axe"), 1)));
    EXPECT_FALSE(counts.contains({"axe", 2}));

    auto record = Tuple<>::Create(1, 2, 3, 4, 5, 6, 7, 8);
    record.SetRest(9);
    EXPECT_EQ(record.Item7() + record.Rest(), 16);
}

using TimePeriodTest = EngineTest;

TEST_F(TimePeriodTest, RunsOnGameTimeAndStopsAtItsEnd) {
    TimePeriod period;
    Step();
    EXPECT_FALSE(period.IsOngoing() || period.HasEnded());
    EXPECT_EQ(period.ElapsedNormalizedTime(), 0);

    period.Start(2);
    Time::SetTimeScale(0.5f);
    Step(60);
    EXPECT_TRUE(period.IsOngoing());
    EXPECT_NEAR(period.ElapsedNormalizedTime(), 0.5f, 1e-3);
    Step(120);
    EXPECT_TRUE(period.HasEnded());
    EXPECT_FLOAT_EQ(period.ElapsedTime(), 2);

    period.Start(0);
    EXPECT_TRUE(period.HasEnded());
    EXPECT_EQ(period.ElapsedNormalizedTime(), 1);
}

} // namespace
} // namespace Vantreel
