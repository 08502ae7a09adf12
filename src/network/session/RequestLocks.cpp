/*
 * Keeps who holds each busy key and until when, and apart from that the sends waiting for a key.
 * Nothing here watches the clock or starts a waiting send; the caller does both.
 */
#include "network/session/RequestLocks.h"

namespace Vantreel {

std::optional<DateTime> RequestLocks::ExpiryOf(const LockData& lock) const {
    const auto holder = _Holders.find({lock.Type, lock.Key});
    return holder == _Holders.end() ? std::nullopt : std::optional(holder->second.Expiry);
}

RequestLocks::Ticket RequestLocks::Lock(const LockData& lock, DateTime expiry) {
    // `insert` leaves an existing holder in place, so the key must be free beforehand. Tickets
    // count up from 1.
    _Holders.insert({{lock.Type, lock.Key}, {++_LastTicket, expiry}});
    return _LastTicket;
}

bool RequestLocks::Release(const LockData& lock, Ticket ticket) {
    const auto holder = _Holders.find({lock.Type, lock.Key});
    // If ticket 1 expired and ticket 2 took the key, a late release with 1 changes nothing.
    if (holder != _Holders.end() && holder->second.Owner != ticket) {
        return false;
    }
    Expire(lock);
    return true;
}

void RequestLocks::Enqueue(const LockData& lock, std::function<void()> send) {
    _RequestMap[lock.GetLockData()].push_back(std::move(send));
}

std::function<void()> RequestLocks::Dequeue(const LockData& lock) {
    const auto entry = _RequestMap.find(lock.GetLockData());
    if (entry == _RequestMap.end()) {
        return nullptr;
    }
    auto& queue = entry->second;
    auto send = std::move(queue.front());
    queue.pop_front();
    // Empty queues are removed, so `front` above has an element.
    if (queue.empty()) {
        _RequestMap.erase(entry);
    }
    return send;
}

} // namespace Vantreel
