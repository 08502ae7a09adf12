#include "framework/core/Dbg.h"

#include "engine/text/Culture.h"
#include "engine/text/Strings.h"
#include "engine/time/Clock.h"

namespace Vantreel::Dbg {
namespace {

constexpr std::string_view DatePattern = "d/M/yyyy hh:mm:ss tt";

std::string PatternForAll(std::size_t argumentCount) {
    std::string pattern = "<null>";
    for (std::size_t index = 0; index < argumentCount; ++index) {
        pattern += Engine::Format(" {{{0}}}", index);
    }
    return pattern;
}

std::string MarkPlaceholders(std::string pattern) {
    pattern = Strings::Replace(Strings::Replace(pattern, "{", "#{"), "}", "}#");
    return Strings::Replace(Strings::Replace(pattern, "%#{", "{"), "}#%", "}");
}

std::string Stamp(ELogType type, std::string_view message) {
    return Engine::Format("{0} <{1}>: {2}</{1}>", Clock::UtcNow().ToString(DatePattern, Culture::Current()),
                          type == ELogType::Log ? "Info" : EnumName(type), message);
}

} // namespace

std::string Format(Pattern format, FormatArguments arguments) {
    try {
        std::string pattern = format.Text ? std::string(*format.Text) : PatternForAll(arguments.size());
        return FormatList(MarkPlaceholders(std::move(pattern)), arguments);
    } catch (const std::exception& exception) {
        return "Error formatting string: " + Describe(exception);
    }
}

void Detail::Write(ELogType type, EStyle style, Context context, std::string message) {
    Engine::Log::Write(type, style == EStyle::Stamped ? Stamp(type, message) : std::move(message), context.Get());
}

void Detail::FailAssertion(const std::string& message) {
    throw DbgAssertException("<Exception>:" + message + "</Exception>");
}

} // namespace Vantreel::Dbg
