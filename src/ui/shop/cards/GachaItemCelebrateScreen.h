#pragma once

#include "ui/shop/cards/GachaItemBaseScreen.h"

namespace Vantreel {

/// A card just won, or inspected from a reward, in full.
class GachaItemCelebrateScreen final : public GachaItemBaseScreen<GachaItemCelebrateScreen> {
    REFLECTED(GachaItemCelebrateScreen, GachaItemBaseScreen<GachaItemCelebrateScreen>);

public:
    /// Opens with the default menu sound from now on.
    void ForceDefaultOpenSound();
    /// Keeps the background's colour.
    void SetBackgroundColorAlpha(float alpha);

protected:
    void UpdateUI() override;
};

} // namespace Vantreel
