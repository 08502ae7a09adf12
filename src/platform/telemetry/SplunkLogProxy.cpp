/*
 * Listens to the log and passes selected entries to `SplunkConnector` as events. Each entry is
 * stripped of its frame, filtered by type and content, and checked against the messages forwarded
 * in the last two seconds. The listener is kept across an application restart, and its record of
 * recent messages with it.
 */
#include "platform/telemetry/SplunkLogProxy.h"

#include "app/config/InitialClientConfig.h"
#include "engine/archive/Crypto.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Globals.h"
#include "framework/core/Hooks.h"
#include "platform/telemetry/SplunkConnector.h"

namespace Vantreel {
namespace {

constexpr std::array<std::string_view, 3> TagsToRemove = {"<Warning>", "<Error>", "<Info>"};

bool IsForwarded(const LogEntry& entry) {
    const bool isNoise = Strings::EqualsIgnoreCase(entry.Message, "Stale touch detected!") ||
                         entry.Message.find(Tweens::CallbackErrorNotice) != std::string::npos;
    return !isNoise && (entry.IsFailure() ||
                        (entry.Type == ELogType::Warning && InitialClientConfig::Instance()->EnableWarningTracking));
}

/// The text inside the frame that `Dbg` writes: "time <Tag>: text</Tag>".
std::string_view ExtractMessage(std::string_view message) {
    for (const std::string_view tag : TagsToRemove) {
        if (const size_t position = message.find(tag); position != std::string_view::npos) {
            // For "12:00 <Error>: Boom</Error>", of 27 characters, the tag is at 6, so the text
            // starts at 6 + 7 + 2 = 15 and has 27 - 8 - 15 = 4 characters: "Boom". A message too
            // short for both tags is returned whole, as the unsigned length would wrap.
            const size_t start = position + tag.size() + std::string_view(": ").size();
            const size_t closingTagSize = tag.size() + 1;
            return start + closingTagSize <= message.size()
                       ? message.substr(start, message.size() - closingTagSize - start)
                       : message;
        }
    }
    return message;
}

std::string AsciiDigest(std::string_view message) {
    constexpr char16_t LastAscii = 0x7F;
    std::string ascii;
    for (const char16_t unit : Utf::ToUtf16(message)) {
        ascii += unit <= LastAscii ? static_cast<char>(unit) : '?';
    }
    return Md5::Digest(ascii);
}

} // namespace

REFLECT(SplunkLogProxy, type) {}
GLOBAL(SplunkLogProxy, GlobalAttribute::EOption::DontDestroyOnApplicationRestart);
HOOK(ApplicationStartMethod, SplunkLogProxy::ApplicationStartMethod, -99);

void SplunkLogProxy::ApplicationStartMethod() {
    Globals<SplunkLogProxy>::Instance()->Init();
}

Json SplunkLogProxy::SplunkEventFromMessage(std::string_view message, ELogType logType, std::string_view callstack) {
    return Json::Object(
        {{"Type", "Log"}, {"LogType", EnumName(logType)}, {"Message", message}, {"CallStack", callstack}});
}

void SplunkLogProxy::LogCallBack(const LogEntry& entry) {
    const std::string_view message = ExtractMessage(entry.Message);
    // The filter comes first because the duplicate check also records the message: an entry that
    // is not forwarded must not block a later one with the same text.
    if (IsForwarded(entry) && CheckMessageDuplicate(message)) {
        SplunkConnector::SendData(SplunkEventFromMessage(message, entry.Type, entry.Stack));
    }
}

bool SplunkLogProxy::CheckMessageDuplicate(std::string_view message) {
    const DateTime now = Clock::Now();
    // Expired entries go first, or `emplace` would still find them. A repeat does not renew the
    // time: a message logged every half second is forwarded at 0, 2 and 4 s.
    std::erase_if(_Logs, [now](const auto& log) { return now - log.second >= MessageDeadTime; });
    return _Logs.emplace(AsciiDigest(message), now).second;
}

} // namespace Vantreel
