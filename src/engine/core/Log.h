#pragma once

#include "engine/core/Enum.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Object;

ENUM(ELogType, Error, Assert, Warning, Log, Exception);

/// One line of the log.
struct LogEntry {
    ELogType Type = ELogType::Log;
    std::string Message;
    /// The call stack, one frame a line; only failures have one.
    std::string Stack;
    /// Name and class of the object that the line is about, or empty.
    std::string Context;

    bool IsFailure() const { return Type != ELogType::Log && Type != ELogType::Warning; }
};

/// The engine's log. Any thread may write; listeners run inside the call, on that thread, and may write themselves.
namespace Log {

void Write(ELogType type, std::string message, const Object* context = nullptr);
void Info(std::string message, const Object* context = nullptr);
void Warning(std::string message, const Object* context = nullptr);
void Error(std::string message, const Object* context = nullptr);

/// Reports an exception that a guard has caught. `place` says what was running.
void Exception(const std::exception& exception, std::string_view place = {}, const Object* context = nullptr);

/// Gives the number by which the listener is removed.
int AddListener(std::function<void(const LogEntry&)> listener);
void RemoveListener(int id);

/// Errors, failed assertions and exceptions since the process began.
int FailureCount();

/// Whether lines also go to standard error, as they do at first.
void SetConsoleOutput(bool enabled);

} // namespace Log

/// Runs foreign code so that its failure is logged and goes no further. False when it threw.
template <class F>
bool Guarded(std::string_view place, const Object* context, F&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception, place, context);
        return false;
    }
}

} // namespace Engine
