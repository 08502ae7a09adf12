#pragma once

#include "server/Messages.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace Server {

/// What an event stream may have waiting for a client that does not read; beyond it the stream is closed.
constexpr std::size_t MaxUnsentStreamBytes = 4 << 20;

/// The connection that an event stream writes through. It calls back on its own thread, one write at a time, and not at
/// all once it has closed.
class StreamLine {
public:
    /// Told whether all was written.
    using Done = std::function<void(bool isWritten)>;

    /// The head of `reply`, whose body then comes in chunks.
    virtual void WriteHead(const Reply& reply, Done done) = 0;
    /// One chunk of `text`, which stays as it is until `done`.
    virtual void WriteChunk(std::string_view text, Done done) = 0;
    /// The chunk that ends the body.
    virtual void WriteLastChunk(Done done) = 0;
    virtual void Close() = 0;

protected:
    StreamLine() = default;
    ~StreamLine() = default;
    StreamLine(const StreamLine&) = default;
    StreamLine& operator=(const StreamLine&) = default;
};

/// The events of one open stream, written to its connection in the order in which they come, one write at a time,
/// within a bound of what waits for a client that does not read. Its owner's thread runs everything.
class EventStream {
public:
    explicit EventStream(StreamLine& line) : _Line(line) {}

    /// Writes the head, and then whatever has come meanwhile.
    void Open(const Reply& head);
    /// Queues `text` behind what waits; beyond the bound, closes the connection.
    void Push(std::string text);
    /// Ends the stream once what waits has gone, and then closes the connection.
    void End();
    /// Lets go of what waits, once the connection has closed.
    void Drop();

private:
    void SendNext();

    StreamLine& _Line;
    std::deque<std::string> _Unsent;
    std::size_t _UnsentBytes = 0;
    std::string _Sending;
    bool _IsSending = false;
    bool _IsEnding = false;
};

} // namespace Server
