/*
 * Loads animation names from content in several forms and picks among them by number or at random.
 * The names are gathered into a cached list, so a change to the source fields needs CacheDirty set
 * before it counts.
 */
#include "framework/content/ContentManager.h"
#include "framework/util/AnimationsProperty.h"
#include "support/FrameworkTest.h"
#include "support/TestContent.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

/// A configuration with animations in each form that content may use.
class AnimatedConfig final : public DataAsset {
    REFLECTED(AnimatedConfig, DataAsset);

public:
    AnimationsProperty One;
    AnimationsProperty Several;
    AnimationsProperty FromClips;
};

REFLECT(AnimatedConfig, type) {
    type.FIELD(One).FIELD(Several).FIELD(FromClips);
}

using AnimationsPropertyTest = FrameworkTest;

TEST_F(AnimationsPropertyTest, TakesStatesFromClipFileNamesThenFromNames) {
    const std::string clip = R"({"$type": "TextAsset"})";
    // The state is the part after the @ sign: Ada@Bite gives Bite, while Ada and Ada@ have none
    // and are passed over. Names follow the clips, hence Bite before Claw.
    const TestContent content({{"Assets/Art/Ada@Bite.anim", clip},
                               {"Assets/Art/Ada.anim", clip},
                               {"Assets/Art/Ada@.anim", clip},
                               {"Assets/Art/Skill.asset", R"({
        "$type": "AnimatedConfig", "One": "Cast", "Several": ["Left", "Right"],
        "FromClips": {"Names": ["Claw"], "Animations": ["./Ada@Bite.anim", "./Ada.anim", "./Ada@.anim"]}})"}});
    const auto config = ContentManager::Load<AnimatedConfig>("Assets/Art/Skill.asset");

    EXPECT_THAT(config->One.AnimationNames(), ElementsAre("Cast"));
    EXPECT_THAT(config->Several.AnimationNames(), ElementsAre("Left", "Right"));
    EXPECT_THAT(config->FromClips.AnimationNames(), ElementsAre("Bite", "Claw"));
}

TEST_F(AnimationsPropertyTest, AnyNumberPicksAVariationAndTheNamesAreKeptUntilMarkedDirty) {
    EXPECT_EQ(AnimationsProperty().Get(), HashString::Empty);

    AnimationsProperty property{"Bite", "Claw"};
    // Negative numbers wrap into the two names: -3 falls on index 1. The smallest int has no
    // positive counterpart, so negating it would overflow; it falls on index 0.
    EXPECT_EQ(property.Get(-3), "Claw");
    EXPECT_EQ(property.Get(std::numeric_limits<int>::min()), "Bite");
    property.Names.push_back("Spit");
    EXPECT_FALSE(property.Contains("Spit"));
    property.CacheDirty = true;
    EXPECT_TRUE(property.Contains("Spit"));
}

TEST_F(AnimationsPropertyTest, ASeedGivesTheSameDrawsAgainAfterALevelChange) {
    // Twenty draws from three names make an accidental match of two runs as rare as 1 in 3^20,
    // about 3.5 billion.
    const auto draw = [property = AnimationsProperty{"A", "B", "C"}] {
        std::vector<HashString> names(20);
        std::ranges::generate(names, [&] { return property.Get(); });
        return names;
    };
    SetCommandLine("-SetSeed 42");
    const auto first = draw();
    EXPECT_NE(draw(), first);
    ChangeLevel();
    EXPECT_EQ(draw(), first);
}

} // namespace
} // namespace Vantreel
