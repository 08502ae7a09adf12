/*
 * Weak fallback bodies for the filter classes let a program link before the real ones exist. An
 * ordinary definition of the same function in another object file replaces the weak one at link
 * time, with no clash. Each body hands its own name to `NotBuiltYet`, then gives an empty value
 * where one is due.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/operations/ActorFilter.h"

namespace Vantreel {

[[gnu::weak]] auto CompiledActorFilter::GroupNode::ToString() const -> std::string {
    NotBuiltYet("CompiledActorFilter::GroupNode::ToString");
    return {};
}

[[gnu::weak]] auto CompiledActorFilter::RuleNode::ToString() const -> std::string {
    NotBuiltYet("CompiledActorFilter::RuleNode::ToString");
    return {};
}

// The empty result is false, so here no actor passes.
[[gnu::weak]] auto CompiledActorFilter::Passes(Ref<Actor>, const OperationContext&) const -> bool {
    NotBuiltYet("CompiledActorFilter::Passes");
    return {};
}

// Leaves the list as it came, so unlike with `Passes`, every actor stays in.
[[gnu::weak]] void CompiledActorFilter::Filter(std::vector<Ref<Actor>>&, const OperationContext&, Ref<Actor>) const {
    NotBuiltYet("CompiledActorFilter::Filter");
}

[[gnu::weak]] auto CompiledActorFilter::ToString() const -> std::string {
    NotBuiltYet("CompiledActorFilter::ToString");
    return {};
}

[[gnu::weak]] auto CompiledActorFilter::Evaluate(std::size_t&, Actor&, const OperationContext&) const -> bool {
    NotBuiltYet("CompiledActorFilter::Evaluate");
    return {};
}

REFLECT(ActorFilterRule, type) {}

[[gnu::weak]] auto ActorFilterRule::ReadContent(const Json&, ContentReader&) -> bool {
    NotBuiltYet("ActorFilterRule::ReadContent");
    return {};
}

REFLECT(ActorFilterRuleGroup, type) {}

[[gnu::weak]] auto ActorFilterRuleGroup::ReadContent(const Json&, ContentReader&) -> bool {
    NotBuiltYet("ActorFilterRuleGroup::ReadContent");
    return {};
}

REFLECT(ActorFilter, type) {}

// Both overloads report the same name, so the report doesn't tell which one was called.
[[gnu::weak]] void ActorFilter::Add(bool, Ref<DataAsset>, int) {
    NotBuiltYet("ActorFilter::Add");
}

[[gnu::weak]] void ActorFilter::Add(bool, std::string_view, int) {
    NotBuiltYet("ActorFilter::Add");
}

// Throws because the result is a reference: an empty value would be a temporary that is gone once
// the function returns.
[[gnu::weak]] auto ActorFilter::Compile() const -> const Shared<CompiledActorFilter>& {
    NotBuiltYet("ActorFilter::Compile");
    throw InvalidOperationError("ActorFilter::Compile has nothing to give yet");
}

[[gnu::weak]] auto ActorFilter::ReadContent(const Json&, ContentReader&) -> bool {
    NotBuiltYet("ActorFilter::ReadContent");
    return {};
}

REFLECT(ActorFilterAsset, type) {}

} // namespace Vantreel
