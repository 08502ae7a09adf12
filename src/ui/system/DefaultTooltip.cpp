/*
 * Fills the tooltip from its model, places it at a screen point and decides when it goes away.
 * Show either opens it or, for the object it already belongs to, closes it; OnShowing then fills
 * the parts through SetUI, which also positions the box. ApplyPosition moves the anchor and picks
 * the alignment from the box's size and the distance to the screen's edges. WhenUpdated closes the
 * tooltip when its canvas goes away or when a tap beside it has been released.
 */
#include "ui/system/DefaultTooltip.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/util/TextUtils.h"
#include "game/session/InputController.h"
#include "metagame/items/BoxItemConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/shop/boxes/BoxContentListElement.h"
#include "ui/shop/rewards/RewardListElement.h"

namespace Vantreel {
namespace {

constexpr float TweenSeconds = 0.2f;

} // namespace

REFLECT(DefaultTooltip, type) {
    type.FIELD(Title).FIELD(Description).FIELD(Hitpoints).FIELD(ProConLists);
    type.FIELD(CardsText).FIELD(Contents).FIELD(ResourceContents);
    type.FIELD(HeaderFadeGroup).FIELD(Anchor).FIELD(AlignmentState).FIELD(TitleState);
}

void DefaultTooltip::Show(TooltipData model) {
    const Ref<DefaultTooltip> tooltip = Instance();
    if (tooltip && tooltip->GetSceneObject().ActiveSelf() && model.RefObject &&
        tooltip->GetReferencedObject() == model.RefObject) {
        // The reference is cleared in the shown model too, so a further Show for the same object
        // during the hide animation no longer matches and opens the tooltip again.
        model.RefObject = nullptr;
        tooltip->SetModel(model);
        CloseMenu();
    } else {
        Super::Show(std::move(model));
    }
}

void DefaultTooltip::UpdatePosition(Vector3 pos) {
    // Callers may pass the position repeatedly; an unchanged one costs no new placement.
    if (pos != _Model.Position) {
        _Model.Position = pos;
        ApplyPosition();
    }
}

void DefaultTooltip::ResetDescription(std::string descText) {
    _Model.Desc = std::move(descText);
    UIExtensions::SetText(Description, _Model.Desc);
    UIExtensions::SetActive(Description, !_Model.Desc.empty());
}

void DefaultTooltip::WhenCreated() {
    Super::WhenCreated();
    _AlignmentState = ActivityState(AlignmentState);
    _TitleState = ActivityState(TitleState);
}

void DefaultTooltip::WhenUpdated() {
    if (!ShowingOrShown()) {
        return;
    }
    // A model without a canvas also closes, at the first update that finds the tooltip showing.
    if (!_Model.SpawnerCanvas || !_Model.SpawnerCanvas->IsActiveAndEnabled()) {
        Close();
    }
    if (!_CloseOnRelease || InputController::CurrentInput().InputIsTouched) {
        return;
    }
    // The tap sets the count to 1. The first update without a touch lowers it to 0, the second
    // closes. That leaves a frame in which a release can still bring a new model, whose OnShowing
    // cancels the close.
    if (*_CloseOnRelease > 0) {
        --*_CloseOnRelease;
    } else {
        Close();
    }
}

void DefaultTooltip::OnShowing(const TooltipData& model) {
    Super::OnShowing(model);
    // A close is pending from a tap beside the tooltip, but a new model has come. PlayShowTween
    // drops the pending close and restarts the animation.
    if (_CloseOnRelease) {
        PlayShowTween();
    }
    OverrideDefaultBehaviour = !model.BGHandler;
    _CloseOnOutsideClick = model.BGHandler;
    SetUI();
}

void DefaultTooltip::OnShown() {
    Super::OnShown();
    ApplyPosition();
}

void DefaultTooltip::OnClickedBackground() {
    _CloseOnRelease = 1;
}

Tween DefaultTooltip::PlayShowTween() {
    _CloseOnRelease.reset();
    HeaderFadeGroup->SetAlpha(0);
    HeaderFadeGroup->GetTransform().SetLocalScale(Vector3::Zero);
    return Tweens::Sequence()
        .Join(Tweens::Fade(HeaderFadeGroup, 1, TweenSeconds))
        .Join(Tweens::Scale(HeaderFadeGroup->GetTransform(), 1.0f, TweenSeconds))
        .SetUnscaled();
}

Tween DefaultTooltip::PlayHideTween() {
    return Tweens::Fade(HeaderFadeGroup, 0, TweenSeconds).SetUnscaled();
}

void DefaultTooltip::SetUI() {
    UIExtensions::SetText(Title, _Model.Title);
    // The argument is taken by value, so the member is copied before ResetDescription moves the
    // text back into it.
    ResetDescription(_Model.Desc);
    UIExtensions::Show(ProConLists, _Model.ProCons);
    UIExtensions::SetActive(ProConLists, !_Model.ProCons.empty());
    UIExtensions::SetText(Hitpoints, Utils::ToSeparatedString(_Model.Hitpoints));
    ApplyPosition();

    // A reward takes precedence over hitpoints. Without one, any value other than NoHitpoints,
    // even 0, selects the Zombies title.
    if (_Model.RewardItem) {
        _TitleState.SetState(ETitleState::BoxItem);
        SetBoxContentData(*_Model.RewardItem);
    } else {
        _TitleState.SetState(_Model.Hitpoints == TooltipData::NoHitpoints ? ETitleState::Default
                                                                          : ETitleState::Zombies);
    }
}

void DefaultTooltip::SetBoxContentData(const GameItemReward& boxReward) const {
    const Ref<BoxItemConfig> box = boxReward.ItemConfig.Get().As<BoxItemConfig>();
    // A level of -1 stands for no content: the reward is not a box, or its type is not Gacha. The
    // range check below then fails, and box is not dereferenced when it is null.
    const int level = box && box->Type == EItemType::Gacha ? PlayerProfile::Client().GetCurrentBoxLevel(boxReward) : -1;
    const bool hasContent = level >= 0 && level < std::ssize(box->BoxLevelConfigs);
    // What the lists still hold is of another box.
    UIExtensions::SetActive(CardsText, hasContent);
    UIExtensions::SetActive(Contents, hasContent);
    UIExtensions::SetActive(ResourceContents, hasContent && !box->BoxLevelConfigs[level].ResourceAmounts.empty());
    if (!hasContent) {
        return;
    }

    const BoxLevelConfig& content = box->BoxLevelConfigs[level];
    const std::vector<BoxContentListElement::Model> rarities = BoxContentListElement::RowsOf(*box, content);
    std::vector<RewardListElement::Model> resources;
    for (const BoxResourceAmount& resource : content.ResourceAmounts) {
        resources.push_back({.Sprite = resource.ItemConfig->GetIconOrDefault(),
                             .Amount = resource.MinAmount,
                             .MaxAmount = resource.MaxAmount,
                             .ListIndex = static_cast<int>(rarities.size() + resources.size())});
    }
    UIExtensions::SetFormatEx(CardsText, content.TotalCards);
    UIExtensions::Show(ResourceContents, resources);
    UIExtensions::Show(Contents, rarities);
}

void DefaultTooltip::ApplyPosition() {
    const Vector2 boxSize = BoxSize();
    Anchor->SetPosition(GetCanvas()->WorldCamera()->ScreenToWorldPoint(_Model.Position));
    // The world point carries a depth; rebuilding the vector from the anchored position drops it,
    // so the box stays in the plane of its canvas.
    Anchor->SetAnchoredPosition3D(Vector3(Anchor->AnchoredPosition()));
    _AlignmentState.SetState(ChooseAlignment(boxSize));
}

Vector2 DefaultTooltip::BoxSize() const {
    for (const Transform* const child : Anchor->ChildrenInPlace()) {
        if (child->GetSceneObject().ActiveSelf()) {
            return RectTransformOf(*child)->Size();
        }
    }
    // With no active child, the anchor's own size has to serve.
    return Anchor->Size();
}

DefaultTooltip::EAlignmentState DefaultTooltip::ChooseAlignment(Vector2 boxSize) const {
    using enum TooltipData::EAlignmentState;
    const std::optional<EAlignmentState> forced = _Model.ForceAlignment;
    // Top and Bottom fix just the row, so the column must still be worked out below; other forced
    // values are complete.
    if (forced && forced != Top && forced != Bottom) {
        return *forced;
    }

    const Vector3 point = _Model.Position;
    const Vector2 screen = Screen::Size();
    // The chosen name is the part of the box that lies at the point, so the box extends away from
    // the near edge. On a 1000 by 600 screen with a 200 by 100 box, the top row starts at y 500,
    // the left column ends at x 100 and the right one starts at 900. A point at (950, 550) gives
    // TopRight.
    const bool isTopRow = forced ? forced == Top : point.y >= screen.y - boxSize.y;
    if (point.x <= boxSize.x / 2) {
        return isTopRow ? TopLeft : BottomLeft;
    }
    if (point.x < screen.x - boxSize.x / 2) {
        return isTopRow ? TopCenter : BottomCenter;
    }
    return isTopRow ? TopRight : BottomRight;
}

} // namespace Vantreel
