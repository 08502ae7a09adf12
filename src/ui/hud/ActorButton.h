#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class Actor;
class ActorButtonConfig;

/// A button above an actor that executes a skill.
class ActorButton final : public SceneBehaviour {
    REFLECTED(ActorButton, SceneBehaviour);

public:
    void Initialize(Actor& actor, ActorButtonConfig& buttonConfig);
};

} // namespace Vantreel
