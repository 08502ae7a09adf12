#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class TextLabel;
}

namespace Vantreel {

/// A label and the object that shows or hides it, for screens that switch a line of text on and off.
class TextElement final : public SceneBehaviour {
    REFLECTED(TextElement, SceneBehaviour);

public:
    std::string Text() const;
    void SetText(std::string_view text);

    /// Changes the root's active state only when it differs.
    void Enable(bool enable);
    /// Logs each missing link.
    void Verify() const;

private:
    Ref<TextLabel> _Text;
    Ref<SceneObject> _VisualRoot;
};

} // namespace Vantreel
