/*
 * Checks small value types: ranges, numbers that grow by level, tuples, hashed strings and timed
 * periods. Random results depend on the order of draws, so the seeded tests restart the sequence
 * with a level change and compare. Periods run on scaled frame time.
 */
#include "engine/time/Time.h"
#include "framework/types/HashString.h"
#include "framework/types/SkillNumber.h"
#include "framework/types/TimePeriod.h"
#include "framework/types/Tuple.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "support/FrameworkTest.h"
#include "support/TestContent.h"

namespace Vantreel {
namespace {

TEST(Range, RoundsHalvesToEvenAndScalesIntoASpan) {
    // The bounds may come in either order. Integer clamping rounds them, 3.5 to 4 and 2.5 to 2.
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
    // Uses the fourth draw, since the vector took three: 0.52276 becomes 0.523 in thousandths, and
    // 10 + 10 * 0.523 = 15.23.
    EXPECT_FLOAT_EQ(ZSystemRandomExtension::Range(random, 10.0f, 20.0f), 15.23f);
}

TEST(SkillNumber, MultipliesByTheBoostForEachLevel) {
    EXPECT_EQ(SkillNumber(Range(10), 2).GetRange(0), Range(10));
    // 10 * 2 * 2 * 2 = 80. Without a boost, as in the next check, the level changes nothing.
    EXPECT_EQ(SkillNumber(Range(10), 2).GetRange(3), Range(80, 80));
    EXPECT_EQ(SkillNumber(10).Single(3), 10);
    // The cast cuts 2.7 to 2, while SingleInt rounds it to 3.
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
    // The eighth item is Rest, so 9 replaces 8 and 7 + 9 = 16.
    record.SetRest(9);
    EXPECT_EQ(record.Item7() + record.Rest(), 16);
}

class TunedAsset final : public DataAsset {
    REFLECTED(TunedAsset, DataAsset);

public:
    HashString State;
    std::vector<Range> Ranges;
    std::vector<SkillNumber> Numbers;
};

REFLECT(TunedAsset, type) {
    type.FIELD(State).FIELD(Ranges).FIELD(Numbers);
}

using ValueTypesTest = FrameworkTest;

TEST_F(ValueTypesTest, ContentHasShortFormsAndFormerNames) {
    // A plain number stands for a single value, a pair is put in order, and From and To fill the
    // bounds.
    const TestContent content({{"Assets/Tuned.asset", R"({"$type": "TunedAsset", "State": "Idle",
        "Ranges": [3, [5, 2], {"From": 1, "To": 4, "IsSplit": true}],
        "Numbers": [[1, 2], {"Default": 10, "Boost": 2, "HasBoost": true}]})"}});
    const auto asset = content.Load<TunedAsset>("Assets/Tuned.asset");
    EXPECT_EQ(asset->State, HashString("Idle"));
    EXPECT_THAT(asset->Ranges, testing::ElementsAre(Range(3), Range(2, 5), Range(1, 4)));
    EXPECT_THAT(asset->Numbers, testing::ElementsAre(SkillNumber(1, 2), SkillNumber(Range(10), 2)));
}

TEST_F(ValueTypesTest, UnderAFixedSeedEveryLevelDrawsTheSameAndOnlySpansDraw) {
    const auto draw = [] { return std::array{Range(0, 1000).Random(), Range(0, 1000).Random()}; };
    SetCommandLine("-SetSeed 42");
    const auto first = draw();
    EXPECT_NE(draw(), first);

    ChangeLevel();
    // A single value takes no draw, so the sequence is still at its start.
    Range(3).Random();
    EXPECT_EQ(draw(), first);

    ChangeLevel();
    // Boosting turns the single 10 into a span from 20 to 20, which does take a draw. The next one
    // is therefore the second of the sequence.
    EXPECT_EQ(SkillNumber(Range(10), 2).Random(1), 20);
    EXPECT_EQ(draw()[0], first[1]);
}

using TimePeriodTest = EngineTest;

TEST_F(TimePeriodTest, RunsOnGameTimeAndStopsAtItsEnd) {
    TimePeriod period;
    Step();
    EXPECT_FALSE(period.IsOngoing() || period.HasEnded());
    EXPECT_EQ(period.ElapsedNormalizedTime(), 0);

    period.Start(2);
    Time::SetTimeScale(0.5f);
    // 60 frames of 1/30 second at half speed are 1 second of game time, half of the period. The
    // 120 frames below bring it to 3, but the elapsed time stops at 2.
    Step(60);
    EXPECT_TRUE(period.IsOngoing());
    EXPECT_NEAR(period.ElapsedNormalizedTime(), 0.5f, 1e-3);
    Step(120);
    EXPECT_TRUE(period.HasEnded());
    EXPECT_FLOAT_EQ(period.ElapsedTime(), 2);

    // A period of no length has ended at once and counts as complete, with no division of 0 by 0.
    period.Start(0);
    EXPECT_TRUE(period.HasEnded());
    EXPECT_EQ(period.ElapsedNormalizedTime(), 1);
}

} // namespace
} // namespace Vantreel
