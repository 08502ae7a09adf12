#pragma once

#include "engine/text/Format.h"
#include "framework/Vantreel.h"

/// Leaves a call out of builds without `VANT_DEBUG`, the evaluation of its arguments included:
///
///     DEBUG_ONLY(Dbg::Log(this, "Path: {0}", DescribePath()));
#define DEBUG_ONLY(...)                                                                                                \
    do {                                                                                                               \
        if (::Vantreel::Dbg::IsDebugBuild) {                                                                           \
            __VA_ARGS__;                                                                                               \
        }                                                                                                              \
    } while (false)

namespace Vantreel {

/// Thrown by `Dbg::Assert` and `Dbg::Fail`.
class DbgAssertException : public Error {
public:
    explicit DbgAssertException(const std::string& message = {}) : Error(message) {}
};

/// Thrown by `Dbg::Verify`.
class DbgVerifyException : public Error {
public:
    explicit DbgVerifyException(const std::string& message = {}) : Error(message) {}
};

} // namespace Vantreel

/// Logging and checks, from any thread. An argument prints between '#' marks, unless its placeholder is "%{0}%".
namespace Vantreel::Dbg {

#ifdef VANT_DEBUG
inline constexpr bool IsDebugBuild = true;
#else
inline constexpr bool IsDebugBuild = false;
#endif

/// The object that a message is about: `this`, a handle, or `nullptr`. It can also be left out.
using Context = Ref<const Object>;

/// The format text of a message. An absent one prints "<null>" and every argument.
struct Pattern {
    template <std::convertible_to<std::string_view> String>
        requires(!std::is_null_pointer_v<String>)
    Pattern(const String& text) : Text(text) {}
    Pattern(std::nullopt_t) {}

    std::optional<std::string_view> Text;
};

/// The text of a message. It never throws: a bad pattern gives a text that says so.
std::string Format(Pattern format, FormatArguments arguments);

namespace Detail {

enum class EStyle { Stamped, Bare };

template <class... Args>
std::string Message(Pattern format, const Args&... arguments) {
    return Dbg::Format(format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

void Write(ELogType type, EStyle style, Context context, std::string message);
[[noreturn]] void FailAssertion(const std::string& message);

} // namespace Detail

/// An error with a time stamp and tags.
template <class... Args>
void Error(Context context, Pattern format, const Args&... arguments) {
    Detail::Write(ELogType::Error, Detail::EStyle::Stamped, context, Detail::Message(format, arguments...));
}

template <class... Args>
void Error(Pattern format, const Args&... arguments) {
    Error(Context(), format, arguments...);
}

/// Logs while `shouldLog` is true, and sets it to false.
template <class... Args>
void ErrorOnce(bool& shouldLog, Context context, Pattern format, const Args&... arguments) {
    if (std::exchange(shouldLog, false)) {
        Error(context, format, arguments...);
    }
}

// The release forms write the bare message, in every build.

template <class... Args>
void ReleaseError(Context context, Pattern format, const Args&... arguments) {
    Detail::Write(ELogType::Error, Detail::EStyle::Bare, context, Detail::Message(format, arguments...));
}

template <class... Args>
void ReleaseError(Pattern format, const Args&... arguments) {
    ReleaseError(Context(), format, arguments...);
}

template <class... Args>
void ReleaseWarning(Context context, Pattern format, const Args&... arguments) {
    Detail::Write(ELogType::Warning, Detail::EStyle::Bare, context, Detail::Message(format, arguments...));
}

template <class... Args>
void ReleaseWarning(Pattern format, const Args&... arguments) {
    ReleaseWarning(Context(), format, arguments...);
}

template <class... Args>
void ReleaseLog(Context context, Pattern format, const Args&... arguments) {
    Detail::Write(ELogType::Log, Detail::EStyle::Bare, context, Detail::Message(format, arguments...));
}

template <class... Args>
void ReleaseLog(Pattern format, const Args&... arguments) {
    ReleaseLog(Context(), format, arguments...);
}

/// Throws `DbgVerifyException` unless the condition, which may be a handle, holds. In every build.
template <class Condition>
void Verify(const Condition& condition) {
    if (!condition) {
        throw DbgVerifyException();
    }
}

template <class Condition, class... Args>
void Verify(const Condition& condition, Pattern format, const Args&... arguments) {
    if (!condition) {
        throw DbgVerifyException(Detail::Message(format, arguments...));
    }
}

template <class Condition, class... Args>
void Verify(const Condition& condition, Context, Pattern format, const Args&... arguments) {
    Verify(condition, format, arguments...);
}

// The rest does nothing without `VANT_DEBUG`. `DEBUG_ONLY` around a call also drops the evaluation of its arguments.

template <class... Args>
void Log(Context context, Pattern format, const Args&... arguments) {
    DEBUG_ONLY(Detail::Write(ELogType::Log, Detail::EStyle::Stamped, context, Detail::Message(format, arguments...)));
}

template <class... Args>
void Log(Pattern format, const Args&... arguments) {
    Log(Context(), format, arguments...);
}

template <class... Args>
void Warning(Context context, Pattern format, const Args&... arguments) {
    DEBUG_ONLY(
        Detail::Write(ELogType::Warning, Detail::EStyle::Stamped, context, Detail::Message(format, arguments...)));
}

template <class... Args>
void Warning(Pattern format, const Args&... arguments) {
    Warning(Context(), format, arguments...);
}

template <class... Args>
void WarningOnce(bool& shouldLog, Context context, Pattern format, const Args&... arguments) {
    if (IsDebugBuild && std::exchange(shouldLog, false)) {
        Warning(context, format, arguments...);
    }
}

/// Throws `DbgAssertException`.
template <class... Args>
void Fail(Pattern format, const Args&... arguments) {
    DEBUG_ONLY(Detail::FailAssertion(Detail::Message(format, arguments...)));
}

template <class... Args>
void Fail(Context, Pattern format, const Args&... arguments) {
    Fail(format, arguments...);
}

template <class Condition>
void Assert(const Condition& condition) {
    if (IsDebugBuild && !condition) {
        throw DbgAssertException("<Exception>This assert did not specify a message</Exception>");
    }
}

template <class Condition, class... Args>
void Assert(const Condition& condition, Pattern format, const Args&... arguments) {
    if (!condition) {
        Fail(format, arguments...);
    }
}

template <class Condition, class... Args>
void Assert(const Condition& condition, Context, Pattern format, const Args&... arguments) {
    Assert(condition, format, arguments...);
}

} // namespace Vantreel::Dbg
