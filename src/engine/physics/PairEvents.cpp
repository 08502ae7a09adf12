#include "engine/physics/PairEvents.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>

namespace Engine {
namespace {

/// Enough for the kinds of components of a game, so that the first notice to each kind allocates nothing.
constexpr std::size_t ExpectedComponentTypes = 256;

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
    // The two lists change places at every step.
    if (_Current.capacity() < pairs || _Previous.capacity() < pairs) {
        _Current.reserve(pairs);
        _Previous.reserve(pairs);
    }
}

void PairEvents::Deliver() {
    std::sort(_Current.begin(), _Current.end(), [](const Pair& a, const Pair& b) { return a.Key < b.Key; });
    _Current.erase(std::ranges::unique(_Current, {}, &Pair::Key).begin(), _Current.end());
    DeliverDifference(_Previous, _Current, _Ended);
    DeliverDifference(_Current, _Previous, _Began);
    _Previous.swap(_Current);
    _Current.clear();
}

void PairEvents::DeliverDifference(const LargeVector<Pair>& pairs, const LargeVector<Pair>& except, Notify notify) {
    auto excepted = except.begin();
    for (const Pair& pair : pairs) {
        while (excepted != except.end() && excepted->Key < pair.Key) {
            ++excepted;
        }
        if (excepted == except.end() || excepted->Key != pair.Key) {
            DeliverTo(pair.First, pair.Second, notify);
            DeliverTo(pair.Second, pair.First, notify);
        }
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
