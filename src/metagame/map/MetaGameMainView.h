#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneBehaviour.h"
#include "network/errors/ErrorResult.h"

namespace Engine {
class Canvas;
class Image;
class TextLabel;
} // namespace Engine

namespace Vantreel {

/// The debug canvas that shows the state of the session's initialisation. It stays hidden in play.
class MetaGameMainView final : public SceneBehaviour {
    REFLECTED(MetaGameMainView, SceneBehaviour);

public:
    Ref<Canvas> NetworkStateInfoCanvas;
    Ref<Image> NetworkStateInfoBackground;
    Ref<TextLabel> NetworkStateInfoText;

    /// Shows the default network error pop-up.
    static void ShowError(const ErrorResult<BackendErrorCode>& result);

    /// All three references are set.
    bool IsValid() const;
    /// Changes what is given; nothing without all references.
    void ShowNetworkInfo(std::optional<std::string> text, std::optional<Color> color);

private:
    void WhenUpdated() override;
};

} // namespace Vantreel
