#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class BaseGameItem;

/// Gives the ship part beside it a widget.
class ShipPartWorldUI final : public SceneBehaviour {
    REFLECTED(ShipPartWorldUI, SceneBehaviour);

public:
    void Create();
    void Show(bool animated);
    void Hide(bool animated);
    void Lock();
    void Unlock();
    /// Empty before `Create`.
    std::vector<Shared<BaseGameItem>> CurrWaitForCollectItem() const;
};

} // namespace Vantreel
