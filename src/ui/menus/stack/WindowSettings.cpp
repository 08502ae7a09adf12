/*
 * Builds a menu's standard window from its template and fills in the heading and the close button
 * where the template has them. `CreateWindow` has to run first, because `SetHeader` does nothing
 * without an instance.
 */
#include "ui/menus/stack/WindowSettings.h"

#include "framework/statemachines/StateTransitionTween.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButtonBase.h"

namespace Vantreel {

REFLECT(WindowStyle, type) {
    type.FIELD(ShowTweens).FIELD(HideTweens).FIELD(CloseButton).FIELD(HeaderText);
}

REFLECT(WindowSettings, type) {
    type.FIELD(WindowStyle).FIELD(WindowContainer).FIELD(HeaderLoca);
}

void WindowSettings::CreateWindow(Callback<void()> onClickCloseButton) {
    // As the first child, the window is drawn before its siblings and so lies behind them.
    _WindowInstance = UIUtils::InstantiateUI(WindowStyle, WindowContainer, 0);
    SetHeader(HeaderLoca);
    if (_WindowInstance && _WindowInstance->CloseButton) {
        _WindowInstance->CloseButton->SetOnClickListener(std::move(onClickCloseButton));
    }
}

void WindowSettings::SetHeader(Ref<LocalizeTextAsset> text) const {
    if (_WindowInstance && _WindowInstance->HeaderText) {
        _WindowInstance->HeaderText->LocaText = text;
        _WindowInstance->HeaderText->SetDefaultLocaWithArgs({});
    }
}

} // namespace Vantreel
