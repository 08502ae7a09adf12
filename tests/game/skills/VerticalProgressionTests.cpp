/*
 * Checks how a number on a skill is scaled by a curve of factors, one for each level, that an item
 * or an owner holds. The curves are read from lines of text with the curve's name first and its
 * factors after it, separated by semicolons. The tests then ask for the progression of a plain 10,
 * so that the result shows the factor directly.
 */
#include "engine/text/Culture.h"
#include "game/skills/VerticalProgression.h"
#include "support/MathMatchers.h"
#include "support/SkillTest.h"

namespace Vantreel {
namespace {

using namespace VerticalProgressionExtensions;

class VerticalProgressionTest : public SkillTest {
protected:
    static SkillNumber Ten(VerticalProgressionCurve curve) {
        SkillNumber number(10.0f);
        number.VerticalProgression = curve;
        return number;
    }

    // A curve made only of ones changes nothing and is not stored, and empty cells are skipped, so
    // Trap_Slow_1 has 0.5 as its factor for level 0.
    const Ref<ConfigWithVerticalProgression> Item = Author<ConfigWithVerticalProgression>(
        R"("verticalProgressionData": ["Hero_Damage_1;1;1.5;2.25", "Hero_Health_1;1;1", "Trap_Slow_1;;0.5;;"])");
};

TEST_F(VerticalProgressionTest, ALevelPicksItsFactorOrTheLast) {
    // Level 7 is past the three factors and takes the last, 10 * 2.25 = 22.5. A level below zero
    // leaves the 10 unchanged.
    for (const auto& [level, expected] : {std::pair{-1, 10.0f}, {0, 10}, {1, 15}, {7, 22.5f}}) {
        EXPECT_EQ(GetProgression(Ten(VerticalProgressionCurve::Hero_Damage_1), *Item, level, 0, false), expected);
    }
    EXPECT_EQ(GetProgression(Ten(VerticalProgressionCurve::Trap_Slow_1), *Item, 0, 0, false), 5);
    EXPECT_FALSE(Item->VerticalProgressionFields.contains(VerticalProgressionCurve::Hero_Health_1));

    const SkillNumber boosted(Range(5.0f), 2.0f);
    // This number names no curve. Its own factor gives 5 * 2 = 10, and the last argument set to
    // true leaves that factor out.
    EXPECT_EQ(GetProgression(boosted, *Item, 0, 1, false), 10);
    EXPECT_EQ(GetProgression(boosted, *Item, 0, 1, true), 5);
}

TEST_F(VerticalProgressionTest, FactorsAreReadWithADecimalPointWhateverTheDevicesLanguage) {
    const Culture& before = Culture::Current();
    // German writes a decimal comma. The culture must be set while the text is read, and put back
    // before anything else runs.
    Culture::SetCurrent(Culture::Get("de"));
    const auto item = Author<ConfigWithVerticalProgression>(R"("verticalProgressionData": ["Hero_Damage_1;1;1.5"])");
    Culture::SetCurrent(before);
    EXPECT_EQ(GetProgression(Ten(VerticalProgressionCurve::Hero_Damage_1), *item, 1, 0, false), 15);
}

TEST_F(VerticalProgressionTest, ASkillFallsBackOnItsOwnersCurves) {
    const Ref<Actor> owner = Dummy();
    // The factors of 9 would give 90 and so betray a wrong order: the item's own curve comes
    // first, and the owner's is asked only for a curve the item lacks.
    owner->Config()->VerticalProgressionFields = {{VerticalProgressionCurve::Hero_Damage_1, {9, 9}},
                                                  {VerticalProgressionCurve::Hero_Damage_2, {1, 3}}};
    const Shared<Skill> skill = owner->TryAddSkill(NewSkill(SkillTag::Hit), Item, 1);
    EXPECT_EQ(GetProgression(Ten(VerticalProgressionCurve::Hero_Damage_1), skill), 15);
    EXPECT_EQ(GetProgression(Ten(VerticalProgressionCurve::Hero_Damage_2), skill), 30);
    EXPECT_EQ(GetProgression(Ten(VerticalProgressionCurve::Hero_Damage_1), Shared<Skill>()), 10);
}

TEST_F(VerticalProgressionTest, AMistakeLeavesTheCurvesAsTheyWere) {
    const auto before = Item->VerticalProgressionFields;
    for (const std::string mistake : {"Nonsense;2", ";;", "Hero_Damage_2;two"}) {
        // A good line stands before the wrong one, so an import that stored line by line would
        // leave Hero_Damage_3 behind. The mistakes are an unknown name, no name at all and a
        // factor that is not a number.
        EXPECT_THROW(ImportVerticalProgressionCSV(*Item, std::vector<std::string>{"Hero_Damage_3;2", mistake}, true),
                     FormatError);
        EXPECT_EQ(Item->VerticalProgressionFields, before);
    }
}

} // namespace
} // namespace Vantreel
