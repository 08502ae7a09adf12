#pragma once

#include "engine/http/HttpRequest.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// A client for server-sent events. It belongs to the main thread, where all its notifications arrive.
///
/// A stream that the server ends is closed. One that breaks reports the error and, if `OnRetry` agrees, is connected
/// once more; when that fails too it is closed. A closed stream can be opened again.
class EventStream {
public:
    struct Message {
        std::string Event;
        std::string Data;
    };

    /// Cuts the bytes of a stream into its messages, wherever the fragments that carry them end. An event with a line
    /// or data longer than the limits below is dropped with a warning, and reading goes on with the next one.
    class Reader {
    public:
        /// Bytes of one line, without its end.
        static constexpr std::size_t MaxLineLength = std::size_t{64} << 10;
        /// Bytes of one event's data, its joining line ends included.
        static constexpr std::size_t MaxDataLength = std::size_t{256} << 10;

        /// The messages that these bytes complete, in order.
        std::vector<Message> Read(std::string_view bytes);
        /// The id of the latest event that gave one, for asking the server to go on from there.
        const std::optional<std::string>& LastEventId() const { return _LastEventId; }
        /// Forgets a message that a broken connection left unfinished.
        void Restart();

    private:
        void Take(std::string_view bytes);
        void ReadLine(std::string_view line);
        void Dispatch();
        void Drop(std::string_view reason);

        std::string _Line;
        bool _WasCarriageReturn = false;
        /// The event at hand has broken a limit, and what is left of it is skipped up to its blank line.
        bool _IsDropped = false;
        std::string _Event;
        std::optional<std::string> _Data;
        std::optional<std::string> _LastEventId;
        std::vector<Message> _Received;
    };

    explicit EventStream(Uri address);
    /// Drops the connection without a notification.
    ~EventStream();
    EventStream(const EventStream&) = delete;
    EventStream& operator=(const EventStream&) = delete;

    std::function<void()> OnOpened;
    std::function<void(const Message&)> OnMessage;
    std::function<void(const std::string& reason)> OnError;
    std::function<bool()> OnRetry;
    std::function<void()> OnClosed;

    /// The request behind the stream, for adding headers.
    HttpRequest& Request() { return *_Request; }
    bool IsOpen() const { return _IsOpen; }

    /// Does nothing while the stream is open or opening.
    void Open();
    void Close() { _Request->Abort(); }

private:
    void OnRequestNews();
    void OnRequestEnded();
    bool IsAccepted() const;

    /// Calls a notification, which may destroy the stream. False when it did.
    template <class Notification, class... Arguments>
    bool Notify(Notification notification, const Arguments&... arguments);

    std::shared_ptr<HttpRequest> _Request;
    bool _IsOpen = false;
    bool _MayRetry = false;
    Reader _Reader;
};

} // namespace Engine
