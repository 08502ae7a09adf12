#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The yes-or-no question of a sign-in whose platform account and device account do not match.
class GameCenterPopups final : public SceneBehaviour {
    REFLECTED(GameCenterPopups, SceneBehaviour);

public:
    ENUM(EPopupType, Continue, Connect, Switch);

    static Ref<GameCenterPopups> Instance();

    /// True for yes.
    Delegate<void(bool)> OnClick;

    /// Only `Continue` has a warning.
    void ShowPopup(EPopupType popupType, bool addWarning);
    EPopupType PopupType() const { return _PopupType; }

private:
    EPopupType _PopupType = EPopupType::Continue;
};

} // namespace Vantreel
