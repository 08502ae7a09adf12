#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "framework/Vantreel.h"

namespace Engine {
class RectTransform;
}

namespace Vantreel {

class BaseGameItemConfig;
class CarouselItemLoaderR2T;
class InventoryItem;
class Render2Texture;

/// The ring of item models in front of the loadout and its pickers: the centre slot shows the selected item, drags
/// scrub the ring and release turns it by one or lets it snap back.
class GameItems3DCarouselView final : public SceneBehaviour {
    REFLECTED(GameItems3DCarouselView, SceneBehaviour);

public:
    /// The resting point of one slot.
    struct TransformData {
        REFLECTED_VALUE(TransformData);

        Vector3 Pos;
        Vector3 Scale{1, 1, 1};
        /// Euler angles in degrees.
        Vector3 Rot;
        /// Of the slot's raw image.
        Engine::Color Color = Engine::Color::White;
        /// Of the slot's canvas group.
        float Alpha = 1;
    };

    /// Pixels of drag on a screen of one pixel width that make one place of travel.
    static constexpr float DragPixelsPerScreenPixel = 768000;

    /// Read only by the plain loader.
    Ref<Render2Texture> R2T;
    Ref<RectTransform> OverlayUIParentRect;
    /// The caller's list; the view keeps the very object.
    Shared<std::vector<Ref<BaseGameItemConfig>>> _ItemsInCarousel;
    /// In ring order; five are addressed.
    std::vector<Ref<CarouselItemLoaderR2T>> Loaders;
    int CentralLoaderIndex = 2;
    std::vector<TransformData> _LoadersDefaultPoints;
    std::vector<Tween> _LoadersLeftTweens;
    std::vector<Tween> _LoadersRightTweens;
    /// Real seconds since start at the beginning of the drag.
    float _StartSwipeTime = 0;
    Ref<BaseGameItemConfig> CurrSelectedItem;
    Ref<BaseGameItemConfig> CurrSelectedWeaponItem;
    bool IgnoreEndDrag = false;
    bool LastEndDragResult = false;

    void Show(Shared<std::vector<Ref<BaseGameItemConfig>>> itemsToShow, Ref<BaseGameItemConfig> selectedItem,
              Ref<BaseGameItemConfig> weaponItemForPlayer);
    void ShowByIndex(int index, int offset);
    /// Brings the next item to the centre; false while the centre slot is moving.
    bool ShowPrev();
    bool ShowNext();
    void StartDragMoving();
    /// `moveDiffPixels` is the touch start minus the current touch, in screen pixels.
    bool ProcessDragMoving(Vector3 moveDiffPixels, Callback<void(float)> gotoToRight, Callback<void(float)> goToLeft,
                           Callback<void(Vector3)> onFastDrag);
    /// True when the ring turned.
    bool EndDragMoving(Vector3 moveDiffPixels, Callback<void()> gotoToPrev, Callback<void()> goToNext,
                       Callback<void()> gotoToCentral);
    void ChangePlayerWeapon(const Shared<InventoryItem>& weaponItem);
    /// Drops every slot's model.
    void CleanUp();
    bool IsLocked() const;

    /// Items the player lacks first, then by level, then by GUID.
    static int BasicCarouselSorter(const Ref<BaseGameItemConfig>& a, const Ref<BaseGameItemConfig>& b);
    /// The weapon of the player's stored set-up of a hero; none for other items.
    static Ref<BaseGameItemConfig> GetWeaponIfPossible(const Ref<BaseGameItemConfig>& config);

private:
    static void ShowWorldWidgets(bool visible);
    void WhenCreated() override;

    int ItemCount() const;
    int GetIndex(int index, int step) const;
    int GetLoaderIndex(int index, int step) const;
    int IndexOfSelected() const;
    bool IsNearCentre(int loader, int centre) const;
    float NormalisedDrag(Vector3 moveDiffPixels) const;
    void LoadInto(int loader, int item);
    void KillAllTweens();
    void DragLeft();
    void DragRight();
    void PlaySwipeSound();
};

} // namespace Vantreel
