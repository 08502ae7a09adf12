/*
 * Gives each test the engine's process-wide state at a known start, and turns error lines that no
 * test claimed into test failures at the end. A log listener feeds two lists under one mutex, one
 * with every message and one with the failures still to be claimed; claiming removes a line from
 * the second list alone. All stepping ends in `Step`, which lets background work finish before
 * each frame.
 */
#include "support/EngineTest.h"

#include "engine/device/Browser.h"
#include "engine/device/GameService.h"
#include "engine/device/PhoneServices.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Application.h"
#include "engine/scene/Frame.h"
#include "engine/threading/PendingWork.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

} // namespace

// `_Listener` is the last member declared, so the mutex and both lists exist before the first
// entry can reach `Record`.
EngineTest::EngineTest() : _Listener(Log::AddListener([this](const LogEntry& entry) { Record(entry); })) {
    Clock::Drive(DateTime::Parse("2024-03-05T12:00:00Z"));
    // What an earlier test in the same process may have left.
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(Time::DefaultFixedDeltaTime);
    HttpClient::Settings() = HttpSettings{};
    HttpClient::ClearCookies();
    // The stand-ins for the phone's services, which tests script.
    GameService::Instance() = {};
    Browser::Instance() = {};
    LaunchContext::Instance() = {};
    NotificationScheduler::Instance() = {};
    PushService::Instance() = {};
    AdvertisingService::Instance() = {};
    ExpansionFileService::Instance() = {};
}

EngineTest::~EngineTest() {
    // The listener stays until the shutdown and the work it left behind are over, so that errors
    // logged there still fail the test.
    Application::Shutdown();
    PendingWork::WaitUntilIdle();
    Log::RemoveListener(_Listener);
    for (const std::string& error : TakeErrors()) {
        ADD_FAILURE() << "Unexpected error line: " << error;
    }
}

void EngineTest::Step(int frames, float frameSeconds) {
    for (int frame = 0; frame < frames; ++frame) {
        if (!PendingWork::WaitUntilIdle(std::chrono::seconds(60))) {
            throw InvalidOperationError("Background work did not finish between two frames");
        }
        Frame::Step(frameSeconds);
    }
}

void EngineTest::StepSeconds(float seconds, float frameSeconds) {
    // Rounded, because a float quotient can fall just below a whole number: half a second at the
    // default frame length is 15 frames.
    Step(static_cast<int>(std::lround(seconds / frameSeconds)), frameSeconds);
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is checked before the first frame and again after the last: 10 seconds allow
    // 300 frames and 301 checks.
    for (long framesLeft = std::lround(maxSeconds / FrameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void EngineTest::ExpectError(std::string_view text, int count) {
    const std::scoped_lock lock(_Mutex);
    // The lines are claimed even when their count is wrong, so the destructor does not report them
    // a second time.
    const auto claimed = std::erase_if(_UnclaimedErrors, Containing(text));
    EXPECT_EQ(static_cast<int>(claimed), count) << "error lines with \"" << text << '"';
}

std::vector<std::string> EngineTest::TakeErrors() {
    const std::scoped_lock lock(_Mutex);
    return std::exchange(_UnclaimedErrors, {});
}

std::vector<std::string> EngineTest::LinesWith(std::string_view text) const {
    const std::scoped_lock lock(_Mutex);
    std::vector<std::string> lines;
    std::ranges::copy_if(_Lines, std::back_inserter(lines), Containing(text));
    return lines;
}

void EngineTest::Record(const LogEntry& entry) {
    const std::scoped_lock lock(_Mutex);
    _Lines.push_back(entry.Message);
    if (entry.IsFailure()) {
        _UnclaimedErrors.push_back(entry.Message);
    }
}

} // namespace Engine
