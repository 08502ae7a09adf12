#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace Engine {

/// Turns the pairs of colliders that touch in each fixed step into notices of what began and what ended.
class PairEvents {
public:
    /// Tells `listener`, if it is of the right kind, about `other`.
    using Notify = void (*)(Component& listener, Collider& other);

    PairEvents(Notify began, Notify ended) : _Began(began), _Ended(ended) {}

    /// Adding a pair again in the same step changes nothing.
    void Add(Collider& a, Collider& b);
    /// Makes room for this many pairs in a step, unless there is.
    void Reserve(std::size_t pairs);

    /// Ends the step: first what ended, then what began, each in order of the colliders' creation.
    void Deliver();

private:
    struct Pair {
        /// The two instance ids, the lower one in the upper half.
        std::uint64_t Key;
        Ref<Collider> First;
        Ref<Collider> Second;
    };

    void DeliverDifference(const std::vector<Pair>& pairs, const std::vector<Pair>& except, Notify notify);
    void DeliverTo(const Ref<Collider>& collider, const Ref<Collider>& other, Notify notify);

    Notify _Began;
    Notify _Ended;
    std::vector<Pair> _Previous;
    std::vector<Pair> _Current;
    std::vector<Ref<Component>> _Listeners;
};

} // namespace Engine
