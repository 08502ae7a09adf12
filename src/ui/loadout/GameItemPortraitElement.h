#pragma once

#include "engine/tween/Tween.h"
#include "ui/loadout/GameItems2DCarouselView.h"

namespace Engine {
class CanvasGroup;
class Image;
} // namespace Engine

namespace Vantreel {

/// One portrait of the 2D carousel: the item's large icon.
class GameItemPortraitElement : public SceneBehaviour {
    REFLECTED(GameItemPortraitElement, SceneBehaviour);

public:
    Ref<Image> PortrateImage;
    Ref<CanvasGroup> _CanvasGroup;
    Ref<BaseGameItemConfig> _CurrUsedConfig;
    /// Nothing sets it.
    bool IsLocked = false;

    /// With `updateAfterTweenDone`, nothing happens while the portrait moves.
    virtual void Load(Ref<BaseGameItemConfig> gameItemConfig, bool updateAfterTweenDone);
    virtual void Refresh();
    Tween MoveTo(const GameItems2DCarouselView::TransformData& trData);
};

} // namespace Vantreel
