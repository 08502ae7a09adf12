/*
 * Weak versions of the picture widget's methods, which yield to the ordinary definitions in
 * PlayerCampWidgets.cpp when both are linked. Each reports its name through NotBuiltYet; the
 * lifecycle overrides then call Super, and the methods with a result return a value-initialised
 * one. InactivityChanged and OnPlayerStateChanged have no weak version, since only the ordinary
 * definitions refer to them.
 */
#include "ui/island/PlayerCampSpotUI.h"

namespace Vantreel {

REFLECT(PlayerCampSpotUI, type) {}

// The empty braces give false, so no camp counts as the player's own.
[[gnu::weak]] auto PlayerCampSpotUI::IsMainPlayerCamp() const -> bool {
    NotBuiltYet("PlayerCampSpotUI::IsMainPlayerCamp");
    return {};
}

[[gnu::weak]] void PlayerCampSpotUI::InitWithCamp(Ref<IslandPlayerCampView>, bool) {
    NotBuiltYet("PlayerCampSpotUI::InitWithCamp");
}

[[gnu::weak]] void PlayerCampSpotUI::InitForIslandInfo(const std::string&, std::optional<DateTime>,
                                                       const std::string&) {
    NotBuiltYet("PlayerCampSpotUI::InitForIslandInfo");
}

[[gnu::weak]] void PlayerCampSpotUI::Init(const std::string&, Direction, std::optional<DateTime>) {
    NotBuiltYet("PlayerCampSpotUI::Init");
}

[[gnu::weak]] void PlayerCampSpotUI::RequestName() {
    NotBuiltYet("PlayerCampSpotUI::RequestName");
}

[[gnu::weak]] void PlayerCampSpotUI::SetPlayerName(const std::string&) {
    NotBuiltYet("PlayerCampSpotUI::SetPlayerName");
}

[[gnu::weak]] void PlayerCampSpotUI::InviteClicked() {
    NotBuiltYet("PlayerCampSpotUI::InviteClicked");
}

[[gnu::weak]] void PlayerCampSpotUI::UpdateLocalUserAvatar() {
    NotBuiltYet("PlayerCampSpotUI::UpdateLocalUserAvatar");
}

// The empty braces give 0 hours, whatever the two times are.
[[gnu::weak]] auto PlayerCampSpotUI::ReservationHoursLeft(DateTime, DateTime) -> int {
    NotBuiltYet("PlayerCampSpotUI::ReservationHoursLeft");
    return {};
}

// From here on the overrides forward to Super after reporting.
[[gnu::weak]] void PlayerCampSpotUI::WhenCreated() {
    NotBuiltYet("PlayerCampSpotUI::WhenCreated");
    Super::WhenCreated();
}

[[gnu::weak]] void PlayerCampSpotUI::WhenStarted() {
    NotBuiltYet("PlayerCampSpotUI::WhenStarted");
    Super::WhenStarted();
}

[[gnu::weak]] void PlayerCampSpotUI::WhenUpdated() {
    NotBuiltYet("PlayerCampSpotUI::WhenUpdated");
    Super::WhenUpdated();
}

[[gnu::weak]] void PlayerCampSpotUI::WhenDestroyed() {
    NotBuiltYet("PlayerCampSpotUI::WhenDestroyed");
    Super::WhenDestroyed();
}

} // namespace Vantreel
