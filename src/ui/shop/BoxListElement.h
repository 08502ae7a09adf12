#pragma once

#include "metagame/items/GameItemConfigIdentifier.h"
#include "ui/menus/UIListElement.h"

namespace Vantreel {

class BoxItem;

/// What one box slot of the island HUD shows.
struct BoxListModel {
    /// None for an empty slot.
    Shared<BoxItem> Box{};
    /// The slot's button takes taps.
    bool Interactable = false;
};

/// One box slot of the island HUD.
class BoxListElement final : public UIListElement<BoxListModel> {
    REFLECTED(BoxListElement, UIListElement<BoxListModel>);

public:
    using Model = BoxListModel;

    const Model& GetModel() const { return _Model; }
    /// Invalid for an empty slot.
    GameItemConfigIdentifier BoxConfigId() const;

protected:
    void SetModel(const Model& model) override;

private:
    Model _Model;
};

} // namespace Vantreel
