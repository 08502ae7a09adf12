#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

class LocalizeTextAssigner;

/// Counts down to the time-out of a horde fight.
class TimeOutTextPopup final : public UIMenu<TimeOutTextPopup, std::string> {
    REFLECTED(TimeOutTextPopup, UIMenu<TimeOutTextPopup, std::string>);

public:
    std::vector<Ref<LocalizeTextAssigner>> Text;

    void UpdateText(const std::string& text);

private:
    void OnShowing(const std::string& text) override;
};

} // namespace Vantreel
