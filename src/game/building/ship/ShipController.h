#pragma once

#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"
#include "metagame/items/GameItemConfigIdentifier.h"

namespace Vantreel {

class AttachmentPointConfig;
class AttachmentPointProvider;
class GameItemConfig;
class ShipPartButton;
class ShipPartWorldUI;

/// The ship in the player's camp. In the build phase its parts carry widgets and answer taps.
class ShipController final : public SceneBehaviour {
    REFLECTED(ShipController, SceneBehaviour);

public:
    /// One part that `Init` has found.
    struct Part {
        GameItemConfigIdentifier ConfigId;
        Ref<Engine::Transform> Transform;
        /// Optional.
        Ref<ShipPartWorldUI> Widget;
    };

    /// Each child with a `ShipItem` is a part.
    Ref<Transform> ShipObjectsContainer;
    /// The parts' pivots, by their names in lower case.
    Ref<AttachmentPointConfig> AttachmentPoints;
    /// The widgets show only while the camera looks at the ship.
    bool CameraDependentVisibility = true;
    WeakAssetReference TapShipSound;

    /// Links the parts, once.
    void Init();
    const std::vector<Part>& ShipParts() const { return _ShipParts; }

    void CreateShipUI();
    void ShowShipPartUI(bool animated);
    void HideShipPartUI(bool animated);
    /// A locked ship takes no taps.
    void LockShip() { SetLocked(true); }
    void UnlockShip() { SetLocked(false); }
    /// All parts but those given lose their widgets and items; their models stay.
    void DestroyShipPart(const std::vector<Ref<GameItemConfig>>& skipedShipParts = {});
    void SetShipPartsLayer(int layer);

    /// Gives a part that the player owns a button that follows its pivot and selects it; the button starts hidden.
    void SetupShipPartButton(const GameItemConfigIdentifier& itemConfId, Ref<SceneObject> origGo,
                             Ref<Transform> origTr);
    const std::vector<Ref<ShipPartButton>>& ShipPartButtons() const { return _ShipPartButtons; }

    /// Presents the items that wait at the part.
    void OnShipPartSelected(Ref<SceneObject> shipPart);

    /// The part's own transform when it has no pivot.
    Ref<Transform> GetShipPartPivotTransform(const SceneObject& shipPart) const;
    Vector3 GetShipPartPivot(const SceneObject& shipPart) const;

private:
    void WhenUpdated() override;

    void LinkPart(SceneObject& part);
    void SetLocked(bool locked);
    void UpdateTap();
    void UpdateVisibility();

    std::vector<Part> _ShipParts;
    std::vector<Ref<ShipPartButton>> _ShipPartButtons;
    Ref<AttachmentPointProvider> _APProvider;
};

} // namespace Vantreel
