#pragma once

// The bounds that the local server keeps to, whatever its clients send: their one home, which the listener, the
// server's options and the tests read.

#include <chrono>
#include <cstddef>

namespace Server {

/// The connections open at once, event streams included, unless the process's limit of descriptors leaves fewer; the
/// newest beyond it is answered 503 and closed.
constexpr std::size_t MaxConnections = 2048;
/// Connections beyond the bound that are being refused at once, unless the descriptors leave fewer. The oldest whose
/// answer has gone makes room for a new one; while none has, a new one is closed unanswered.
constexpr std::size_t MaxRefusing = 64;
/// What the process may still open beside its connections and what it holds as the listener starts: the file of the
/// content that a route reads, the temporary files of the books, the log, and the connection that is accepted only to
/// be closed unanswered.
constexpr std::size_t SpareDescriptors = 16;

/// From a connection's start to the end of its request's head; a head that has not come by then is refused with 408,
/// and a connection that has sent nothing is closed.
constexpr std::chrono::milliseconds HeadDeadline{10'000};
/// From the end of the head to the end of the body; a body that has not come by then is refused with 408.
constexpr std::chrono::milliseconds BodyDeadline{30'000};
/// How long an answer may take to leave, for a client that does not read it.
constexpr std::chrono::seconds WriteDeadline{30};
/// After its answer, how long what the client still sends is read and dropped, so that closing the connection cuts
/// off no answer that the client has not read yet; and how much of it.
constexpr std::chrono::seconds LingerTime{2};
constexpr std::size_t MaxLingerBytes = 16 << 20;

/// The request line and every header line together. The read buffer is no larger, so that no line of a body's chunks
/// or trailer can grow beyond it either.
constexpr std::size_t MaxHeadBytes = 16 << 10;
/// The longest request target that is served.
constexpr std::size_t MaxTargetBytes = 8192;
constexpr std::size_t MaxBodyBytes = 8 << 20;
/// The pieces in which a body is read, and in which it is decoded.
constexpr std::size_t BodyPieceBytes = 16 << 10;
/// What the bodies being read may hold together: a few of the largest at once.
constexpr std::size_t MaxBodiesInFlightBytes = 64 << 20;
/// The most that a route's body may hold, decoded, unless the route gives a bound of its own: many times what the game
/// sends to any route but telemetry, whose largest bodies are the savegame's flags and counters, at a few KiB, and a
/// camp's layout, of a hundred bytes for each of the at most few dozen pieces that a camp holds. A body beyond its
/// route's bound is refused with 413 as it comes, before the route runs, so that no one request holds the routes'
/// thread for long: what a body's JSON builds grows with its bytes.
constexpr std::size_t DefaultBodyBytes = 64 << 10;
/// A body of at most this many bytes is read outside the bound of all bodies, so that the small writes of players
/// never wait for the room that large bodies hold. The bound of connections bounds what they hold together.
constexpr std::size_t SmallBodyBytes = 64 << 10;

/// The requests handed to the routes' thread that it has not finished with, the one that it runs included; the newest
/// beyond it is refused. The large bodies among them stay in the room of all bodies until their routes have run, and
/// the bound leaves the rest, each of a small body and a head, holding less than that room.
constexpr std::size_t MaxWaitingRequests = 256;
static_assert(MaxWaitingRequests * (SmallBodyBytes + MaxHeadBytes) <= MaxBodiesInFlightBytes,
              "the small requests that wait for the routes' thread hold less than the room of the large bodies");

/// What an event stream may hold for a client that does not read it: the block of its events that waits and the one
/// being written, counted by the memory that they take. Its events are short notices, a few for each change that
/// another player makes, so a client that reads falls far less behind; beyond it the stream is closed.
constexpr std::size_t MaxStreamHeldBytes = 64 << 10;
/// A block of a stream that has been written is kept for the next events up to this size, and given back beyond it, so
/// that a client that has caught up leaves its stream small.
constexpr std::size_t KeptBlockBytes = 4 << 10;
/// What the system may buffer of a stream's writes beside it, asked for as the socket's send buffer.
constexpr int StreamSendBufferBytes = 16 << 10;
/// The event streams that one account holds open at once. The game keeps one open and opens the next once it has given
/// up the last, which the server may not have seen close yet. Beyond it the account's oldest closes, as the newest is
/// the one that its client reads; so no one account holds more of the connections that all players share.
constexpr std::size_t MaxStreamsPerAccount = 4;

} // namespace Server
