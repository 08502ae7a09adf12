#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class BaseGameItemConfig;
class GameItemPortraitElement;

/// A ring of flat item portraits that turns like the 3D carousel, without models.
class GameItems2DCarouselView final : public SceneBehaviour {
    REFLECTED(GameItems2DCarouselView, SceneBehaviour);

public:
    /// The resting point of one portrait.
    struct TransformData {
        REFLECTED_VALUE(TransformData);

        Vector3 Pos;
        Vector3 Scale{1, 1, 1};
        /// Euler angles in degrees.
        Vector3 Rot;
        float Alpha = 1;
    };

    /// In ring order.
    std::vector<Ref<GameItemPortraitElement>> PlayerPictures;
    std::vector<TransformData> LoadersDefaultPoints;
    Shared<std::vector<Ref<BaseGameItemConfig>>> _ItemsInCarousel;
    int _CentralLoaderIndex = 1;
    std::vector<Tween> _LoadersLeftTweens;
    std::vector<Tween> _LoadersRightTweens;
    Ref<BaseGameItemConfig> CurrSelectedItem;
    Ref<BaseGameItemConfig> CurrSelectedWeaponItem;

    void Show(Shared<std::vector<Ref<BaseGameItemConfig>>> itemsToShow, Ref<BaseGameItemConfig> selectedItem,
              Ref<BaseGameItemConfig> weaponItemForPlayer);
    void ShowByIndex(int index, int offset);
    void ShowPrev();
    void ShowNext();
    void StartDragMoving();
    void ProcessDragMoving(Vector3 moveDiffPixels);
    bool EndDragMoving(Vector3 moveDiffPixels);
    void GoToRight(float rightDiff);
    void GoToLeft(float leftDiff);

private:
    void WhenCreated() override;

    int ItemCount() const;
    int GetIndex(int index, int step) const;
    int GetLoaderIndex(int index, int step) const;
    int IndexOfSelected() const;
    void KillDragTweens();
    void LoadInto(int portrait, int item, bool unlessMoving);
    void Turn(int offset);

    /// The sequences exist: `StartDragMoving` has run.
    bool _HasDragTweens = false;
};

} // namespace Vantreel
