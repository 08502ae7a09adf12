#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

class LocalizeTextAssigner;

/// Shows the news of a game design package, once for each new text.
class WhatsNewPopup final : public UIMenu<WhatsNewPopup> {
    REFLECTED(WhatsNewPopup, UIMenu<WhatsNewPopup>);

public:
    /// A `LocalizeTextAsset`; without one the pop-up is never due.
    WeakAssetReference WhatsNewText;
    Ref<LocalizeTextAssigner> DescText;

    /// Decided once, and false after the pop-up has closed.
    static bool NeedShow();

    void EXTERN_OnCloseClick();

private:
    void WhenStarted() override;
    void OnShowing() override;
    void OnClosing() override;
    void OnClickedBackground() override {}

    bool CheckIfNeedShow() const;

    std::optional<bool> _NeedShow;
};

} // namespace Vantreel
