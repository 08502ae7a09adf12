#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneBehaviour.h"
#include "network/errors/ErrorResult.h"

namespace Vantreel {

/// The line that shows the network's state.
class MetaGameMainView final : public SceneBehaviour {
    REFLECTED(MetaGameMainView, SceneBehaviour);

public:
    /// Shows the default network error pop-up.
    static void ShowError(const ErrorResult<BackendErrorCode>& result);

    bool IsValid() const;
    /// Changes what is given.
    void ShowNetworkInfo(std::optional<std::string> text, std::optional<Color> color);
};

} // namespace Vantreel
