/*
 * Looks up pairs of id and child in a plain list, in either direction, and switches children on or
 * off by id. Lookups by child demand that it is still directly below this object; lookups by id
 * return the paired child wherever it now sits.
 */
#include "ui/map/ChildIdMap.h"

namespace Vantreel {

REFLECT(ChildIdMap::Pair, type) {
    type.FIELD(Id).FIELD(Child);
}

REFLECT(ChildIdMap, type) {
    type.FIELD(_Pairs);
}

auto ChildIdMap::FindPair(const Transform& child) const -> const Pair* {
    if (child.Parent().Get() != &GetTransform()) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(_Pairs, [&](const Pair& pair) { return pair.Child.Get() == &child; });
    return found == _Pairs.end() ? nullptr : &*found;
}

std::optional<std::string> ChildIdMap::Get(const Transform& child) const {
    const Pair* pair = FindPair(child);
    return pair ? std::optional(pair->Id) : std::nullopt;
}

// Leaves `result` untouched when there is no pair.
bool ChildIdMap::Get(const Transform& child, Pair& result) const {
    const Pair* pair = FindPair(child);
    if (pair) {
        result = *pair;
    }
    return pair != nullptr;
}

Ref<Transform> ChildIdMap::Get(std::string_view id) const {
    Pair pair;
    return Get(id, pair) ? pair.Child : nullptr;
}

bool ChildIdMap::Get(std::string_view id, Pair& result) const {
    if (id.empty()) {
        return false;
    }
    // With duplicate ids the first pair in the list wins.
    const auto found = std::ranges::find(_Pairs, id, &Pair::Id);
    if (found == _Pairs.end()) {
        return false;
    }
    result = *found;
    return true;
}

std::vector<Ref<Transform>> ChildIdMap::Get(const std::vector<std::string>& ids) const {
    std::vector<Ref<Transform>> children;
    children.reserve(ids.size());
    for (const std::string& id : ids) {
        // A place is kept for an id without a pair: ids a, x, b with x unknown give A, none, B.
        children.push_back(Get(std::string_view(id)));
    }
    return children;
}

std::vector<Ref<Transform>> ChildIdMap::Children() const {
    return GetTransform().Children();
}

std::vector<std::string> ChildIdMap::Names() const {
    std::vector<std::string> names;
    for (const Ref<Transform>& child : Children()) {
        // These are the scene objects' names, which need not match the ids.
        names.push_back(child->GetSceneObject().Name());
    }
    return names;
}

void ChildIdMap::SetExclusiveActive(const std::vector<std::string>& ids) {
    for (const Ref<Transform>& child : Children()) {
        const std::optional<std::string> id = Get(*child);
        // A child without an id is switched off too, and an empty list switches off all of them.
        child->GetSceneObject().SetActive(id && std::ranges::find(ids, *id) != ids.end());
    }
}

} // namespace Vantreel
