#pragma once

#include "game/operations/FilterValues.h"

namespace Vantreel {

class Actor;
class OperationContext;

/// An actor filter as a flat list of nodes, each group before its members. Evaluating it allocates nothing.
class CompiledActorFilter {
public:
    struct GroupNode {
        /// How many of the following nodes lie inside the group.
        std::size_t Length = 0;
        bool Or = false;

        std::string ToString() const;
    };
    struct RuleNode {
        bool Not = false;
        AssetFilter Filter;

        std::string ToString() const;
    };
    using Node = std::variant<GroupNode, RuleNode>;

    /// The answer when there are no nodes.
    bool DefaultReturn = false;
    std::vector<Node> Nodes;

    /// False for a missing actor.
    bool Passes(Ref<Actor> actor, const OperationContext& opContext) const;
    /// Removes the actors that fail, without keeping the order. Missing ones and `excludeActor` stay untested.
    void Filter(std::vector<Ref<Actor>>& actors, const OperationContext& opContext,
                Ref<Actor> excludeActor = nullptr) const;
    std::string ToString() const;

private:
    bool Evaluate(std::size_t& index, Actor& actor, const OperationContext& opContext) const;
};

/// Names an `IActorFilterAsset`, or an `ActorFilterAsset`, on which `Not` has no effect.
/// Content may write the asset's path, or `{"Not": path}`.
struct ActorFilterRule {
    REFLECTED_VALUE(ActorFilterRule);

    bool Not = false;
    Ref<DataAsset> Asset;

    bool ReadContent(const Json& json, ContentReader& reader);
};

/// Rules of which all, or any, must hold. Content may write one rule, or a list of which any must hold.
struct ActorFilterRuleGroup {
    REFLECTED_VALUE(ActorFilterRuleGroup);

    bool Or = false;
    std::vector<ActorFilterRule> Rules;

    bool ReadContent(const Json& json, ContentReader& reader);
};

/// Which actors an effect may touch. Content may write one rule, or a list of groups of which all must hold.
struct ActorFilter {
    REFLECTED_VALUE(ActorFilter);

    static constexpr int MaxGroupIndex = 20;

    ActorFilter() = default;
    explicit ActorFilter(bool defaultReturn) : DefaultReturn(defaultReturn) {}

    bool GroupsOr = false;
    std::vector<ActorFilterRuleGroup> Groups;
    /// The answer when there are no rules.
    bool DefaultReturn = false;

    void Add(bool negate, Ref<DataAsset> asset, int groupIndex = 0);
    void Add(bool negate, std::string_view assetPath, int groupIndex = 0);
    /// Compiles once: later changes do not reach the result.
    const Shared<CompiledActorFilter>& Compile() const;

    bool ReadContent(const Json& json, ContentReader& reader);

private:
    mutable Shared<CompiledActorFilter> _CachedResult;
};

/// A filter that other filters can name as one rule.
class ActorFilterAsset final : public DataAsset {
    REFLECTED(ActorFilterAsset, DataAsset);

public:
    ActorFilter Filter{true};
};

namespace DefaultFilters {

inline ActorFilter EverythingPasses() {
    return ActorFilter(true);
}
inline ActorFilter NonePass() {
    return ActorFilter(false);
}
/// Despite its name it passes every actor; the rule comes from content.
inline ActorFilter OnlyZombies() {
    return ActorFilter(true);
}

} // namespace DefaultFilters

} // namespace Vantreel
