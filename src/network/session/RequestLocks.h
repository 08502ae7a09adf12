#pragma once

#include "engine/time/DateTime.h"
#include "framework/types/HashString.h"
#include "network/session/LockData.h"

namespace Vantreel {

/// The session's busy keys, and the requests that wait for them.
class RequestLocks {
public:
    /// Tells the request that holds a key from an earlier one whose hold on it has expired.
    using Ticket = std::uint64_t;

    /// None for a key that is free.
    std::optional<DateTime> ExpiryOf(const LockData& lock) const;

    Ticket Lock(const LockData& lock, DateTime expiry);
    /// Frees the key, whoever holds it.
    void Expire(const LockData& lock) { _Holders.erase({lock.Type, lock.Key}); }
    /// Frees the key unless a later request holds it by now. True when it is free.
    bool Release(const LockData& lock, Ticket ticket);

    /// The queues go by the key alone, so locks of different kinds with one key share a queue.
    void Enqueue(const LockData& lock, std::function<void()> send);
    /// The oldest waiting send, or an empty function.
    std::function<void()> Dequeue(const LockData& lock);

private:
    struct Holder {
        Ticket Owner;
        DateTime Expiry;
    };

    std::map<std::pair<LockData::EType, std::string>, Holder> _Holders;
    std::map<HashString, std::deque<std::function<void()>>> _RequestMap;
    Ticket _LastTicket = 0;
};

} // namespace Vantreel
