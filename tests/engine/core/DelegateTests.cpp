/*
 * Checks which listeners an event calls after removals, and what happens when listeners change or
 * end during a call, by the letters that each listener has gathered.
 */
#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Ear : Trackable {
    std::string Heard;
    void Hear(char letter) { Heard += letter; }
    void HearTwice(char letter) { Heard.append(2, letter); }
};

TEST(Delegate, RemovesTheLastListenerWithTheSameObjectAndMethod) {
    Ear left;
    Ear right;
    Delegate<void(char)> event;
    event += {&left, &Ear::Hear};
    event += {&left, &Ear::HearTwice};
    event += {&right, &Ear::Hear};
    event += {&left, [&left](char) { left.Hear('-'); }};
    event += {&left, &Ear::Hear};
    // Takes away the later of the two, so left hears "aaa-"; without the earlier one it would be
    // "aa-a". The next removal matches nothing.
    event -= {&left, &Ear::Hear};
    event -= {&right, &Ear::HearTwice};
    event('a');
    EXPECT_EQ(left.Heard, "aaa-");
    EXPECT_EQ(right.Heard, "a");
}

TEST(Delegate, CallsASnapshotButSkipsListenersThatHaveEnded) {
    Ear removed;
    Ear added;
    auto ended = std::make_unique<Ear>();
    const Callback<void(char)> bound = Bind(ended.get(), &Ear::Hear);
    Delegate<void(char)> event;
    event += [&](char) {
        ended.reset();
        // Replaces the whole list during the call: 'a' still reaches removed, and 'b' goes to
        // added alone.
        event = {&added, &Ear::Hear};
    };
    event += {ended.get(), [](char) { FAIL(); }};
    event += {&removed, &Ear::Hear};
    event('a');
    event('b');
    bound('c');
    EXPECT_EQ(removed.Heard, "a");
    EXPECT_EQ(added.Heard, "b");
}

TEST(Delegate, AnEmptyFunctionIsNoListener) {
    EXPECT_FALSE(Callback<void()>(std::function<void()>()));
    EXPECT_EQ(Delegate<int()>()(), 0);
}

} // namespace
} // namespace Engine
