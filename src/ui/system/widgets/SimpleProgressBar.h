#pragma once

#include "ui/menus/UIBase.h"

namespace Engine {
class Image;
class TextLabel;
} // namespace Engine

namespace Vantreel {

/// A bar with a caption of its value and its maximum.
class SimpleProgressBar final : public UIBase {
    REFLECTED(SimpleProgressBar, UIBase);

public:
    int MaxValue = 1;

    /// Kept within 0 and `MaxValue`.
    void SetProgress(float progress);
    float ProgressValue() const { return _ProgressValue; }
    /// May be empty.
    Ref<TextLabel> TitleText() const { return _TitleText; }

private:
    /// Its right anchor shows the progress.
    Ref<Image> _FillImage;
    Ref<TextLabel> _TitleText;
    std::string _ValueText = "{0} / {1}";
    float _ProgressValue = 0.5f;
};

} // namespace Vantreel
