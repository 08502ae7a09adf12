#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class Actor;
class ActorButtonConfig;

/// A button above an actor that executes a skill.
class ActorButton final : public SceneBehaviour {
    REFLECTED(ActorButton, SceneBehaviour);

public:
    /// Taps up to this frame number belong to a button that was pressed.
    static inline int InputConsumabledUntilFrame = 0;

    void Initialize(Actor& actor, ActorButtonConfig& buttonConfig);
    /// It is shown and its skill can be executed now.
    bool IsInteractible() const;
    /// Executes the skill, and keeps the next taps from reaching anything else.
    void OnPressedButton();
};

} // namespace Vantreel
