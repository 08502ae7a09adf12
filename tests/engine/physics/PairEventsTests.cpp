#include "engine/physics/PairEvents.h"

#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

#include <random>
#include <set>

namespace Engine {
namespace {

struct PairEventsTest : EngineTest {
    /// What a notice said: whether it began, who heard it and of whom, by instance id.
    using Notice = std::tuple<bool, int, int>;
    static inline std::vector<Notice> Heard;

    static void Began(Component& listener, Collider& other) {
        Heard.emplace_back(true, listener.InstanceId(), other.InstanceId());
    }
    static void Ended(Component& listener, Collider& other) {
        Heard.emplace_back(false, listener.InstanceId(), other.InstanceId());
    }
    static bool Listens(const Component& component) { return dynamic_cast<const Collider*>(&component) != nullptr; }
};

TEST_F(PairEventsTest, ManyPairsThatComeGoAndComeAgainAreHeardOfInTheOrderOfTheColliders) {
    std::vector<Ref<SphereCollider>> colliders;
    for (int index = 0; index < 70; ++index) {
        colliders.push_back(Make<SphereCollider>("ball"));
    }
    PairEvents events(Began, Ended, Listens);
    std::mt19937 random(11);
    std::set<std::pair<int, int>> touching;
    // Two steps of as many pairs, all different, among the first half of the colliders and then among the second,
    // and then steps of few pairs and of many, so that the table of pairs grows and shrinks, and one with none.
    struct Share {
        int InAThousand;
        std::size_t From;
        std::size_t To;
    };
    const std::size_t half = colliders.size() / 2;
    const std::size_t all = colliders.size();
    for (const auto [share, from, to] :
         {Share{1000, 0, half}, Share{1000, half, all}, Share{10, 0, all}, Share{400, 0, all}, Share{400, 0, all},
          Share{30, 0, all}, Share{900, 0, all}, Share{0, 0, all}, Share{600, 0, all}, Share{600, 0, all},
          Share{5, 0, all}, Share{1000, 0, all}, Share{200, 0, all}}) {
        std::uniform_int_distribution<int> percent(0, 999);
        std::set<std::pair<int, int>> now;
        for (std::size_t first = from; first < to; ++first) {
            for (std::size_t second = first + 1; second < to; ++second) {
                if (percent(random) >= share) {
                    continue;
                }
                // Either way round, and some twice.
                const int repeats = percent(random) < 100 ? 2 : 1;
                for (int repeat = 0; repeat < repeats; ++repeat) {
                    if (percent(random) < 500) {
                        events.Add(*colliders[first], *colliders[second]);
                    } else {
                        events.Add(*colliders[second], *colliders[first]);
                    }
                }
                now.emplace(colliders[first]->InstanceId(), colliders[second]->InstanceId());
            }
        }
        std::vector<Notice> expected;
        for (const auto& [first, second] : touching) {
            if (!now.contains({first, second})) {
                expected.emplace_back(false, first, second);
                expected.emplace_back(false, second, first);
            }
        }
        for (const auto& [first, second] : now) {
            if (!touching.contains({first, second})) {
                expected.emplace_back(true, first, second);
                expected.emplace_back(true, second, first);
            }
        }
        Heard.clear();
        events.Deliver();
        ASSERT_EQ(Heard, expected) << "with " << share << " pairs in a thousand";
        touching = now;
    }
}

} // namespace
} // namespace Engine
