#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A first-in first-out queue that holds each item once.
template <class T>
class UniqueQueue {
public:
    /// False, and nothing changes, when the item is already queued.
    bool Enqueue(const T& item) {
        const bool isNew = _Set.insert(item).second;
        if (isNew) {
            _Queue.push_back(item);
        }
        return isNew;
    }

    T Dequeue() {
        T item = Peek();
        _Queue.pop_front();
        _Set.erase(item);
        return item;
    }

    const T& Peek() const {
        return _Queue.empty() ? throw InvalidOperationError("The queue is empty.") : _Queue.front();
    }
    int Count() const { return static_cast<int>(_Set.size()); }
    bool Contains(const T& item) const { return _Set.contains(item); }

    void Clear() {
        _Set.clear();
        _Queue.clear();
    }

    auto begin() const { return _Queue.begin(); }
    auto end() const { return _Queue.end(); }

private:
    std::unordered_set<T> _Set;
    std::deque<T> _Queue;
};

} // namespace Vantreel
