/*
 * Checks the names made from enum declarations in both directions, for plain enums and for flags,
 * with values chosen to include gaps, repeats and combinations.
 */
#include "engine/core/Enum.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The values are -1, 0, 16, 16 and 17. The first name given for 16 wins, and 3 lies in the gap, so
// it is written as a number.
ENUM(EWeather, Unknown = -1, Clear, Rain = 0x10, Drizzle = Rain, Storm);

struct Door {
    FLAGS(EState, None = 0, Open = 1 << 0, Locked = 1 << 1, Broken = 4, Stuck = Locked | Broken);
    EState State = EState::Open | EState::Locked;
};

enum class EUnnamed { Only };
static_assert(!NamedEnum<EUnnamed> && !FlagsEnum<EWeather> && FlagsEnum<Door::EState>);

TEST(Enum, TableFollowsTheDeclarationThroughGapsAndRepeats) {
    EXPECT_EQ(EnumName(EWeather::Unknown), "Unknown");
    EXPECT_EQ(EnumName(EWeather::Clear), "Clear");
    EXPECT_EQ(EnumName(EWeather::Drizzle), "Rain");
    EXPECT_EQ(EnumName(EWeather::Storm), "Storm");
    EXPECT_EQ(EnumName(static_cast<EWeather>(3)), "3");
    EXPECT_EQ(ParseEnum<EWeather>("Drizzle"), EWeather::Rain);
    EXPECT_EQ(ParseEnum<EWeather>("storm"), std::nullopt);
    EXPECT_EQ(ParseEnum<EWeather>("storm", true), EWeather::Storm);
    EXPECT_EQ(ParseEnum<EWeather>("Clear, Rain"), std::nullopt);
}

TEST(Enum, FlagsCombineByName) {
    EXPECT_EQ(EnumName(Door().State), "Open, Locked");
    EXPECT_EQ(EnumName(Door::EState::Locked | Door::EState::Broken), "Stuck");
    EXPECT_EQ(ParseEnum<Door::EState>("Open | Locked"), Door().State);
    // State is 3 and Stuck is 6. They share the bit worth 2, so a part of Stuck is set but not all
    // of it.
    EXPECT_FALSE(HasFlag(Door().State, Door::EState::Stuck));
    EXPECT_TRUE(HasAnyFlag(Door().State, Door::EState::Stuck));
}

} // namespace
} // namespace Engine
