#pragma once

#include "server/Limits.h"
#include "server/Messages.h"

#include <functional>
#include <memory>
#include <string>

namespace Server {

/// The socket that an event stream writes through, its session's. It calls back on its own thread, one write at a time,
/// and not at all once it has closed.
class StreamLine {
public:
    /// Told whether all was written.
    using Done = std::function<void(bool isWritten)>;

    /// The head of `reply`, whose body then comes in chunks.
    virtual void WriteHead(const Reply& reply, Done done) = 0;
    /// One chunk of `text`, which the write keeps until it has ended, also when the connection closes first.
    virtual void WriteChunk(std::shared_ptr<const std::string> text, Done done) = 0;
    /// The chunk that ends the body.
    virtual void WriteLastChunk(Done done) = 0;
    virtual void Close() = 0;

protected:
    StreamLine() = default;
    ~StreamLine() = default;
    StreamLine(const StreamLine&) = default;
    StreamLine& operator=(const StreamLine&) = default;
};

/// The events of one open stream, written to its connection in the order in which they come. Those that come while a
/// write is under way wait in one block, which the next write takes whole, so that an event costs its text and no more;
/// what the two blocks hold stays within a bound. Its owner's thread runs everything.
class EventStream {
public:
    explicit EventStream(StreamLine& line) : _Line(line) {}

    /// Writes the head, and then whatever has come meanwhile.
    void Open(const Reply& head);
    /// Adds `text` to what waits; beyond the bound, closes the connection.
    void Push(const std::string& text);
    /// Ends the stream once what waits has gone, and then closes the connection.
    void End();
    /// Gives back what waits, once the connection has closed; the block being written goes with its write.
    void Drop();

private:
    /// What the two blocks take.
    std::size_t Held() const;
    void SendNext();
    /// Once a write has ended, keeps its block for the next unless it has grown large.
    void Reuse();

    StreamLine& _Line;
    std::string _Waiting;
    std::shared_ptr<std::string> _Sending;
    bool _IsSending = false;
    bool _IsEnding = false;
};

} // namespace Server
