#include "framework/util/InspectorAttributes.h"

#include <gtest/gtest.h>

namespace Vantreel {
namespace {

TEST(InspectorAttributes, ConditionalHelpComesInWholeTriples) {
    EXPECT_TRUE(HelpIfUIAttribute(false, {"Costs gems", "Kind", 1, "Is free"}).Infos.empty());

    const HelpIfUIAttribute help(true, {"Costs gems", "Kind", 1, "Is free", 7, true});
    ASSERT_EQ(help.Infos.size(), 2u);
    EXPECT_EQ(help.Infos[0].Val, AttributeValue(1));
    EXPECT_EQ(help.Infos[1].Text, "Is free");
    EXPECT_FALSE(help.Infos[1].TestPropertyName);
}

} // namespace
} // namespace Vantreel
