/*
 * Flattens authored actor filters into a list of nodes and tests actors against it. Compile runs
 * the flattening on first use and keeps the result, in which every group comes directly before its
 * members. Passes and Filter then walk that list through Evaluate, with one index that moves
 * forward across the nested calls. The ReadContent methods accept the short forms of content and
 * return false for anything else.
 */
#include "game/operations/ActorFilter.h"

#include "engine/content/ContentReader.h"
#include "engine/json/Json.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "game/actors/Actor.h"

namespace Vantreel {

namespace {

using GroupNode = CompiledActorFilter::GroupNode;
using RuleNode = CompiledActorFilter::RuleNode;

/// Flattens an authored filter, and the filter assets that it names, into nodes.
class FilterCompiler {
public:
    explicit FilterCompiler(std::vector<CompiledActorFilter::Node>& nodes) : _Nodes(nodes) {}

    // Groups without usable rules leave no nodes, so a filter made only of them compiles to an
    // empty list. Of nested filters only the groups are taken, not their DefaultReturn.
    void Add(const ActorFilter& filter) {
        _OpenFilters.push_back(&filter);
        const std::size_t begin = _Nodes.size();
        for (const ActorFilterRuleGroup& group : filter.Groups) {
            Add(group);
        }
        Wrap(begin, filter.GroupsOr);
        _OpenFilters.pop_back();
    }

private:
    void Add(const ActorFilterRuleGroup& group) {
        const std::size_t begin = _Nodes.size();
        for (const ActorFilterRule& rule : group.Rules) {
            if (const auto nested = rule.Asset.As<ActorFilterAsset>()) {
                AddNested(*nested);
            } else if (const auto asset = rule.Asset.As<IActorFilterAsset>()) {
                // A rule whose asset is of neither kind adds no node, so it neither passes nor
                // fails its group.
                _Nodes.emplace_back(RuleNode{rule.Not, asset->GetFilter()});
            }
        }
        Wrap(begin, group.Or);
    }

    void AddNested(const ActorFilterAsset& asset) {
        // Only filters still being flattened count, so one asset may be named twice side by side.
        // Without this check a cycle would recurse without end.
        if (std::ranges::find(_OpenFilters, &asset.Filter) != _OpenFilters.end()) {
            Dbg::Error(&asset, "The actor filter {0} contains itself.", asset.Name());
            return;
        }
        Add(asset.Filter);
    }

    /// Makes one group of the nodes from `begin` on, unless they are one rule or one group already.
    void Wrap(std::size_t begin, bool isOr) {
        const std::size_t count = _Nodes.size() - begin;
        if (count < 2) {
            return;
        }
        // A first group that spans all the rest is enough: a group of length 2 with its two rules
        // makes 3 nodes and stays as it is. With one more rule behind it there are 4, and a new
        // group of length 4 goes in front. Groups hold lengths, not positions, so this shift
        // leaves inner groups valid.
        const auto* const first = std::get_if<GroupNode>(&_Nodes[begin]);
        if (!first || first->Length < count - 1) {
            _Nodes.emplace(_Nodes.begin() + static_cast<std::ptrdiff_t>(begin), GroupNode{count, isOr});
        }
    }

    std::vector<CompiledActorFilter::Node>& _Nodes;
    std::vector<const ActorFilter*> _OpenFilters;
};

bool Matches(const AssetFilter& filter, const Actor& actor, const OperationContext& context) {
    // A scripted filter decides alone. Otherwise one agreeing value is enough, and 0 in the filter
    // means that the value is not asked for.
    if (filter.ScriptedFilter.RawValue() != 0) {
        return actor.FilterFlagPasses(filter.ScriptedFilter, context);
    }
    const FilterValues& wanted = filter.Values;
    const FilterValues& actual = actor.FilterFlags;
    return (wanted.ActiveBuffCategories & actual.ActiveBuffCategories) != 0 ||
           (wanted.ActorConfig != 0 && wanted.ActorConfig == actual.ActorConfig) ||
           (wanted.ActorType != 0 && wanted.ActorType == actual.ActorType);
}

/// The path in `{"Not": path}`.
const Json* FindNegatedAsset(const Json& json) {
    const Json* const negated = json.IsObject() && json.Size() == 1 ? json.Find("Not") : nullptr;
    return negated && negated->IsString() ? negated : nullptr;
}

bool IsShortRule(const Json& json) {
    return json.IsString() || FindNegatedAsset(json);
}

} // namespace

bool CompiledActorFilter::Passes(Ref<Actor> actor, const OperationContext& opContext) const {
    if (!actor) {
        return false;
    }
    std::size_t root = 0;
    // Wrap leaves at most one outermost node, so evaluating from index 0 covers the whole list.
    return Nodes.empty() ? DefaultReturn : Evaluate(root, *actor, opContext);
}

void CompiledActorFilter::Filter(std::vector<Ref<Actor>>& actors, const OperationContext& opContext,
                                 Ref<Actor> excludeActor) const {
    // Going backwards, the last actor, which fills the gap, has already been dealt with.
    for (std::size_t index = actors.size(); index-- > 0;) {
        const Ref<Actor> actor = actors[index];
        if (actor && actor != excludeActor && !Passes(actor, opContext)) {
            actors[index] = actors.back();
            actors.pop_back();
        }
    }
}

/// Moves `index` past the node and everything inside it.
bool CompiledActorFilter::Evaluate(std::size_t& index, Actor& actor, const OperationContext& opContext) const {
    const Node& node = Nodes.at(index++);
    if (const auto* const rule = std::get_if<RuleNode>(&node)) {
        return Matches(rule->Filter, actor, opContext) != rule->Not;
    }

    const GroupNode& group = std::get<GroupNode>(node);
    // The index now stands on the first member. With an "and" of length 4 at 0 and an "or" of
    // length 2 at 1, the "or" ends at 4, where the last rule of the "and" stands.
    const std::size_t end = index + group.Length;
    while (index < end) {
        // One pass decides an "or", and one failure an "and".
        if (Evaluate(index, actor, opContext) == group.Or) {
            // The caller goes on from here, so members left untested must be skipped too.
            index = end;
            return group.Or;
        }
    }
    return !group.Or;
}

std::string CompiledActorFilter::GroupNode::ToString() const {
    return Format("GroupNode: Length:{0} Or:{1}", Length, Or);
}

std::string CompiledActorFilter::RuleNode::ToString() const {
    return Format("RuleNode: Not:{0} Value:{1}", Not, Filter);
}

std::string CompiledActorFilter::ToString() const {
    std::string text = Format("ActorFilter: Nodes: {0} DefaultReturn: {1}\n", Nodes.size(), DefaultReturn);
    for (std::size_t index = 0; index < Nodes.size(); ++index) {
        text += Format("{0}: {1}\n", index, std::visit([](const auto& node) { return node.ToString(); }, Nodes[index]));
    }
    return text;
}

REFLECT(ActorFilterRule, type) {
    type.FIELD(Not).FIELD(Asset);
}

bool ActorFilterRule::ReadContent(const Json& json, ContentReader& reader) {
    if (!IsShortRule(json)) {
        return false;
    }
    const Json* const negated = FindNegatedAsset(json);
    Not = negated != nullptr;
    reader.Read(Asset, negated ? *negated : json);
    return true;
}

REFLECT(ActorFilterRuleGroup, type) {
    type.FIELD(Or).FIELD(Rules);
}

bool ActorFilterRuleGroup::ReadContent(const Json& json, ContentReader& reader) {
    if (!json.IsArray() && !IsShortRule(json)) {
        return false;
    }
    // For a single rule, "and" and "or" give the same answer.
    Or = json.IsArray();
    reader.Read(Rules, json.IsArray() ? json : Json::Array({json}));
    return true;
}

REFLECT(ActorFilter, type) {
    type.FIELD(GroupsOr).FIELD(Groups).FIELD(DefaultReturn);
}

bool ActorFilter::ReadContent(const Json& json, ContentReader& reader) {
    if (!json.IsArray() && !IsShortRule(json)) {
        return false;
    }
    // Each element becomes a group: two paths in a plain list must both hold, while a list within
    // the list needs only one of its own.
    reader.Read(Groups, json.IsArray() ? json : Json::Array({json}));
    return true;
}

void ActorFilter::Add(bool negate, Ref<DataAsset> asset, int groupIndex) {
    if (groupIndex > MaxGroupIndex) {
        return;
    }
    // Groups created to fill a gap stay empty and add no nodes. The index must not be negative, or
    // `at` throws.
    if (groupIndex >= std::ssize(Groups)) {
        Groups.resize(groupIndex + 1);
    }
    Groups.at(groupIndex).Rules.push_back({negate, asset});
}

void ActorFilter::Add(bool negate, std::string_view assetPath, int groupIndex) {
    Add(negate, ContentManager::Load<DataAsset>(assetPath), groupIndex);
}

const Shared<CompiledActorFilter>& ActorFilter::Compile() const {
    if (!_CachedResult) {
        const auto compiled = MakeShared<CompiledActorFilter>();
        compiled->DefaultReturn = DefaultReturn;
        FilterCompiler(compiled->Nodes).Add(*this);
        _CachedResult = compiled;
    }
    return _CachedResult;
}

REFLECT(ActorFilterAsset, type) {
    type.FIELD(Filter);
}

} // namespace Vantreel
