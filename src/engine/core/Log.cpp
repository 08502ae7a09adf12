/*
 * Carries each log line from its writer to standard error and to the listeners, all within the
 * caller's thread. The shared state is one immortal `LogState`: atomics hold the failure count and
 * console switch, while the mutex guards the listener map and the next id. `Write` is the path
 * that the other writing functions end in. It fills the entry, prints it, then calls the listeners
 * from a snapshot taken under the lock.
 */
#include "engine/core/Log.h"

#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"
#include "engine/scene/Object.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <execinfo.h>
#include <map>
#include <mutex>

namespace Engine {
namespace {

using Listeners = std::map<int, std::function<void(const LogEntry&)>>;

struct LogState {
    std::mutex Mutex;
    /// Replaced, never changed, so that listeners are called without the lock.
    std::shared_ptr<const Listeners> Subscribed = std::make_shared<Listeners>();
    int NextListenerId = 1;
    std::atomic<int> Failures = 0;
    std::atomic<bool> ToConsole = true;
};

LogState& State() {
    return Immortal<LogState>();
}

std::string CallStack() {
    std::array<void*, 16> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    // The symbols are one allocation, freed once as a whole. It may be null, and then the loop
    // does not run.
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count), &std::free);
    std::string text;
    // Starts at 1 to leave out the innermost frame, which is the capture itself.
    for (int i = 1; symbols && i < count; ++i) {
        // Without folder and load address, equal stacks read the same in every run.
        std::string_view frame = symbols.get()[i];
        // "/opt/game/app(Run+0x1f) [0x55d0]" becomes "app(Run+0x1f)". Where a mark is not found,
        // npos keeps the text whole on that side.
        frame = frame.substr(0, frame.rfind(" ["));
        text.append(frame.substr(frame.rfind('/') + 1)).push_back('\n');
    }
    return text;
}

void Print(const LogEntry& entry) {
    const std::string context = entry.Context.empty() ? "" : " [" + entry.Context + "]";
    std::fprintf(stderr, "%s: %s%s\n", EnumName(entry.Type).c_str(), entry.Message.c_str(), context.c_str());
}

// The copied pointer keeps this map alive after the lock is released, even if a listener is added
// or removed meanwhile.
std::shared_ptr<const Listeners> CurrentListeners() {
    const std::scoped_lock lock(State().Mutex);
    return State().Subscribed;
}

} // namespace

void Log::Write(ELogType type, std::string message, const Object* context) {
    LogEntry entry{.Type = type, .Message = std::move(message)};
    // A destroyed object is not asked for its text, and the line then has no context.
    if (context && !context->IsDestroyed()) {
        entry.Context = context->ToString();
    }
    if (entry.IsFailure()) {
        entry.Stack = CallStack();
        ++State().Failures;
    }
    if (State().ToConsole) {
        Print(entry);
    }
    // Runs in order of id on the snapshot, with the mutex free, so a listener may write, subscribe
    // or unsubscribe. One removed during the loop can still receive this entry.
    for (const auto listeners = CurrentListeners(); const auto& [id, listener] : *listeners) {
        try {
            listener(entry);
        } catch (const std::exception& exception) {
            // Telling the listeners about their own failure could go on for ever.
            ++State().Failures;
            Print({.Type = ELogType::Exception, .Message = "Log listener: " + Describe(exception)});
        }
    }
}

void Log::Info(std::string message, const Object* context) {
    Write(ELogType::Log, std::move(message), context);
}

void Log::Warning(std::string message, const Object* context) {
    Write(ELogType::Warning, std::move(message), context);
}

void Log::Error(std::string message, const Object* context) {
    Write(ELogType::Error, std::move(message), context);
}

void Log::Exception(const std::exception& exception, std::string_view place, const Object* context) {
    std::string message = Describe(exception);
    if (!place.empty()) {
        const std::string owner = context ? std::string(context->GetType().Name()) + " " : "";
        // With a context whose type is named Door and the place "Open", this adds " (in Door
        // Open)".
        message += " (in " + owner + std::string(place) + ")";
    }
    Write(ELogType::Exception, std::move(message), context);
}

int Log::AddListener(std::function<void(const LogEntry&)> listener) {
    LogState& state = State();
    const std::scoped_lock lock(state.Mutex);
    // Copying the map leaves snapshots held by running writers unchanged.
    auto listeners = std::make_shared<Listeners>(*state.Subscribed);
    listeners->emplace(state.NextListenerId, std::move(listener));
    state.Subscribed = std::move(listeners);
    // Read and raised under the lock, so two threads cannot get the same id.
    return state.NextListenerId++;
}

void Log::RemoveListener(int id) {
    LogState& state = State();
    const std::scoped_lock lock(state.Mutex);
    auto listeners = std::make_shared<Listeners>(*state.Subscribed);
    // An unknown id erases nothing, so removing a listener twice does no harm.
    listeners->erase(id);
    state.Subscribed = std::move(listeners);
}

// Also counts the exceptions thrown by listeners.
int Log::FailureCount() {
    return State().Failures;
}

void Log::SetConsoleOutput(bool enabled) {
    State().ToConsole = enabled;
}

} // namespace Engine
