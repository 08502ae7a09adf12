#include "framework/util/GameVersionManager.h"

#include "support/EngineTest.h"
#include "support/TestContent.h"

namespace Vantreel {
namespace {

struct RevisionCase {
    const char* Text;
    int Revision;
};

void PrintTo(const RevisionCase& revisionCase, std::ostream* out) {
    *out << revisionCase.Revision;
}

class GameVersionManagerTest : public EngineTest, public testing::WithParamInterface<RevisionCase> {};

TEST_P(GameVersionManagerTest, ReadsTheVersionResource) {
    const TestContent content({{"Resources/Version.txt", GetParam().Text}});

    EXPECT_EQ(GameVersionManager::Revision(), GetParam().Revision);
}

INSTANTIATE_TEST_SUITE_P(Texts, GameVersionManagerTest,
                         testing::Values(RevisionCase{" 4711\n", 4711}, RevisionCase{"beta", 0}, RevisionCase{"", -1}));

} // namespace
} // namespace Vantreel
