#pragma once

#include "framework/audio/SoundHandle.h"
#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The celebration after the premium pass was bought.
class PremiumModeConfirmation final : public UIMenu<PremiumModeConfirmation> {
    REFLECTED(PremiumModeConfirmation, UIMenu<PremiumModeConfirmation>);

public:
    void Close() override;
    void StopHeroVoiceOver();

    bool IsCelebrating() const { return _CelebrationSFX.IsValid(); }

private:
    void OnShowing() override;

    SoundHandle _CelebrationSFX;
};

} // namespace Vantreel
