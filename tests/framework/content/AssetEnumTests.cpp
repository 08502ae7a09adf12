/*
 * Checks how a name becomes a number: through its hash for a plain kind, or through the next free
 * bit for a kind derived from AssetEnumFlags. Bits are shared by the whole kind, so the order of
 * the statements matters.
 */
#include "framework/content/AssetEnum.h"

#include <gtest/gtest.h>

namespace Vantreel {
namespace {

struct Kind {};
struct Category : AssetEnumFlags {};

TEST(AssetEnum, AMemberIsItsSignExtendedHash) {
    EXPECT_FALSE(AssetEnum<Kind>::Get("123456789"));
    EXPECT_FALSE(AssetEnum<Kind>::Contains("123456789"));
    // The CRC-32 of these nine digits is CBF43926. Its top bit is set, so widening it to 64 bits
    // fills the upper half with F.
    const AssetEnum<Kind>::Value value = "123456789";
    EXPECT_EQ(value.ToString(), "FFFFFFFFCBF43926");
    EXPECT_EQ(AssetEnum<Kind>::Get("123456789"), value);
    EXPECT_NE(value, AssetEnum<Kind>::None);
}

TEST(AssetEnum, FlagsTakeBitsInOrderOfFirstUseAndShareThemPast64) {
    using Value = AssetEnum<Category>::Value;
    EXPECT_EQ(Value("Slow").RawValue(), 1u);
    // Slow already holds bit 0, so Stun takes bit 1 and Burn bit 2, which is the value 4.
    AssetEnum<Category>::VerifyValues(std::array<HashString, 3>{"Stun", "Slow", "Burn"});
    EXPECT_TRUE(AssetEnum<Category>::Verified());
    EXPECT_EQ(Value("Burn").RawValue(), 4u);
    // Fills bits 3 to 63; the next new name then lands on the bit of Slow.
    for (int index = 3; index < 64; ++index) {
        EXPECT_EQ(Value(std::to_string(index)).RawValue(), std::uint64_t{1} << index);
    }
    EXPECT_EQ(Value("OneTooMany"), Value("Slow"));
}

} // namespace
} // namespace Vantreel
