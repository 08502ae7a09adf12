#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Gives the direct children of its object ids set by the author, to find a child by id or show only some.
class ChildIdMap final : public SceneBehaviour {
    REFLECTED(ChildIdMap, SceneBehaviour);

public:
    struct Pair {
        REFLECTED_VALUE(Pair);

        std::string Id;
        Ref<Transform> Child;
    };

    int Count() const { return static_cast<int>(_Pairs.size()); }
    /// The id of a direct child, or none.
    std::optional<std::string> Get(const Transform& child) const;
    bool Get(const Transform& child, Pair& result) const;
    /// None for an empty id or one without a pair.
    Ref<Transform> Get(std::string_view id) const;
    bool Get(std::string_view id, Pair& result) const;
    /// None where an id has no pair.
    std::vector<Ref<Transform>> Get(const std::vector<std::string>& ids) const;
    /// All direct children, paired or not, in child order.
    std::vector<Ref<Transform>> Children() const;
    std::vector<std::string> Names() const;
    /// Each direct child is active exactly when its id is among `ids`.
    void SetExclusiveActive(const std::vector<std::string>& ids);

private:
    const Pair* FindPair(const Transform& child) const;

    std::vector<Pair> _Pairs;
};

} // namespace Vantreel
