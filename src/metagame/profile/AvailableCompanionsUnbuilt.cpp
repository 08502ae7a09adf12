/*
 * Supplies weak definitions for the companion types. When another linked object file defines the
 * same function without the weak attribute, as AvailableCompanions.cpp does for the methods here,
 * the linker takes that one and reports no duplicate; otherwise these are used. Each passes its
 * name to NotBuiltYet and then returns an empty or default value, or throws where none can be
 * made.
 */
#include "metagame/profile/AvailableCompanions.h"

namespace Vantreel {

// The return type is a reference and there is no record type here to refer to, so the function
// throws instead of returning a default.
[[gnu::weak]] auto AvailableCompanion::JsonRecord() -> const ::Engine::JsonRecordType& {
    NotBuiltYet("AvailableCompanion::JsonRecord");
    throw InvalidOperationError("AvailableCompanion::JsonRecord has nothing to give yet");
}

[[gnu::weak]] void AvailableCompanion::DescribeJson(::Engine::JsonMembers<AvailableCompanion>&) {
    NotBuiltYet("AvailableCompanion::DescribeJson");
}

[[gnu::weak]] auto AvailableCompanion::PlayerType() const -> EPlayerType {
    NotBuiltYet("AvailableCompanion::PlayerType");
    return {};
}

// The result equals TimeSpan(), and IsOnCooldown asks for more than that, so with this body no
// companion is cooling down.
[[gnu::weak]] auto AvailableCompanion::CooldownLeft() const -> TimeSpan {
    NotBuiltYet("AvailableCompanion::CooldownLeft");
    return {};
}

[[gnu::weak]] void AvailableCompanion::LinkToConfig() {
    NotBuiltYet("AvailableCompanion::LinkToConfig");
}

[[gnu::weak]] auto UsedHeroCompanion::JsonRecord() -> const ::Engine::JsonRecordType& {
    NotBuiltYet("UsedHeroCompanion::JsonRecord");
    throw InvalidOperationError("UsedHeroCompanion::JsonRecord has nothing to give yet");
}

[[gnu::weak]] void UsedHeroCompanion::DescribeJson(::Engine::JsonMembers<UsedHeroCompanion>&) {
    NotBuiltYet("UsedHeroCompanion::DescribeJson");
}

[[gnu::weak]] void AvailableCompanions::Init(std::vector<AvailableCompanion>) {
    NotBuiltYet("AvailableCompanions::Init");
}

[[gnu::weak]] void AvailableCompanions::InitDefault() {
    NotBuiltYet("AvailableCompanions::InitDefault");
}

[[gnu::weak]] void AvailableCompanions::LinkToConfig() {
    NotBuiltYet("AvailableCompanions::LinkToConfig");
}

[[gnu::weak]] void AvailableCompanions::Update(const PlayerState&) {
    NotBuiltYet("AvailableCompanions::Update");
}

// The braces give an empty optional, which callers already have to handle as no match.
[[gnu::weak]] auto AvailableCompanions::FindCompanionFromPlayer(std::string_view) const
    -> std::optional<AvailableCompanion> {
    NotBuiltYet("AvailableCompanions::FindCompanionFromPlayer");
    return {};
}

[[gnu::weak]] auto AvailableCompanions::FindCompanionForCompanionId(std::string_view) const
    -> std::optional<AvailableCompanion> {
    NotBuiltYet("AvailableCompanions::FindCompanionForCompanionId");
    return {};
}

[[gnu::weak]] auto AvailableCompanions::IsUsableCompanion(std::string_view) const -> bool {
    NotBuiltYet("AvailableCompanions::IsUsableCompanion");
    return {};
}

// The braces give false for a bool, so the answer is that no companion can be used, whatever the
// list holds.
[[gnu::weak]] auto AvailableCompanions::HasUsableCompanion() const -> bool {
    NotBuiltYet("AvailableCompanions::HasUsableCompanion");
    return {};
}

} // namespace Vantreel
