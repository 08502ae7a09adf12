#pragma once

#include "ui/shop/cards/GachaItemBaseScreen.h"

namespace Vantreel {

/// A card of the collection in full.
class GachaItemInfoScreen final : public GachaItemBaseScreen<GachaItemInfoScreen> {
    REFLECTED(GachaItemInfoScreen, GachaItemBaseScreen<GachaItemInfoScreen>);
};

} // namespace Vantreel
