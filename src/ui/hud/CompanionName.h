#pragma once

#include "engine/ui/TextLabel.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class Actor;

/// The owner's name over a companion. It shows while the companion is spawned, and goes with it.
class CompanionName final : public SceneBehaviour {
    REFLECTED(CompanionName, SceneBehaviour);

public:
    /// Both are set before the first frame.
    Ref<Vantreel::Actor> Actor;
    /// The text of the label. It hides the object's own `Name()`, which stays reachable through the base.
    std::string Name;

private:
    void WhenStarted() override;
    void WhenUpdated() override;
    /// Logs the first that is missing.
    bool CheckLinks() const;

    Ref<SceneObject> _VisualRoot;
    Ref<TextLabel> _Text;
};

} // namespace Vantreel
