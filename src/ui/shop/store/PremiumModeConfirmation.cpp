/*
 * Plays the premium pass sound when the menu starts showing and keeps its handle, so that closing
 * stops it; the cleared handle makes a second stop do nothing and ends IsCelebrating.
 */
#include "ui/shop/store/PremiumModeConfirmation.h"

#include "app/config/GlobalSoundConfig.h"
#include "framework/audio/SoundManager.h"

namespace Vantreel {

REFLECT(PremiumModeConfirmation, type) {}

void PremiumModeConfirmation::OnShowing() {
    Super::OnShowing();
    _CelebrationSFX = SoundManager::Play(GlobalSoundConfig::Instance()->PremiumPassConfirmation, Vector3());
}

void PremiumModeConfirmation::Close() {
    Super::Close();
    StopHeroVoiceOver();
}

void PremiumModeConfirmation::StopHeroVoiceOver() {
    if (_CelebrationSFX.IsValid()) {
        _CelebrationSFX.Stop(/*asAuthored=*/false);
    }
    _CelebrationSFX = {};
}

} // namespace Vantreel
