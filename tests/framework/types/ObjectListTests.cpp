/*
 * Checks a slot list that gives out handles made of a magic number and a slot number. A freed slot
 * is used again under a new magic, which tells an old handle apart from the current one.
 */
#include "framework/types/ObjectRegistry.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

struct Thing : Trackable {
    explicit Thing(char name) : Name(name) {}
    char Name;
};

struct ObjectListTest : testing::Test {
    Thing A{'a'}, B{'b'}, C{'c'}, D{'d'};
    ObjectList<Thing> List;
};

TEST_F(ObjectListTest, ReusesTheLastFreedSlotUnderANewMagic) {
    // Handles print as magic and slot: A gets (1|1), B gets (2|2). Slot 2 is freed last, so C
    // takes it with magic 3, and D takes slot 1 with magic 4.
    const auto first = List.Add(A);
    const auto second = List.Add(B);
    EXPECT_EQ(second.ToString(), "(2|2)");
    EXPECT_TRUE(List.Remove(first));
    EXPECT_TRUE(List.Remove(second));
    EXPECT_EQ(List.Add(C).ToString(), "(3|2)");
    const auto reused = List.Add(D);
    EXPECT_EQ(reused.ToString(), "(4|1)");

    EXPECT_EQ(List[reused].Get(), &D);
    for (const auto invalid : {first, ObjectHandle<Thing>(), ObjectHandle<Thing>(-1, 1), ObjectHandle<Thing>(9, 1)}) {
        EXPECT_FALSE(List[invalid]);
        EXPECT_FALSE(List.Remove(invalid));
    }
}

TEST_F(ObjectListTest, MagicsWrapAndSlotsRunOut) {
    ObjectHandle<Thing> last;
    for (int count = 0; count < 32767; ++count) {
        last = List.Add(A);
    }
    EXPECT_THROW(List.Add(A), InvalidOperationError);
    // The freed handle was (32767|32767), and the next magic wraps to 1, not to 0.
    List.Remove(last);
    EXPECT_EQ(List.Add(A).ToString(), "(1|32767)");
}

TEST_F(ObjectListTest, CanChangeWhileItIsWalked) {
    List.Add(A);
    const auto reused = List.Add(B);
    const auto freed = List.Add(B);
    std::string seen;
    for (const Ref<Thing> thing : List) {
        if (seen.empty()) {
            // The walk covers the slots that existed at its start but reads them live. C lands in
            // slot 4 and is missed, slot 3 is empty, and D takes slot 2, freed last, giving ad.
            List.Add(C);
            List.Remove(freed);
            List.Remove(reused);
            List.Add(D);
        }
        seen += thing->Name;
    }
    EXPECT_EQ(seen, "ad");
}

TEST_F(ObjectListTest, AThrowingListenerLeavesItUnchanged) {
    const auto handle = List.Add(A);
    // The listener runs before the slot is freed, so its throw leaves the handle valid.
    List.OnRemove = [](Ref<Thing>) { throw Error("no"); };
    EXPECT_THROW(List.Remove(handle), Error);
    EXPECT_THROW(List.Clear(), Error);
    EXPECT_TRUE(List.IsValid(handle));
}

TEST_F(ObjectListTest, ResettingTheRegistryReportsEveryObjectAndDropsTheListeners) {
    std::string removed;
    const auto old = ObjectRegistry<Thing>::Instance().Add(A);
    ObjectRegistry<Thing>::Instance().Add(B);
    ObjectRegistry<Thing>::Instance().OnRemove += [&](Ref<Thing> thing) { removed += thing->Name; };
    ObjectRegistry<Thing>::Reset();

    ObjectRegistry<Thing>::Instance().Add(C);
    EXPECT_FALSE(ObjectRegistry<Thing>::Instance()[old]);
    // No c is added, as the listener went with the first reset.
    ObjectRegistry<Thing>::Reset();
    EXPECT_EQ(removed, "ab");
}

} // namespace
} // namespace Vantreel
