#pragma once

#include "engine/scene/Component.h"

namespace Engine {

ENUM(EAttributionEnvironment, Sandbox, Production);

/// The stand-in for the install-attribution service. The first one in a scene starts it and keeps its object for the
/// run.
class Attribution final : public Component {
    REFLECTED(Attribution, Component);

public:
    EAttributionEnvironment Environment = EAttributionEnvironment::Sandbox;

    /// None until attribution has started.
    static std::optional<EAttributionEnvironment> StartedIn();

private:
    void WhenCreated() override;
};

} // namespace Engine
