#pragma once

#include "engine/tween/Tween.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "ui/loadout/CarouselSlotRequests.h"

namespace Engine {
class RectTransform;
class Renderer;
} // namespace Engine

namespace Vantreel {

class BaseGameItemConfig;
class CarouseItemOverlayUIElement;
class GameItems3DCarouselView;
class InventoryItem;

/// A carousel slot that loads its model straight into the scene and dims unselected models through their materials.
class CarouselItemLoader final : public SceneBehaviour, public CarouselSlotRequests {
    REFLECTED(CarouselItemLoader, SceneBehaviour);

public:
    /// Seconds of every move.
    static constexpr float TweeningTime = 0.35f;

    /// Cleared at each item load and never set, so an item never counts as loaded.
    Ref<SceneObject> CurrLoadingObject;
    /// The overlay's template.
    WeakAssetReference CarouseItemOverlayUIElementPrefab;
    /// Left out of the dimming.
    Ref<Renderer> BloodStain;
    Ref<GameItems3DCarouselView> _View;
    Ref<CarouseItemOverlayUIElement> _CarouseItemOverlayUIElement;
    Ref<RectTransform> _ParentRect;
    std::vector<Ref<Renderer>> _CurrentModelRnds;
    std::vector<Color> _DefaultAmbientColor;
    std::vector<Color> _DefaultSpecularColor;

    void Init(Ref<GameItems3DCarouselView> view, Ref<RectTransform> parentRect);
    void Load(Ref<BaseGameItemConfig> itemConfig, Ref<BaseGameItemConfig> weaponForHero);
    void Destroy();
    Tween MoveTo(Vector3 localPosition, bool isSelectedObject, bool isShow2dUI);
    void ChangeWeapon(const Shared<InventoryItem>& weaponItem);
    void SetWorldUIVisible(bool showOverlayUI);
    void LockCarousel() { IsLocked = true; }
    void UnlockCarousel() { IsLocked = false; }

private:
    void LoadModel(const GameItemConfigIdentifier& id, const GameItemConfigIdentifier& weaponId, bool isHero);
    void StartLoad(const GameItemConfigIdentifier& id, bool isHero);
    Routine Loading(GameItemConfigIdentifier id, Shared<MenuCharacter::LoadArgs> args);
    void ServePendingRequests();
    void OnAsyncLoadingJobDone(const GameItemConfigIdentifier& loadedId, const Shared<MenuCharacter::LoadArgs>& args);
    Routine WeaponChange(WeakAssetReference weaponModel);
    void DropModel();
    void RefreshOverlay(bool loadingDone);
    void CollectRenderers();
    void Dim(bool selected);
};

} // namespace Vantreel
