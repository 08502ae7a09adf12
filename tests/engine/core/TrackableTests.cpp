#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Engine {
namespace {

std::uint32_t SlotOf(const Trackable& object) {
    return static_cast<std::uint32_t>(object.GetLifeline().Key());
}

} // namespace

TEST(Trackable, AFreedSlotGoesToTheNextObjectLowestFirstAndNeverRevivesTheOldHandles) {
    // Made one after the other, they take the lowest slots free, so any slot still free lies above them.
    std::vector<std::unique_ptr<Trackable>> made;
    for (int index = 0; index < 5; ++index) {
        made.push_back(std::make_unique<Trackable>());
    }
    const std::uint32_t second = SlotOf(*made[1]);
    const std::uint32_t fourth = SlotOf(*made[3]);
    const Lifeline secondsLifeline = made[1]->GetLifeline();
    made[1].reset();
    made[3].reset();

    const Trackable next;
    const Trackable last;
    EXPECT_EQ(SlotOf(next), second);
    EXPECT_EQ(SlotOf(last), fourth);
    EXPECT_FALSE(secondsLifeline.IsAlive());
    EXPECT_FALSE(secondsLifeline.IsInMemory());
    EXPECT_TRUE(next.GetLifeline().IsAlive());
}

} // namespace Engine
