#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class BaseGameItem;

/// The item in a ship part's widget, with the progress of its upgrade.
class ShipWorldUIGameItemView final : public SceneBehaviour {
    REFLECTED(ShipWorldUIGameItemView, SceneBehaviour);

public:
    void SetModel(const Shared<BaseGameItem>& item);
};

} // namespace Vantreel
