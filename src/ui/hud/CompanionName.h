#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class Actor;

/// The name tag above a companion.
class CompanionName final : public SceneBehaviour {
    REFLECTED(CompanionName, SceneBehaviour);

public:
    Ref<Vantreel::Actor> Actor;
    std::string DisplayName;
};

} // namespace Vantreel
