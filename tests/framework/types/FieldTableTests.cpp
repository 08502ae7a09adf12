/*
 * Collects the float fields reachable from a chained asset as paths, then reads and writes through
 * one of them.
 */
#include "framework/types/FieldTable.h"

#include "engine/scene/DataAsset.h"
#include "framework/types/SkillNumber.h"
#include "support/EngineTest.h"

namespace Vantreel {
namespace {

class ChainLink final : public DataAsset {
    REFLECTED(ChainLink, DataAsset);

public:
    SkillNumber Damage;
    Ref<ChainLink> Next;
};

REFLECT(ChainLink, type) {
    type.FIELD(Damage).FIELD(Next);
}

FieldTable<int> FloatsOfAChain(int maxDepth, std::string_view skipped = "") {
    return {ChainLink::StaticType(), [=](const FieldInfo& field) { return field.Name != skipped; },
            [](const FieldInfo& field) { return field.Type == &ValueTypeOf<float>; }, maxDepth};
}

using FieldTableTest = EngineTest;

TEST_F(FieldTableTest, FindsFieldsDownToTheGivenDepth) {
    EXPECT_EQ(FloatsOfAChain(0).Fields.size(), 0u);
    // The four are Damage.Boost, the two bounds inside Damage.Default, and Next.Damage.Boost.
    // Without Next the last one goes, and without Boost just the two bounds remain.
    EXPECT_EQ(FloatsOfAChain(2).Fields.size(), 4u);
    EXPECT_EQ(FloatsOfAChain(2, "Next").Fields.size(), 3u);
    EXPECT_EQ(FloatsOfAChain(2, "Boost").Fields.size(), 2u);
}

TEST_F(FieldTableTest, ReadsAndWritesOnlyWhatCanBeReached) {
    // Leaving out Default puts Damage.Boost at 0 and Next.Damage.Boost at 1. The latter crosses
    // Next, which is null in a new asset, so access reports failure until Next is set.
    const FieldPath nextBoost = FloatsOfAChain(2, "Default").Fields.at(1);
    const auto root = DataAsset::Create<ChainLink>();
    EXPECT_FALSE(nextBoost.IsAvailable(root.Get()));
    EXPECT_FALSE(nextBoost.GetValue<float>(root.Get()));
    EXPECT_FALSE(nextBoost.SetValue(root.Get(), 3.0f));

    root->Next = DataAsset::Create<ChainLink>();
    EXPECT_TRUE(nextBoost.SetValue(root.Get(), 3.0f));
    EXPECT_EQ(root->Next->Damage.Boost, 3);
    EXPECT_EQ(nextBoost.GetValue<float>(root.Get()), 3);
    // The value must have the field's own type: an int for a float field throws instead of being
    // converted.
    EXPECT_THROW(nextBoost.SetValue(root.Get(), 3), InvalidCastError);
}

} // namespace
} // namespace Vantreel
