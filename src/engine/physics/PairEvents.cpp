#include "engine/physics/PairEvents.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

/// Enough for the kinds of components of a game, so that the first notice to each kind allocates nothing.
constexpr std::size_t ExpectedComponentTypes = 256;

/// The mark of a step in a slot of the table of pairs.
constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;

std::size_t PlaceOf(std::uint64_t key, std::size_t mask) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
}

} // namespace

PairEvents::PairEvents(Notify began, Notify ended, Listens listens) : _Began(began), _Ended(ended), _Listens(listens) {
    _KnownTypes.reserve(ExpectedComponentTypes);
}

void PairEvents::Add(Collider& a, Collider& b) {
    Add(a, a.InstanceId(), b, b.InstanceId());
}

void PairEvents::Add(const Ref<Collider>& a, int aId, const Ref<Collider>& b, int bId) {
    const bool isInOrder = aId < bId;
    const int firstId = isInOrder ? aId : bId;
    const int secondId = isInOrder ? bId : aId;
    const auto key = static_cast<std::uint64_t>(firstId) << 32 | static_cast<std::uint64_t>(secondId);
    _Current.push_back({key, isInOrder ? a : b, isInOrder ? b : a});
}

void PairEvents::Reserve(std::size_t pairs) {
    // The two lists change places at every step, and the table holds the keys of two steps at most.
    if (_Current.capacity() < pairs || _Previous.capacity() < pairs) {
        _Current.reserve(pairs);
        _Previous.reserve(pairs);
        _BeganPairs.reserve(pairs);
        _Slots.reserve(2 * FittingSlots(pairs));
    }
}

void PairEvents::Deliver() {
    if (_Current.empty() && _Previous.empty()) {
        return;
    }
    _Mark ^= TopBit;
    // What is not yet in the table began in this step; the rest goes on. The table is made for as many keys as
    // either step has, and larger, with the pairs that began counted again, when it fills up.
    if (const std::size_t fit = FittingSlots(std::max(_Previous.size(), _Current.size()));
        _Slots.size() < fit || _Slots.size() > 4 * fit) {
        RebuildTable(fit);
    }
    _BeganPairs.clear();
    std::size_t keys = _Previous.size();
    for (std::size_t place = 0; place < _Current.size();) {
        const Pair& pair = _Current[place];
        std::uint64_t& slot = Find(pair.Key);
        if (slot == 0) {
            if (++keys > _Slots.size() / 8 * 7) {
                RebuildTable(2 * _Slots.size());
                _BeganPairs.clear();
                keys = _Previous.size();
                place = 0;
                continue;
            }
            _BeganPairs.push_back(pair);
        }
        slot = pair.Key | _Mark;
        ++place;
    }
    std::sort(_BeganPairs.begin(), _BeganPairs.end(), [](const Pair& a, const Pair& b) { return a.Key < b.Key; });
    // What the last step had and this one did not, in the order of the keys; the pairs that go on stay in that order.
    std::size_t kept = 0;
    for (std::size_t place = 0; place < _Previous.size(); ++place) {
        const Pair& pair = _Previous[place];
        if (std::uint64_t& slot = Find(pair.Key); (slot & TopBit) != _Mark) {
            Erase(slot);
            DeliverTo(pair.First, pair.Second, _Ended);
            DeliverTo(pair.Second, pair.First, _Ended);
        } else {
            _Previous[kept++] = pair;
        }
    }
    // The pairs that began join them from the back, each where its key goes.
    std::size_t from = kept;
    std::size_t began = _BeganPairs.size();
    _Previous.resize(kept + began);
    for (std::size_t to = _Previous.size(); began > 0;) {
        if (from > 0 && _Previous[from - 1].Key > _BeganPairs[began - 1].Key) {
            _Previous[--to] = _Previous[--from];
        } else {
            _Previous[--to] = _BeganPairs[--began];
        }
    }
    for (const Pair& pair : _BeganPairs) {
        DeliverTo(pair.First, pair.Second, _Began);
        DeliverTo(pair.Second, pair.First, _Began);
    }
    _Current.clear();
}

std::uint64_t& PairEvents::Find(std::uint64_t key) {
    const std::size_t mask = _Slots.size() - 1;
    for (std::size_t place = PlaceOf(key, mask);; place = (place + 1) & mask) {
        if (std::uint64_t& slot = _Slots[place]; slot == 0 || (slot & ~TopBit) == key) {
            return slot;
        }
    }
}

void PairEvents::Erase(std::uint64_t& slot) {
    // Each later slot of the run moves up into the gap unless its key's own place lies between the gap and it.
    const std::size_t mask = _Slots.size() - 1;
    std::size_t gap = static_cast<std::size_t>(&slot - _Slots.data());
    for (std::size_t place = (gap + 1) & mask; _Slots[place] != 0; place = (place + 1) & mask) {
        const std::size_t home = PlaceOf(_Slots[place] & ~TopBit, mask);
        if (((place - home) & mask) >= ((place - gap) & mask)) {
            _Slots[gap] = _Slots[place];
            gap = place;
        }
    }
    _Slots[gap] = 0;
}

std::size_t PairEvents::FittingSlots(std::size_t keys) {
    return std::max<std::size_t>(std::bit_ceil(keys + keys / 2 + 1), 64);
}

void PairEvents::RebuildTable(std::size_t slots) {
    _Slots.assign(slots, 0);
    for (const Pair& pair : _Previous) {
        Find(pair.Key) = pair.Key | (_Mark ^ TopBit);
    }
}

void PairEvents::DeliverTo(const Ref<Collider>& collider, const Ref<Collider>& other, Notify notify) {
    if (!collider) {
        return;
    }
    const auto addListenersOn = [this](const SceneObject& object) {
        for (Component* component : object.Components()) {
            if (component && IsListener(*component)) {
                _Listeners.emplace_back(component);
            }
        }
    };
    _Listeners.clear();
    addListenersOn(collider->GetSceneObject());
    if (const auto body = collider->AttachedRigidbody();
        body && &body->GetSceneObject() != &collider->GetSceneObject()) {
        addListenersOn(body->GetSceneObject());
    }
    for (const Ref<Component>& listener : _Listeners) {
        if (listener && other) {
            Guarded("physics callback", listener.Get(), [&] { notify(*listener, *other); });
        }
    }
}

bool PairEvents::IsListener(const Component& component) {
    const std::type_info* const type = &typeid(component);
    auto known = std::ranges::lower_bound(_KnownTypes, type, std::less{}, &KnownType::Type);
    if (known == _KnownTypes.end() || known->Type != type) {
        known = _KnownTypes.insert(known, {type, _Listens(component)});
    }
    return known->Listens;
}

} // namespace Engine
