#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A server object that is merged by its id, so that whoever holds it sees each new state.
template <class T>
class IMergeableState {
public:
    /// Takes over the other object's server data.
    virtual void UpdateFrom(const T& mergeable) = 0;
    /// The order of the two ids: negative, zero or positive.
    virtual int CompareId(const T& mergeable) const = 0;
    /// Tells the object's holders that the server no longer lists it.
    virtual void Invalidate() = 0;

protected:
    ~IMergeableState() = default;
};

/// Merges a list from the server into the client's list. The server's objects are never adopted.
namespace StateMerger {

/// Removes an element by moving the last one into its place.
template <class T>
void RemoveBySwap(std::vector<T>& list, std::size_t index) {
    std::swap(list[index], list.back());
    list.pop_back();
}

/// Sorts both lists by `compare` and pairs them up. A client element is updated from its counterpart or else reported
/// to `unlisted` by its index, and a server element without a counterpart is appended as a clone.
template <class T>
void MergeSorted(std::vector<Shared<T>>& client, std::vector<Shared<T>>& server, auto compare, auto update, auto clone,
                 auto unlisted) {
    const auto isBefore = [&](const Shared<T>& a, const Shared<T>& b) { return compare(*a, *b) < 0; };
    std::ranges::stable_sort(client, isBefore);
    std::ranges::stable_sort(server, isBefore);

    const std::size_t clientCount = client.size();
    std::size_t index = 0;
    for (const Shared<T>& source : server) {
        while (index < clientCount && isBefore(client[index], source)) {
            unlisted(index++);
        }
        if (index < clientCount && !isBefore(source, client[index])) {
            update(*client[index++], *source);
        } else {
            client.push_back(clone(*source));
        }
    }
    while (index < clientCount) {
        unlisted(index++);
    }
}

template <class T>
Shared<T> Clone(const T& source) {
    const auto clone = MakeShared<T>();
    clone->UpdateFrom(source);
    return clone;
}

/// With `fullSync`, what `srcList` lacks is invalidated and removed. `srcList` ends up sorted by id.
template <class T>
void Merge(std::vector<Shared<T>>& dstList, std::vector<Shared<T>>& srcList, bool fullSync) {
    std::vector<std::size_t> vanished;
    MergeSorted(
        dstList, srcList, [](const T& a, const T& b) { return a.CompareId(b); },
        [](T& object, const T& source) { object.UpdateFrom(source); }, &Clone<T>,
        [&](std::size_t index) {
            if (fullSync) {
                vanished.push_back(index);
            }
        });
    for (; !vanished.empty(); vanished.pop_back()) {
        dstList[vanished.back()]->Invalidate();
        RemoveBySwap(dstList, vanished.back());
    }
}

} // namespace StateMerger
} // namespace Vantreel
