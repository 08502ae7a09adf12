#pragma once

#include "engine/core/LargePages.h"
#include "engine/physics/Collider.h"

#include <typeinfo>
#include <vector>

namespace Engine {

/// Turns the pairs of colliders that touch in each fixed step into notices of what began and what ended.
class PairEvents {
public:
    /// Tells `listener`, if it is of the right kind, about `other`.
    using Notify = void (*)(Component& listener, Collider& other);
    /// Whether a component is of the kind that hears the notices.
    using Listens = bool (*)(const Component& component);

    PairEvents(Notify began, Notify ended, Listens listens);

    /// Adding a pair again in the same step changes nothing.
    void Add(Collider& a, Collider& b);
    /// The same, from handles of the two and their instance ids, so that neither collider is read.
    void Add(const Ref<Collider>& a, int aId, const Ref<Collider>& b, int bId);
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

    /// A type of component, and whether it hears the notices.
    struct KnownType {
        const std::type_info* Type;
        bool Listens;
    };

    /// The slot that holds the key, or the empty one where it would go. A slot holds a key with the mark of the step
    /// that added it last in its top bit, which keys never use as instance ids are positive; an empty one holds 0.
    std::uint64_t& Find(std::uint64_t key);
    void Erase(std::uint64_t& slot);
    /// Room for half as many again, in a power of two.
    static std::size_t FittingSlots(std::size_t keys);
    /// Of this many slots, holding the keys of `_Previous` with the last step's mark.
    void RebuildTable(std::size_t slots);
    void DeliverTo(const Ref<Collider>& collider, const Ref<Collider>& other, Notify notify);
    bool IsListener(const Component& component);

    Notify _Began;
    Notify _Ended;
    Listens _Listens;
    /// By the address of their type's information. A type hears the notices or not whichever object it is, so each
    /// type is asked once, and a notice passes over the other components without a handle or a cast.
    std::vector<KnownType> _KnownTypes;
    /// What touched in the last step, by key; what was added in this one, unsorted and maybe twice; and this step's
    /// pairs that were not in the last, by key. On large pages once a crowd makes them large.
    LargeVector<Pair> _Previous;
    LargeVector<Pair> _Current;
    LargeVector<Pair> _BeganPairs;
    /// The keys of `_Previous`, and during a step of `_Current` too, in open addressing, so that a step sorts only
    /// the pairs that began. The mark of this step, which the last step's keys do not have.
    LargeVector<std::uint64_t> _Slots;
    std::uint64_t _Mark = 0;
    std::vector<Ref<Component>> _Listeners;
};

} // namespace Engine
