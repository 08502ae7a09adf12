/*
 * Shows an item's large icon on one carousel portrait and animates the portrait between resting
 * points. Load stores the config and hands over to Refresh, which sets the sprite and looks up the
 * canvas group that MoveTo fades.
 */
#include "ui/loadout/GameItemPortraitElement.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "metagame/items/BaseGameItemConfig.h"

namespace Vantreel {

REFLECT(GameItemPortraitElement, type) {
    type.FIELD(PortrateImage);
}

namespace {

/// Seconds of every move of a portrait.
constexpr float MoveSeconds = 0.35f;

} // namespace

void GameItemPortraitElement::Load(Ref<BaseGameItemConfig> gameItemConfig, bool updateAfterTweenDone) {
    // A null config leaves the previous icon and config in place.
    if (!gameItemConfig || (updateAfterTweenDone && Tweens::IsTweening(GetTransform()))) {
        return;
    }
    _CurrUsedConfig = gameItemConfig;
    Refresh();
}

void GameItemPortraitElement::Refresh() {
    if (PortrateImage && _CurrUsedConfig) {
        PortrateImage->SetSprite(_CurrUsedConfig->GetIconOrDefault("_Large"));
    }
    _CanvasGroup = GetComponent<CanvasGroup>();
}

Tween GameItemPortraitElement::MoveTo(const GameItems2DCarouselView::TransformData& trData) {
    Transform& placement = GetTransform();
    // All parts are inserted at 0 and so run together; the end of the position move calls Refresh
    // again.
    Tween sequence = Tweens::Sequence()
                         .Insert(0, Tweens::LocalMove(placement, trData.Pos, MoveSeconds)
                                        .OnComplete({this, &GameItemPortraitElement::Refresh}))
                         .Insert(0, Tweens::Scale(placement, trData.Scale, MoveSeconds))
                         .Insert(0, Tweens::LocalRotate(placement, trData.Rot, MoveSeconds));
    // Only Refresh looks the group up; without one the portrait moves but its alpha stays.
    if (_CanvasGroup) {
        sequence.Insert(0, Tweens::Fade(_CanvasGroup, trData.Alpha, MoveSeconds));
    }
    return sequence.SetUnscaled();
}

} // namespace Vantreel
