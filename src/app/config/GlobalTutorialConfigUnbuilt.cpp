/*
 * Gives the methods of GlobalTutorialConfig and its IslandTarget weak bodies, which give way to
 * ordinary definitions at link time. Each one calls NotBuiltYet with its name, then returns an
 * empty value or, where there is none to return, throws.
 */
#include "app/config/GlobalTutorialConfig.h"

namespace Vantreel {

REFLECT(GlobalTutorialConfig, type) {}

[[gnu::weak]] auto GlobalTutorialConfig::JsonRecord() -> const ::Engine::JsonRecordType& {
    NotBuiltYet("GlobalTutorialConfig::JsonRecord");
    // The return type is a reference, so there is no empty value to give back and throwing is the
    // only way out.
    throw InvalidOperationError("GlobalTutorialConfig::JsonRecord has nothing to give yet");
}

[[gnu::weak]] void GlobalTutorialConfig::DescribeJson(::Engine::JsonMembers<GlobalTutorialConfig>&) {
    NotBuiltYet("GlobalTutorialConfig::DescribeJson");
}

REFLECT(GlobalTutorialConfig::IslandTarget, type) {}

[[gnu::weak]] auto GlobalTutorialConfig::IslandTarget::JsonRecord() -> const ::Engine::JsonRecordType& {
    NotBuiltYet("GlobalTutorialConfig::IslandTarget::JsonRecord");
    throw InvalidOperationError("GlobalTutorialConfig::IslandTarget::JsonRecord has nothing to give yet");
}

[[gnu::weak]] void GlobalTutorialConfig::IslandTarget::DescribeJson(::Engine::JsonMembers<IslandTarget>&) {
    NotBuiltYet("GlobalTutorialConfig::IslandTarget::DescribeJson");
}

[[gnu::weak]] auto GlobalTutorialConfig::Instance() -> Ref<GlobalTutorialConfig> {
    NotBuiltYet("GlobalTutorialConfig::Instance");
    // An empty Ref, so callers have to test it before use.
    return {};
}

[[gnu::weak]] auto GlobalTutorialConfig::TutorialIslandConfigId() const -> std::string {
    NotBuiltYet("GlobalTutorialConfig::TutorialIslandConfigId");
    return {};
}

[[gnu::weak]] void GlobalTutorialConfig::SetTutorialIslandConfigId(const std::string&) {
    NotBuiltYet("GlobalTutorialConfig::SetTutorialIslandConfigId");
}

[[gnu::weak]] auto GlobalTutorialConfig::IsTutorialIsland(Ref<IslandConfig>) const -> bool {
    NotBuiltYet("GlobalTutorialConfig::IsTutorialIsland");
    // The empty value of a bool is false, so an island counts as an ordinary one here.
    return {};
}

[[gnu::weak]] auto GlobalTutorialConfig::IsPlayerOnTutorialIsland() const -> bool {
    NotBuiltYet("GlobalTutorialConfig::IsPlayerOnTutorialIsland");
    return {};
}

[[gnu::weak]] auto GlobalTutorialConfig::GetLocationIdForTarget(EIslandTutorialTarget) const -> std::string {
    NotBuiltYet("GlobalTutorialConfig::GetLocationIdForTarget");
    // Reads the same as a target that has no location.
    return {};
}

[[gnu::weak]] auto GlobalTutorialConfig::CompleteTargets() const -> std::vector<IslandTarget> {
    NotBuiltYet("GlobalTutorialConfig::CompleteTargets");
    // An empty list, whereas the ordinary definition gives an entry for each target.
    return {};
}

} // namespace Vantreel
