/*
 * Checks log formatting, assertions, the failure hub and guarded delegate calls by the text, the
 * order and the results they leave behind. The DbgTest fixture listens to the log and keeps the
 * latest entry, which a test compares right after the call that wrote it. Errors provoked on
 * purpose are afterwards named with ExpectError.
 */
#include "framework/core/Dbg.h"

#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "framework/core/DbgListener.h"
#include "framework/core/SafeDelegate.h"
#include "support/FrameworkTest.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::StrEq;
using testing::ThrowsMessage;

class DbgTest : public FrameworkTest {
protected:
    DbgTest() : _Subscription(Log::AddListener([this](const LogEntry& entry) { Last = entry; })) {}
    // The listener captures this, so it has to go before the fixture does; a later log entry would
    // otherwise write into a destroyed object.
    ~DbgTest() override { Log::RemoveListener(_Subscription); }

    LogEntry Last;

private:
    int _Subscription;
};

TEST_F(DbgTest, ErrorIsStampedTaggedAndMarksItsArguments) {
    Clock::Drive(DateTime(2019, 3, 5, 14, 7, 9));
    bool shouldLog = true;
    Dbg::ErrorOnce(shouldLog, nullptr, "Value {0} of %{1}%", 3, "x");
    // The first call has cleared shouldLog, so this text is not logged and Last still holds the
    // first entry.
    Dbg::ErrorOnce(shouldLog, nullptr, "again");
    // The date puts the day before the month, and 14:07:09 becomes 02:07:09 PM. A plain {0} is
    // marked as #3#, while {1} between percent signs comes out bare.
    EXPECT_EQ(Last.Message, "5/3/2019 02:07:09 PM <Error>: Value #3# of x</Error>");
    ExpectError("Value");
}

TEST_F(DbgTest, NeitherABadPatternNorADeadContextFails) {
    Dbg::ReleaseWarning("literal {brace}");
    EXPECT_THAT(Last.Message, StartsWith("Error formatting string: "));

    const auto object = SceneObject::Create("Crate");
    // Without a pattern the values are joined by spaces; the missing one becomes <null> without
    // marks.
    Dbg::ReleaseLog(object, std::nullopt, "a", "b");
    EXPECT_EQ(Last.Message, "<null> #a# #b#");
    EXPECT_THAT(Last.Context, HasSubstr("Crate"));

    DestroyImmediate(object);
    // The reference now points to a destroyed object; the entry is still written, with its context
    // left blank.
    Dbg::ReleaseLog(object, "gone");
    EXPECT_EQ(Last.Context, "");
}

TEST_F(DbgTest, VerifyAlwaysThrowsAndAssertOnlyInDebugBuilds) {
    Dbg::Verify(true, "{9}");
    // A null reference counts as a failed condition, just like false.
    EXPECT_THAT([] { Dbg::Verify(Ref<Object>(), "x {0}", 1); }, ThrowsMessage<DbgVerifyException>(StrEq("x #1#")));

    int evaluations = 0;
    // DEBUG_ONLY drops the whole statement in other builds, so the increment inside the condition
    // does not happen there and evaluations stays 0.
    const auto check = [&] { DEBUG_ONLY(Dbg::Assert(++evaluations < 0, nullptr, "bad")); };
    if (Dbg::IsDebugBuild) {
        EXPECT_THAT(check, ThrowsMessage<DbgAssertException>(StrEq("<Exception>:bad</Exception>")));
    } else {
        check();
        EXPECT_EQ(evaluations, 0);
    }
}

TEST_F(DbgTest, HubPassesOnFailuresByPriorityUntilTheApplicationQuits) {
    std::vector<int> calls;
    // Kept in a variable because Remove is given the same delegate that was added.
    const DbgListener::LogDelegate removed = [&](const auto&) { calls.push_back(0); };
    DbgListener::Add([&](const auto&) { calls.push_back(50); }, 50);
    DbgListener::Add([&](const auto&) { calls.push_back(10); }, 10);
    DbgListener::Add(removed, 0);
    DbgListener::Remove(removed);

    Log::Warning("harmless");
    Log::Error("broken");
    // The lower number is called first although it was added second. Both calls come from the
    // error; the warning reaches neither listener.
    EXPECT_THAT(calls, ElementsAre(10, 50));

    Application::Shutdown();
    // Adding a listener after the shutdown must not bring the hub back; it is answered with the
    // "exited already" error.
    DbgListener::Add(removed, 0);
    EXPECT_FALSE(DbgListener::HasInstance());
    ExpectError("broken");
    ExpectError("exited already");
}

using SafeCallTest = FrameworkTest;

TEST_F(SafeCallTest, AFailedCallGivesTheDefaultResult) {
    SafeDelegateRet<int, bool> ask;
    EXPECT_EQ(SafeCallOr(-1, ask, false), -1);
    ask += [](bool) { return 1; };
    ask += [](bool fail) { return fail ? throw Error("refused") : 2; };
    EXPECT_EQ(SafeCallOr(-1, ask, false), 2);
    // The first handler has already returned 1 when the second throws, yet the fallback -1 is the
    // result. Without a failure the last handler's value counts, hence 2 above.
    EXPECT_EQ(SafeCallOr(-1, ask, true), -1);
    ExpectError("Caught exception while safe-calling event");
}

TEST_F(SafeCallTest, AListThatIsTooShortEndsTheWalk) {
    std::vector<int> numbers{1, 2, 3};
    std::vector<int> heard;
    // Shortens the list during the walk: it hears 1, cuts the list to two entries, hears 2, and
    // the third step finds nothing left.
    const SafeDelegate<int> shrink = [&](int number) {
        heard.push_back(number);
        numbers.resize(2);
    };
    SafeMultiCall(shrink, numbers);

    const SafeDelegate<int, int> add = [&](int a, int b) { heard.push_back(a + b); };
    // The second list has one entry, so the walk ends after 1 + 10 = 11. Together with the walk
    // above that makes two "too short" errors.
    SafeMultiCall(add, numbers, std::array{10});
    EXPECT_THAT(heard, ElementsAre(1, 2, 11));
    ExpectError("too short", 2);
}

} // namespace
} // namespace Vantreel
