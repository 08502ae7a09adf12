#pragma once

#include "ui/currency/ResourceBar.h"

namespace Vantreel {

/// The place in a menu onto whose canvas the one resource bar moves while that menu shows, and the resources it
/// shows there.
class ResourceBarSpawner final : public UIBase {
    REFLECTED(ResourceBarSpawner, UIBase);

public:
    ResourceBarResources ResourcesToShow = ResourceBarResources::All;

    /// Moves the bar here and shows it with this spawner's resources, if there is a bar.
    void Show();
    bool Interactable() const { return _Interactable; }
    void SetInteractable(bool interactable);
    /// Gives the bar this spawner's canvas camera, sorting order and interactability.
    void Refresh(ResourceBar& bar) const;

    void CreatePreview() override;

private:
    void WhenStarted() override;

    bool _Interactable = true;
};

} // namespace Vantreel
