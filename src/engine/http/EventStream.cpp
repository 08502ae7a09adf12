/*
 * Reads server-sent events from one long-running HTTP request. News of the request arrives in
 * OnRequestNews, which checks the response, passes new fragments to the Reader, reports the
 * finished messages and last handles the end of the request. The Reader joins bytes into lines and
 * lines into an event, which a blank line completes. Callbacks that return nothing go through
 * Notify; after it returns false the stream is gone and no member may be touched.
 */
#include "engine/http/EventStream.h"

#include "engine/core/Log.h"

namespace Engine {
namespace {

constexpr int FragmentSize = 4096;
constexpr std::string_view EventStreamType = "text/event-stream";

} // namespace

EventStream::EventStream(Uri address) : _Request(std::make_shared<HttpRequest>(std::move(address))) {
    _Request->Headers.Set("Accept", std::string(EventStreamType));
    _Request->Headers.Set("Cache-Control", "no-cache");
    _Request->MaxFragmentSize = FragmentSize;
    _Request->IsEndless = true;
    _Request->Completed.push_back([this](HttpRequest&) { OnRequestNews(); });
}

EventStream::~EventStream() {
    // The empty list is also how Notify learns that the stream was destroyed, so it must be
    // cleared here.
    _Request->Completed.clear();
    _Request->Abort();
}

void EventStream::Open() {
    if (_Request->IsRunning()) {
        return;
    }
    _Reader.Restart();
    _Request->Send();
}

// Takes the callback by value and holds the request, so both outlive a stream that the callback
// destroys. The constructor put a handler into Completed and the destructor clears it, so an empty
// list afterwards means destruction.
template <class Notification, class... Arguments>
bool EventStream::Notify(Notification notification, const Arguments&... arguments) {
    const auto request = _Request;
    if (notification) {
        notification(arguments...);
    }
    return !request->Completed.empty();
}

void EventStream::OnRequestNews() {
    // Read before any callback, so that one which closes or reopens the stream does not change the
    // branch taken at the end.
    const bool hasEnded = !_Request->IsRunning();
    if (!_IsOpen && IsAccepted()) {
        _IsOpen = true;
        _MayRetry = true;
        if (!Notify(OnOpened)) {
            return;
        }
    }
    // Gathered in a local list, because a callback may destroy the stream and its Reader while the
    // messages are being reported.
    std::vector<Message> received;
    for (const std::string& fragment : _Request->TakeFragments()) {
        std::ranges::move(_Reader.Read(fragment), std::back_inserter(received));
    }
    if (const auto& id = _Reader.LastEventId()) {
        // Kept on the request, so a later Open asks the server to go on from this event.
        _Request->Headers.Set("Last-Event-ID", *id);
    }
    for (const Message& message : received) {
        // Checked for each message: once the stream is no longer open, the rest of the batch is
        // not reported.
        if (_IsOpen && !Notify(OnMessage, message)) {
            return;
        }
    }
    if (hasEnded) {
        OnRequestEnded();
    } else if (!_IsOpen) {
        // The request still runs but its response was not accepted, for example a status 200 with
        // type "text/html".
        Close();
    }
}

void EventStream::OnRequestEnded() {
    const bool wasOpen = std::exchange(_IsOpen, false);
    // Only an accepted response grants a retry, and each end uses it up. A reconnection that fails
    // before being accepted therefore closes the stream instead of looping.
    const bool mayRetry = std::exchange(_MayRetry, false);
    const EHttpState state = _Request->State();
    if (state == EHttpState::Aborted || (state == EHttpState::Finished && wasOpen)) {
        Notify(OnClosed);
        return;
    }

    const auto response = _Request->Response();
    const std::string reason = response                ? "Refused with status " + std::to_string(response->StatusCode)
                               : _Request->Exception() ? Describe(_Request->Exception())
                                                       : EnumName(state);
    if (!Notify(OnError, reason)) {
        return;
    }
    // Without an OnRetry callback the retry goes ahead.
    if (mayRetry && (!OnRetry || OnRetry())) {
        Open();
    } else {
        Notify(OnClosed);
    }
}

bool EventStream::IsAccepted() const {
    const auto response = _Request->Response();
    // Compares only the start, so "text/event-stream; charset=utf-8" passes too.
    return response && response->StatusCode == HttpStatus::Ok &&
           response->Headers.First("Content-Type").value_or("").starts_with(EventStreamType);
}

std::vector<EventStream::Message> EventStream::Reader::Read(std::string_view bytes) {
    while (!bytes.empty()) {
        // A carriage return ends its line at once, and a line feed right after it is skipped, even
        // when it comes in the next fragment. Otherwise "\r\n" would count as a line and a blank
        // one, ending the event early.
        const bool endsCrLf = std::exchange(_WasCarriageReturn, false) && bytes.front() == '\n';
        if (endsCrLf) {
            bytes.remove_prefix(1);
            continue;
        }
        // Without a line end this is the whole rest, which waits in _Line for the next fragment.
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        Take(bytes.substr(0, end));
        if (end == bytes.size()) {
            break;
        }
        _WasCarriageReturn = bytes[end] == '\r';
        bytes.remove_prefix(end + 1);
        // In a dropped event only a blank line gets through, to reach Dispatch and end the
        // dropping.
        if (_IsDropped && !_Line.empty()) {
            _Line.clear();
        } else {
            ReadLine(std::exchange(_Line, {}));
        }
    }
    return std::exchange(_Received, {});
}

// Keeps _LastEventId, which must survive a reconnection.
void EventStream::Reader::Restart() {
    _Line.clear();
    _WasCarriageReturn = false;
    _IsDropped = false;
    _Event.clear();
    _Data.reset();
}

void EventStream::Reader::Take(std::string_view part) {
    if (_IsDropped) {
        // Only whether the line is blank still matters.
        if (!part.empty() && _Line.empty()) {
            _Line = " ";
        }
    } else if (_Line.size() + part.size() > MaxLineLength) {
        Drop("a line of more than " + std::to_string(MaxLineLength) + " bytes");
        // Stands for the long line, so that its end is not taken for the blank line that closes
        // the event.
        _Line = " ";
    } else {
        _Line += part;
    }
}

void EventStream::Reader::ReadLine(std::string_view line) {
    if (line.empty()) {
        Dispatch();
        return;
    }
    const std::string_view field = line.substr(0, line.find(':'));
    // "data: x" gives "x" after one space is removed. A line without a colon is all field name
    // with an empty value, and one that starts with a colon has an empty name and is ignored.
    std::string_view value = line.substr(std::min(field.size() + 1, line.size()));
    if (value.starts_with(' ')) {
        value.remove_prefix(1);
    }

    if (field == "event") {
        _Event = value;
    } else if (field == "data") {
        // The 1 counts the joining line feed. A first data line needs no check, since the line
        // limit of 64 KiB is below the data limit of 256 KiB.
        if (_Data && _Data->size() + 1 + value.size() > MaxDataLength) {
            Drop("more than " + std::to_string(MaxDataLength) + " bytes of data");
            return;
        }
        if (_Data) {
            _Data->push_back('\n');
        } else {
            _Data.emplace();
        }
        _Data->append(value);
    } else if (field == "id") {
        _LastEventId = value;
    }
}

void EventStream::Reader::Dispatch() {
    const std::string event = std::exchange(_Event, {});
    if (std::exchange(_IsDropped, false)) {
        return;
    }
    // An event without a data line yields no message, while an empty "data:" yields one with empty
    // text.
    if (auto data = std::exchange(_Data, {})) {
        _Received.push_back({event.empty() ? "message" : event, std::move(*data)});
    }
}

void EventStream::Reader::Drop(std::string_view reason) {
    Log::Warning("Dropped an event of the stream with " + std::string(reason) + ".");
    _IsDropped = true;
    _Event.clear();
    _Data.reset();
}

} // namespace Engine
