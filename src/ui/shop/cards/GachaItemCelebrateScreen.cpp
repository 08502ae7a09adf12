#include "ui/shop/cards/GachaItemCelebrateScreen.h"

namespace Vantreel {

REFLECT(GachaItemCelebrateScreen, type) {}

void GachaItemCelebrateScreen::ForceDefaultOpenSound() {
    PlayDefaultSound = true;
    MenuOpenSound = WeakAssetReference::Empty;
}

void GachaItemCelebrateScreen::SetBackgroundColorAlpha(float alpha) {
    if (_BackgroundImage) {
        _BackgroundImage->SetAlpha(alpha);
    }
}

void GachaItemCelebrateScreen::UpdateUI() {
    Super::UpdateUI();
    // A tap without a possible upgrade goes through the check, which refuses it.
    if (UpgradeButton) {
        UpgradeButton->SetInteractable(true);
    }
}

} // namespace Vantreel
