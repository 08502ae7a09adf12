#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// A named list of the properties that a style overrides. It is for authoring tools: the game does not read it.
class UIStyle final : public SceneBehaviour {
    REFLECTED(UIStyle, SceneBehaviour);

public:
    /// Those of one class of component.
    struct ComponentProperties {
        REFLECTED_VALUE(ComponentProperties);

        std::string ComponentType;
        std::vector<std::string> Properties{};
    };

    std::vector<ComponentProperties> ComponentsToOverride;

private:
    std::string _Name;
};

/// Tells authoring tools which `UIStyle` its object uses.
class UIStyledObject final : public SceneBehaviour {
    REFLECTED(UIStyledObject, SceneBehaviour);

public:
    std::string Style;
    std::string StyleId;
};

} // namespace Vantreel
