/*
 * Checks lists of a fixed capacity, 4 or 32, that copy by value and throw on a bad index.
 */
#include "framework/types/ValueList.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

template <class List>
List ListOf(std::string_view letters) {
    List list;
    for (const char letter : letters) {
        list.Add(letter);
    }
    return list;
}

std::string Text(const auto& list) {
    return {list.begin(), list.end()};
}

TEST(ValueList, RemovesInOrderOrFromTheEnd) {
    auto list = ListOf<ValueList4<char>>("abcd");
    const auto copy = list;
    list.RemoveAt(1);
    EXPECT_EQ(Text(list), "acd");
    // Reading past the count but within the capacity is allowed, and the freed slot has been reset
    // to 0.
    EXPECT_EQ(list[3], 0);
    // The last item fills the gap, so acd becomes dc.
    list.RemoveAtUnordered(0);
    EXPECT_EQ(Text(list), "dc");
    list.RemoveAtUnordered(1);
    EXPECT_EQ(Text(list), "d");
    EXPECT_EQ(Text(copy), "abcd");
}

TEST(ValueList, ABadIndexChangesNothing) {
    auto full = ListOf<ValueList4<char>>("abcd");
    EXPECT_THROW(full.Add('e'), OutOfRangeError);
    EXPECT_THROW(full[-1], OutOfRangeError);
    EXPECT_EQ(Text(full), "abcd");

    auto list = ListOf<ValueList4<char>>("ab");
    EXPECT_THROW(list.RemoveAt(2), OutOfRangeError);
    EXPECT_THROW(list.RemoveAtUnordered(2), OutOfRangeError);
    EXPECT_EQ(Text(list), "ab");

    ValueList32<char> empty;
    EXPECT_THROW(empty.RemoveAt(0), OutOfRangeError);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(ValueList32, InsertsAndResizes) {
    auto list = ListOf<ValueList32<char>>("ab");
    list.Insert(0, 'y');
    list.RemoveAt(1);
    EXPECT_EQ(Text(list), "yb");
    // Unlike the list of four, this one leaves the old item in the freed slot.
    EXPECT_EQ(list[2], 'b');
    // Inserting past the count of 2 raises it to 4 and clears the skipped slot, which drops the
    // stale b.
    list.Insert(3, 'x');
    EXPECT_EQ(Text(list), std::string("yb\0x", 4));

    list.Resize(31);
    list.Insert(0, 'z');
    EXPECT_THROW(list.Insert(0, 'z'), OutOfRangeError);
    EXPECT_EQ(list.Count(), 32);
}

} // namespace
} // namespace Vantreel
