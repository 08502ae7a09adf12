#pragma once

#include "ui/menus/UIBase.h"

namespace Vantreel {

class LocalizeTextAsset;
class LocalizeTextAssigner;
class StateTransitionTween;
class UIButtonBase;

/// The root of a window template: the frame that a menu puts behind its content.
class WindowStyle final : public UIBase {
    REFLECTED(WindowStyle, UIBase);

public:
    /// Played on the window container of a menu that has no tweens of its own.
    std::vector<Ref<StateTransitionTween>> ShowTweens;
    std::vector<Ref<StateTransitionTween>> HideTweens;
    /// Both are optional.
    Ref<UIButtonBase> CloseButton;
    Ref<LocalizeTextAssigner> HeaderText;
};

/// Which standard window a menu wants, where, and under what heading.
struct WindowSettings {
    REFLECTED_VALUE(WindowSettings);

    Ref<Vantreel::WindowStyle> WindowStyle;
    /// Gets the window as its first child, and is what the window's transitions move.
    Ref<RectTransform> WindowContainer;
    Ref<LocalizeTextAsset> HeaderLoca;

    /// Empty before `CreateWindow`, and without a template or a container.
    Ref<Vantreel::WindowStyle> WindowInstance() const { return _WindowInstance; }

    void CreateWindow(Callback<void()> onClickCloseButton);
    void SetHeader(Ref<LocalizeTextAsset> text) const;

private:
    Ref<Vantreel::WindowStyle> _WindowInstance;
};

} // namespace Vantreel
