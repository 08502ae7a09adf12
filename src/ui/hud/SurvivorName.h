#pragma once

#include "ui/hud/WorldWidget.h"

namespace Engine {
class CanvasGroup;
}

namespace Vantreel {

class LocalizeTextAssigner;

/// A survivor's name over its agent, hidden until it is tapped: then fully shown for a second and faded out over the
/// next.
class SurvivorName final : public WorldWidget {
    REFLECTED(SurvivorName, WorldWidget);

public:
    Ref<LocalizeTextAssigner> Name;
    Ref<Engine::CanvasGroup> CanvasGroup;

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
    /// The label shows the name as plain text. On a survivor name this hides the renaming of the object, which is
    /// still reached through the base.
    void SetName(std::string_view name);
#pragma clang diagnostic pop
    /// Bound to the widget's tap control.
    void Clicked();

private:
    void WhenCreated() override;
    void WhenUpdated() override;

    /// Seconds of visibility left; the canvas group shows it clamped to 0 to 1.
    float _Alpha = 0.0f;
};

} // namespace Vantreel
