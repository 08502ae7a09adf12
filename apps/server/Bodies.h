#pragma once

#include "server/Limits.h"
#include "server/Messages.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace Server {

/// The bytes that the large bodies hold together, from their first byte until their routes have run, which stay
/// within a bound.
class BodyBudget {
public:
    /// False, taking nothing, when the bound leaves no room for them.
    bool Take(std::size_t bytes) {
        std::size_t held = _Held.load();
        do {
            if (bytes > MaxBodiesInFlightBytes - held) {
                return false;
            }
        } while (!_Held.compare_exchange_weak(held, held + bytes));
        return true;
    }

    void Give(std::size_t bytes) { _Held -= bytes; }

    /// Whether `bytes` would find room now, taking nothing.
    bool HasRoom(std::size_t bytes) const { return bytes <= MaxBodiesInFlightBytes - _Held.load(); }

    std::size_t Held() const { return _Held.load(); }

private:
    std::atomic<std::size_t> _Held = 0;
};

/// What one body holds of the budget, which its one owner gives back, all of it, once the body is of no more use.
class BodyShare {
public:
    explicit BodyShare(BodyBudget& budget) : _Budget(budget) {}
    ~BodyShare() { GiveBack(); }
    BodyShare(const BodyShare&) = delete;
    BodyShare& operator=(const BodyShare&) = delete;

    /// Once nothing of the body, nor of its decoder, is left.
    void GiveBack() {
        _Budget.Give(_Bytes + _Beside);
        _Bytes = 0;
        _Beside = 0;
    }

    /// Makes the share `bytes`; false, keeping it as it was, when the budget has no room for more.
    bool Hold(std::size_t bytes) {
        if (bytes > _Bytes && !_Budget.Take(bytes - _Bytes)) {
            return false;
        }
        _Budget.Give(_Bytes - std::min(_Bytes, bytes));
        _Bytes = bytes;
        return true;
    }

    /// Takes `bytes` more, for what the body's decoder holds beside it; false, taking nothing, when the budget has no
    /// room for them.
    bool TakeBeside(std::size_t bytes) {
        if (!_Budget.Take(bytes)) {
            return false;
        }
        _Beside += bytes;
        return true;
    }

    void GiveBeside(std::size_t bytes) {
        _Budget.Give(bytes);
        _Beside -= bytes;
    }

private:
    BodyBudget& _Budget;
    std::size_t _Bytes = 0;
    std::size_t _Beside = 0;
};

/// A body being read, in one block that doubles as it fills, up to the length that its request gives it. Beyond the
/// size of a small body, its share of the budget pays for the block: a body holds room for what has come of it, never
/// for what its head announces. The old block that a growing body copies from is not counted: only one body on each
/// thread that reads connections grows at a time.
class BodyReader {
public:
    /// `expected` is the length that the request gives the body as it comes, 0 when it gives none; `limit` is the most
    /// that this body may hold, within the bound of every body. `room` outlives the reader and what it takes.
    BodyReader(BodyShare& room, std::size_t expected, std::size_t limit = MaxBodyBytes)
        : _Room(room),
          _Limit(std::min(limit, MaxBodyBytes)),
          _Ceiling(expected > 0 ? std::min(expected, _Limit) : _Limit) {}

    /// False when the body would go beyond its limit or the bound of all bodies.
    bool Append(const char* data, std::size_t size);
    /// Takes `bytes` more of the budget for what the body's decoder holds beside it, which the decoder gives back
    /// through `Room`; false, with the refusal of a full room, when the budget has no room for them.
    bool HoldBeside(std::size_t bytes);
    std::size_t Limit() const { return _Limit; }

    /// The status of why the body stopped being read; 0 while it is within its bounds.
    int Refusal() const { return _Refusal; }
    std::string Take() { return std::move(_Body); }
    /// What the body holds of the budget, which pays for the body that is taken for as long as its owner keeps it.
    BodyShare& Room() const { return _Room; }

    /// What a block of `capacity` costs of the budget: nothing for a small body's.
    static std::size_t Charged(std::size_t capacity) { return capacity > SmallBodyBytes ? capacity : 0; }

private:
    /// A new block of exactly `capacity`, which the string's own growth would not keep to.
    bool Grow(std::size_t capacity);

    BodyShare& _Room;
    std::size_t _Limit;
    std::size_t _Ceiling;
    std::string _Body;
    int _Refusal = 0;
};

/// Undoes the content coding of a body as it comes.
class BodyDecoder {
public:
    virtual ~BodyDecoder() = default;

    /// False when the bytes cannot be decoded, or the reader refuses what they decode to or what the decoder would
    /// hold to decode them. What comes after the end of the coded stream is dropped.
    virtual bool Decode(const char* data, std::size_t size, BodyReader& reader) = 0;
};

/// The decoder of a "Content-Encoding"; none for a body without one, or of another, which is read as it stands.
std::unique_ptr<BodyDecoder> DecoderOf(std::string_view encoding);

} // namespace Server
