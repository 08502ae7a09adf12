/*
 * Weak versions of the line's methods, each reporting its name through NotBuiltYet.
 * PlayerCampWidgets.cpp defines the same methods normally, and the linker takes those when both
 * objects are linked. The signatures must therefore stay in step with the header and that file.
 */
#include "ui/island/PlayerCampLineUI.h"

namespace Vantreel {

REFLECT(PlayerCampLineUI, type) {}

[[gnu::weak]] void PlayerCampLineUI::InitWithCamp(Ref<IslandConfig>, const IslandLocationConfig&,
                                                  Ref<IslandPlayerCampView>) {
    NotBuiltYet("PlayerCampLineUI::InitWithCamp");
}

[[gnu::weak]] void PlayerCampLineUI::InitForIslandInfo(Ref<IslandConfig>, const std::string&,
                                                       const IslandLocationConfig&, std::optional<DateTime>,
                                                       const std::string&) {
    NotBuiltYet("PlayerCampLineUI::InitForIslandInfo");
}

// Draws nothing and creates no picture widget, so AttachedSpot() stays as it was.
[[gnu::weak]] void PlayerCampLineUI::DefaultInit(Ref<IslandConfig>, const IslandLocationConfig&, Vector3, float) {
    NotBuiltYet("PlayerCampLineUI::DefaultInit");
}

[[gnu::weak]] void PlayerCampLineUI::LookAtCamera() {
    NotBuiltYet("PlayerCampLineUI::LookAtCamera");
}

// The three lifecycle overrides still call Super, so the base class sees each event.
[[gnu::weak]] void PlayerCampLineUI::WhenCreated() {
    NotBuiltYet("PlayerCampLineUI::WhenCreated");
    Super::WhenCreated();
}

[[gnu::weak]] void PlayerCampLineUI::WhenEnabled() {
    NotBuiltYet("PlayerCampLineUI::WhenEnabled");
    Super::WhenEnabled();
}

[[gnu::weak]] void PlayerCampLineUI::WhenDisabled() {
    NotBuiltYet("PlayerCampLineUI::WhenDisabled");
    Super::WhenDisabled();
}

} // namespace Vantreel
