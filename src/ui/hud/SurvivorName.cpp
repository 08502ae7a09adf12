/*
 * Keeps a name label invisible until a tap starts a timer whose remaining seconds also serve as
 * its opacity.
 */
#include "ui/hud/SurvivorName.h"

#include "engine/ui/CanvasGroup.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

namespace {

/// Seconds: one fully shown, one fading.
constexpr float ShownSeconds = 2.0f;

} // namespace

REFLECT(SurvivorName, type) {
    type.FIELD(Name).FIELD(CanvasGroup).HANDLER(Clicked);
}

void SurvivorName::WhenCreated() {
    if (CanvasGroup) {
        CanvasGroup->SetAlpha(0.0f);
    }
}

void SurvivorName::SetName(std::string_view name) {
    Name->SetText(name);
}

void SurvivorName::Clicked() {
    // A tap during the fade starts the full two seconds again.
    _Alpha = ShownSeconds;
}

void SurvivorName::WhenUpdated() {
    if (_Alpha > 0.0f) {
        _Alpha -= Time::DeltaTime();
    }
    if (CanvasGroup && CanvasGroup->Alpha() != _Alpha) {
        // With 1.5 seconds left the opacity is 1, with 0.4 left it is 0.4.
        CanvasGroup->SetAlpha(std::clamp(_Alpha, 0.0f, 1.0f));
    }
}

} // namespace Vantreel
