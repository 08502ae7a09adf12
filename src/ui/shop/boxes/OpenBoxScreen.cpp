/*
 * Takes the player through an opened box: the box moves and opens, the rewards follow page by page
 * with a card flip and a count-up, and an overview ends the run. NextClicked drives it, called by
 * OnShowing, by taps and by the back key; it reads _State for what is displayed and _BoxState for
 * how far the box has come. The waiting happens in routines: OpeningRoutine leads to the first
 * page, ShowBoxReward plays one page and ClosingRoutine finishes. Pages share _Data, _Progress and
 * _OpeningSequence, so one page's routine is stopped before the next starts.
 */
#include "ui/shop/boxes/OpenBoxScreen.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalSoundConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/math/Math.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/statemachines/StateTransitionEffect.h"
#include "framework/util/AnimatorWrapper.h"
#include "framework/util/TextUtils.h"
#include "game/session/MentorScreen.h"
#include "metagame/items/BaseGameItem.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/items/PurchaseCost.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/currency/ResourceBar.h"
#include "ui/loadout/Render2TextureHelper.h"
#include "ui/loadout/UIModelPreviewRigManager.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIList.h"
#include "ui/shop/boxes/UnlockingBoxPopup.h"
#include "ui/shop/cards/GachaItemCelebrateScreen.h"
#include "ui/shop/cards/GachaItemListElement.h"

namespace Vantreel {
namespace {

constexpr float BoxMoveSeconds = 0.25f;
constexpr float TapSpeedUp = 10;
constexpr float CloseWaitSeconds = 1;
/// The count-up reaches its target at twice this rate per second.
constexpr float CountUpRate = 2;
const Vector2 CardRiseOffset{0, 200};
const Vector2 InfoSlideOffset{50, 0};

const HashString OpenAnimation("Open");
const HashString PlopAnimation("Plop");

// Normalized time reaches 1 at the end of a pass, so an animation resting on its last frame counts
// as over although it is still the current one. A missing animator gives false.
bool IsPlayingBelowEnd(const Ref<AnimatorWrapper>& animator, HashString animation) {
    return animator && animator->IsPlaying(animation) && animator->PlayingAnimationNormalizedTime() < 1;
}

void ForceEnd(const Ref<StateTransitionEffect>& effect) {
    if (effect) {
        effect->ForceEnd();
    }
}

void Trigger(const Ref<StateTransitionEffect>& effect) {
    if (effect) {
        effect->DoTrigger();
    }
}

// The tween works on three components, so the position goes in with a z of 0 and z is dropped
// again on the way out. The lambdas hold their own copy of the reference because they run after
// this call has returned.
Tween MoveTo(const Ref<RectTransform>& rect, Vector2 position, float seconds) {
    return Tweens::Vector(
        rect, [rect] { return Vector3(rect->AnchoredPosition(), 0); },
        [rect](Vector3 value) { rect->SetAnchoredPosition({value.x, value.y}); }, Vector3(position, 0), seconds);
}

Tween ResizeTo(const Ref<RectTransform>& rect, Vector2 size, float seconds) {
    return Tweens::Vector(
        rect, [rect] { return Vector3(rect->SizeDelta(), 0); },
        [rect](Vector3 value) { rect->SetSizeDelta({value.x, value.y}); }, Vector3(size, 0), seconds);
}

// Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
std::string Rounded(float value) {
    return Utils::ToSeparatedString(static_cast<int>(std::nearbyint(value)));
}

/// The bar shows the figure of the page at once.
void RefreshBar() {
    if (const Ref<ResourceBar> bar = ResourceBar::Instance()) {
        bar->Refresh(false);
    }
}

// True only if both the replaced item's entry and its configuration exist, so callers may then
// read CompensationFor->ItemConfig without another test.
bool IsCompensation(const GameItemReward& reward) {
    return reward.CompensationFor && reward.CompensationFor->ItemConfig;
}

} // namespace

REFLECT(OpenBoxScreen, type) {
    type.FIELD(MenuCharacter_Box)
        .FIELD(State)
        .FIELD(CardItemEffects)
        .FIELD(ContentOverviewList)
        .FIELD(OpeningItemList)
        .FIELD(OpeningItemName)
        .FIELD(OpeningItemRarity)
        .FIELD(OpeningItemProgressText)
        .FIELD(OpeningItemProgressFillImage)
        .FIELD(OpeningItemCardIcon)
        .FIELD(OpeningItemResourceIcon)
        .FIELD(GachaBoxName)
        .FIELD(CardAmountText)
        .FIELD(SlotsLeftAnchor)
        .FIELD(R2TCrateRawImage)
        .FIELD(R2TSecondaryRawImage)
        .FIELD(MaxAmountReached)
        .FIELD(ResourceCrateOpen)
        .FIELD(ResourceCrateGlow)
        .FIELD(ResourceCrateOnTap)
        .FIELD(GachaBoxObjects)
        .FIELD(ItemInfo)
        .FIELD(TweenTargetItemInfo)
        .FIELD(TweenTargetBoxBig)
        .FIELD(TweenTargetBoxSmall)
        .FIELD(TweenTargetOpeningItemFlip)
        .FIELD(TweenTargetOpeningItemEndState)
        .HANDLER(NextClicked);
}

// Adds up the coins of all rewards and sets one lock for them: 50 and 30 coins give a lock of 80.
// The pages later replace it with a lock for what is still to be revealed, and OnHiding lifts
// whatever remains. A box without coins sets none.
OpenBoxScreenModel::OpenBoxScreenModel(Ref<BaseGameItemConfig> openedBoxConfig, std::vector<GameItemReward> rewards)
    : BoxConfig(openedBoxConfig), Rewards(std::move(rewards)) {
    const Ref<GameItemConfig> coins = MetaGameGlobalConfig::Instance()->Currencies.Coins_;
    if (!coins) {
        return;
    }
    int sum = 0;
    for (const GameItemReward& reward : Rewards) {
        if (reward.ItemConfigId() == coins->ConfigId) {
            sum += reward.Amount;
        }
    }
    if (sum > 0) {
        ResourceBar::LockItemRefresh(coins, sum);
    }
}

void OpenBoxScreen::WhenCreated() {
    Super::WhenCreated();
    _State = ActivityState<EScreenState>(State);
    _BoxState = EBoxState::None;
    // Both lookups may end in null. ShowBoxReward then stops before the animated part of a page.
    if (OpeningItemList) {
        _OpeningItemTrans = OpeningItemList->GetComponent<RectTransform>();
    }
    if (ItemInfo) {
        _ItemInfoCanvasGroup = ItemInfo->GetComponent<CanvasGroup>();
    }
}

void OpenBoxScreen::OnShowing(const Model& model) {
    Super::OnShowing(model);
    if (const Ref<UnlockingBoxPopup> unlocking = UnlockingBoxPopup::Instance();
        unlocking && unlocking->ShowingOrShown()) {
        UnlockingBoxPopup::CloseMenu();
    }
    if (const Ref<MentorScreen> mentor = MentorScreen::Instance()) {
        mentor->SetHiddenTemporary(true);
    }
    // Both states must be back at their beginning before the call of NextClicked below, which
    // would otherwise take it for a tap on the previous run's page or overview.
    _BoxState = EBoxState::None;
    _State.SetState(EScreenState::Start);
    if (R2TSecondaryRawImage) {
        R2TSecondaryRawImage->GetSceneObject().SetActive(false);
    }
    if (GachaBoxObjects && TweenTargetBoxBig) {
        // An earlier run leaves the box at the small target, so it is put back to the big one,
        // from which NextClicked moves it.
        GachaBoxObjects->SetAnchoredPosition(TweenTargetBoxBig->AnchoredPosition());
        GachaBoxObjects->SetSizeDelta(TweenTargetBoxBig->SizeDelta());
    }
    if (SlotsLeftAnchor) {
        SlotsLeftAnchor->SetActive(true);
    }
    if (GachaBoxName && model.BoxConfig) {
        GachaBoxName->SetText(model.BoxConfig->GetName());
    }
    if (CardAmountText) {
        CardAmountText->SetText(Utils::ToSeparatedString(static_cast<int>(model.Rewards.size())));
    }
    // This must come before _Data is replaced, since the old load arguments are held there.
    ReleasePreviews();
    _Data = OpenBoxScreenData::CreateData();
    std::vector<GachaItemListModel> overview;
    for (const GameItemReward& reward : model.Rewards) {
        // A reward without a configuration gets neither a page nor a place in the overview. That
        // keeps page numbers and RewardPageCount to entries that can be drawn.
        if (reward.ItemConfig) {
            _Data.Rewards.push_back(reward);
            overview.emplace_back(reward, GachaItemFlipState::Frontside);
        }
    }
    if (ContentOverviewList) {
        ContentOverviewList->Show(overview);
    }
    if (model.BoxConfig) {
        const WeakAssetReference prefab = BaseGameItem::GetPrefab(*model.BoxConfig, 1);
        if (!prefab.IsNullOrEmpty()) {
            const auto args = MakeShared<MenuCharacter::LoadArgs>();
            args->CharacterPath = prefab;
            args->Image = R2TCrateRawImage;
            UIModelPreviewRigManager::CreatePreview(args);
            Render2TextureHelper::SetModel(_Data.DeafultLoadingArgs, args);
        }
    }
    SoundManager::Play(GlobalSoundConfig::Instance()->SuitcaseAppearSound, Vector3());
    // Starts the opening without waiting for a tap. If the object is not yet active in the
    // hierarchy, _BoxState stays None and a later tap starts it.
    NextClicked();
}

// The back key counts as a tap. It therefore walks through the pages as well, and closes the
// screen only from the overview.
void OpenBoxScreen::OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent&) {
    NextClicked();
}

void OpenBoxScreen::WhenUpdated() {
    Super::WhenUpdated();
    // Repeated each frame so that a mentor screen created after OnShowing is hidden too. OnHidden
    // brings it back.
    if (const Ref<MentorScreen> mentor = MentorScreen::Instance()) {
        mentor->SetHiddenTemporary(true);
    }
}

// The screen can be hidden in the middle of a page, so everything a run may leave going is ended
// here: the resource locks, the crate's sound, the page sequence, the card effects and both
// previews.
void OpenBoxScreen::OnHiding() {
    Super::OnHiding();
    ResourceBar::UnlockAllItemRefresh();
    if (_CrateOpenSound.IsValid()) {
        _CrateOpenSound.Stop(/*asAuthored=*/true);
    }
    if (_OpeningSequence.IsPlaying()) {
        _OpeningSequence.Kill();
    }
    for (const Ref<StateTransitionEffect>& effect : CardItemEffects) {
        ForceEnd(effect);
    }
    ReleasePreviews();
    // The callback is taken out of its field before it runs, so it runs once per setting and may
    // itself set a new one.
    if (const Callback<void()> onClose = std::exchange(OnCloseCallback, {})) {
        SafeCall(onClose);
    }
}

void OpenBoxScreen::OnHidden() {
    Super::OnHidden();
    if (const Ref<MentorScreen> mentor = MentorScreen::Instance()) {
        mentor->SetHiddenTemporary(false);
    }
}

// Resets the displayed state alone; _BoxState and the pages keep their values.
OpenBoxScreen::EScreenState OpenBoxScreen::ResetState() {
    _State.SetState(EScreenState::Start);
    return EScreenState::Start;
}

GameItemReward OpenBoxScreen::CurrentReward() const {
    // A page out of range, as in a box without drawable rewards, is logged and gives an empty
    // reward instead of reading past the list. ShowBoxReward ends on a reward without a
    // configuration.
    if (_Data.RewardPage < 0 || _Data.RewardPage >= RewardPageCount()) {
        Dbg::Error("Invalid RewardPage " + std::to_string(_Data.RewardPage) + " . Max reward list contains " +
                   std::to_string(RewardPageCount()) + " items");
        return {};
    }
    return _Data.Rewards[static_cast<std::size_t>(_Data.RewardPage)];
}

void OpenBoxScreen::ReleasePreviews() {
    Render2TextureHelper::SetModel(_Data.DeafultLoadingArgs, nullptr);
    Render2TextureHelper::SetModel(_Data.SecondaryLoadingArgs, nullptr);
}

// The order of the tests matters. A running page sequence comes first, so a tap then only hurries
// it and turns no page. The overview comes next, ahead of _BoxState, because ClosingRoutine
// displays it while the box is still closing and the switch would ignore the tap.
void OpenBoxScreen::NextClicked() {
    if (_OpeningSequence.IsPlaying()) {
        // The factor multiplies with each tap: from a scale of 1, the first tap gives 10 and the
        // second 100.
        _OpeningSequence.SetTimeScale(_OpeningSequence.TimeScale() * TapSpeedUp);
        return;
    }
    for (const Ref<StateTransitionEffect>& effect : CardItemEffects) {
        ForceEnd(effect);
    }
    if (_State.State() == EScreenState::ContentOverview) {
        // Taps before this time are dropped, so someone tapping fast through the pages does not
        // close the overview unseen.
        if (Time::UnscaledTime() >= contentOverviewTimer) {
            _State.SetState(EScreenState::Closed);
            CloseMenu();
        }
        return;
    }
    switch (_BoxState) {
    case EBoxState::None:
        if (!GetSceneObject().ActiveInHierarchy()) {
            return;
        }
        // Set before the move begins, so that taps during its quarter of a second cannot start a
        // second opening.
        _BoxState = EBoxState::Opening;
        if (GachaBoxObjects && TweenTargetBoxSmall) {
            Tweens::Sequence()
                .Append(MoveTo(GachaBoxObjects, TweenTargetBoxSmall->AnchoredPosition(), BoxMoveSeconds))
                .Join(ResizeTo(GachaBoxObjects, TweenTargetBoxSmall->SizeDelta(), BoxMoveSeconds))
                .OnComplete({this, [this] { StartRoutine(OpeningRoutine()); }})
                .SetUnscaled();
        } else {
            StartRoutine(OpeningRoutine());
        }
        return;
    case EBoxState::Opening:
    case EBoxState::Closing:
        return;
    case EBoxState::Opened:
        ForceEnd(ResourceCrateGlow);
        // Skipped when leaving the last page, as no further card comes out: with 3 pages it runs
        // on leaving pages 0 and 1, but not on leaving page 2.
        if (RewardPageCount() != _Data.RewardPage + 1) {
            SoundManager::Play(GlobalSoundConfig::Instance()->HarvestMetalsSound, GetTransform().Position());
            Trigger(ResourceCrateOnTap);
            // The plop must not cut off the opening animation while that is still playing.
            if (const Ref<AnimatorWrapper> animator = _Data.MenuCharacterAnimator;
                animator && !IsPlayingBelowEnd(animator, OpenAnimation)) {
                animator->Play(PlopAnimation);
            }
        }
        ++_Data.RewardPage;
        // The old page may still be counting up. Two page routines at once would both write to
        // _Progress and the same labels.
        StopAllRoutines();
        if (_Data.RewardPage >= RewardPageCount()) {
            _BoxState = EBoxState::Closing;
            ForceEnd(ResourceCrateGlow);
            StartRoutine(ClosingRoutine());
        } else {
            StartRoutine(ShowBoxReward());
        }
        return;
    case EBoxState::Closed:
        if (_Data.RewardPage >= RewardPageCount()) {
            StopAllRoutines();
            ShowContentOverview();
        }
        return;
    }
}

// Sets the earliest moment at which a tap closes the screen: at an unscaled time of 20 with a
// duration of 3, NextClicked ignores taps until 23.
void OpenBoxScreen::ShowContentOverview() {
    Render2TextureHelper::SetModel(_Data.SecondaryLoadingArgs, nullptr);
    _State.SetState(EScreenState::ContentOverview);
    contentOverviewTimer = Time::UnscaledTime() + GlobalUIConfig::Instance()->ContentOverviewDuration;
}

Routine OpenBoxScreen::OpeningRoutine() {
    // A copy of the shared pointer keeps the load arguments alive while this routine waits, even
    // if _Data lets go of them.
    const Shared<MenuCharacter::LoadArgs> box = _Data.DeafultLoadingArgs;
    if (box) {
        // The animator can be looked up only once the model has finished loading.
        while (!box->IsCompleted()) {
            co_yield NextFrame;
        }
        if (!_Data.MenuCharacterAnimator && box->Internal.Obj) {
            _Data.MenuCharacterAnimator =
                box->Internal.Obj->GetComponentInChildren<AnimatorWrapper>(EInactive::Include);
        }
    }
    // Set before the first page plays, so that taps from here on hurry or turn pages. Until now
    // they were ignored.
    _BoxState = EBoxState::Opened;
    // The wait above spans frames, in which the screen may have been hidden; then neither the
    // sound nor the first page may start.
    const bool canAnimate = _Data.MenuCharacterAnimator && ShowingOrShown();
    if (canAnimate) {
        _CrateOpenSound =
            SoundManager::Play(GlobalSoundConfig::Instance()->OpenSuitcaseSound, GetTransform().Position());
        _Data.MenuCharacterAnimator->Play(OpenAnimation);
        Trigger(ResourceCrateOpen);
    }
    // Without a model, an animator or a preview request the first page still shows, so that no reward goes unseen.
    if (ShowingOrShown()) {
        co_yield ShowBoxReward();
    }
}

void OpenBoxScreen::PlaySoundForItem(const BaseGameItemConfig& config) const {
    const GlobalSoundConfig& sounds = *GlobalSoundConfig::Instance();
    WeakAssetReference cue;
    if (config.Type == EItemType::Currency) {
        // Gems are recognized by being the very configuration object that the global settings
        // name. They share the common card's sound, and other currencies use the cash sound.
        const bool isGems = MetaGameGlobalConfig::Instance()->Currencies.Gems.Get() == &config;
        cue = isGems ? sounds.Card_Common_Sound : sounds.Card_Cash_Sound;
    } else {
        switch (config.RarityType) {
        case ERarityType::Common:
            cue = sounds.Card_Common_Sound;
            break;
        case ERarityType::Rare:
            cue = sounds.Card_Rare_Sound;
            break;
        case ERarityType::Epic:
            cue = sounds.Card_Epic_Sound;
            break;
        case ERarityType::Legendary:
            cue = sounds.Card_Legendary_Sound;
            break;
        default:
            // A rarity without a case of its own stays silent.
            return;
        }
    }
    SoundManager::Play(cue, GetTransform().Position());
}

// Builds one page's timeline; the caller must have made sure that _OpeningItemTrans is set. With
// all targets present the parts are 0.25 s rise, 0.25 s pause, flip, 0.75 s pause, 0.25 s move to
// the end position, card effects and 0.25 s slide of the info: 1.75 s together, or 2 s for a
// compensation. A missing flip or end target takes its 0.25 s out.
Tween OpenBoxScreen::BuildPageSequence(bool needsCelebrate, bool isCompensation, Shared<InventoryItem> item) {
    const Ref<RectTransform> card = _OpeningItemTrans;
    const Ref<RectTransform> info = ItemInfo;
    const Ref<CanvasGroup> infoGroup = _ItemInfoCanvasGroup;
    Tween sequence = Tweens::Sequence().SetUnscaled();
    if (TweenTargetOpeningItemFlip) {
        sequence.Append(MoveTo(card, TweenTargetOpeningItemFlip->AnchoredPosition(), 0.25f));
    }
    sequence.AppendInterval(0.25f);
    sequence.AppendCallback({this, [this] {
                                 // The callbacks run well after the sequence was built, so they
                                 // check again that the screen is up and read the list as it is
                                 // then.
                                 if (!ShowingOrShown() || !OpeningItemList) {
                                     return;
                                 }
                                 const auto elements = OpeningItemList->Elements();
                                 if (!elements.empty()) {
                                     if (const auto flipping = elements.front().As<GachaItemListElement>()) {
                                         flipping->Flip();
                                     }
                                 }
                             }});
    sequence.AppendInterval(0.75f);
    if (TweenTargetOpeningItemEndState) {
        sequence.Append(MoveTo(card, TweenTargetOpeningItemEndState->AnchoredPosition(), 0.25f));
        sequence.Join(ResizeTo(card, TweenTargetOpeningItemEndState->SizeDelta(), 0.25f));
    }
    sequence.AppendCallback({this, [this] {
                                 if (ShowingOrShown()) {
                                     for (const Ref<StateTransitionEffect>& effect : CardItemEffects) {
                                         Trigger(effect);
                                     }
                                 }
                             }});
    if (TweenTargetItemInfo && info) {
        sequence.Append(MoveTo(info, TweenTargetItemInfo->AnchoredPosition(), 0.25f));
    } else {
        // Keeps the timing without a slide, and gives the fade below a step of the same length to
        // run alongside.
        sequence.AppendInterval(0.25f);
    }
    if (infoGroup) {
        sequence.Join(Tweens::Float(
            infoGroup, [infoGroup] { return infoGroup->Alpha(); },
            [infoGroup](float alpha) { infoGroup->SetAlpha(alpha); }, 1, 0.1f));
    }
    if (needsCelebrate) {
        // The lambda owns a share of the item, so it is still there when the sequence arrives at
        // this point.
        sequence.AppendCallback({this, [item] { GachaItemCelebrateScreen::Show(GachaItemScreenModel(item)); }});
    }
    if (isCompensation) {
        sequence.AppendInterval(0.25f);
    }
    return sequence;
}

// Sets up _Progress for the count-up that ShowBoxReward runs later, and draws its first figure.
// The player's item already contains the reward, so the old figure is found by subtracting it.
// Cards take precedence over an amount, and an amount over a level.
void OpenBoxScreen::StartPageProgress(const GameItemReward& reward, const Shared<InventoryItem>& item,
                                      bool isCompensation) {
    const GlobalUIConfig& ui = *GlobalUIConfig::Instance();
    _Progress = {.Item = item};
    if (reward.NumCards >= 1) {
        _Progress.Kind = EPageKind::Card;
        _Progress.Target = static_cast<float>(item->CardAmount);
        // With 12 cards owned and 5 of them new, the count runs from 7 to 12. For a compensation
        // the card count did not grow, so it starts at its target.
        _Progress.Shown = _Progress.Target - (isCompensation ? 0.0f : static_cast<float>(reward.NumCards));
        const PurchaseCost costs = item->GetCosts(InventoryItem::PurchaseAction::UpgradeGachaCard);
        // At least 1, because DrawProgress divides by it.
        _Progress.Needed = static_cast<float>(std::max(1, costs.GetRequiredCardAmount(*item)));
        _Progress.HasUpgrade = item->DoesUpgradeExist();
        // An item at its top level gets its full bar and text here once; DrawProgress leaves both
        // alone.
        if (!_Progress.HasUpgrade) {
            if (OpeningItemProgressFillImage) {
                OpeningItemProgressFillImage->SetFillAmount(1);
                OpeningItemProgressFillImage->SetColor(ui.GachaFillColorMaxed);
            }
            if (OpeningItemProgressText) {
                OpeningItemProgressText->SetText(Localize(GlobalLocalizationConfigs::Instance()->GachaItemMaxLevel));
            }
        }
        DrawProgress();
        return;
    }
    const bool isAmount = reward.Amount >= 1;
    if (!isAmount && reward.Level <= 0) {
        _Progress.Kind = EPageKind::None;
        return;
    }
    _Progress.Kind = isAmount ? EPageKind::Amount : EPageKind::Level;
    const int owned = isAmount ? item->Amount() : item->Level;
    const int given = isAmount ? reward.Amount : reward.Level;
    int old = owned - given;
    const BaseGameItemConfig* config = item->Config().Get();
    // The lock must be read before it is released below. If old comes out as 500 with 580 owned
    // and 50 given, the page counts from 500 to 550 and the new lock holds back the other 30 for
    // later pages.
    ResourceBar::GetLockedItemAmount(config, old);
    // Capped at what is owned, so the new lock cannot become negative.
    const int target = std::min(old + given, owned);
    _Progress.Target = static_cast<float>(target);
    _Progress.Shown = static_cast<float>(old);
    ResourceBar::UnlockItemRefresh(item->Config());
    ResourceBar::LockItemRefresh(item->Config(), owned - target);
    RefreshBar();
    if (OpeningItemProgressFillImage) {
        OpeningItemProgressFillImage->SetColor(ui.GachaFillColorResourceColor);
        if (!isAmount) {
            // Set once, since DrawProgress changes only the text for a level.
            OpeningItemProgressFillImage->SetFillAmount(1);
        }
    }
    if (OpeningItemResourceIcon) {
        OpeningItemResourceIcon->SetSprite(config->GetIconOrDefault());
    }
    DrawProgress();
}

// Replaces the progress of the item that could not be given with that of the payment. It has to
// run after StartPageProgress, which would overwrite _Progress. If the player has no entry for the
// payment, the earlier progress stays.
void OpenBoxScreen::StartCompensationProgress(const GameItemReward& reward) {
    const Ref<BaseGameItemConfig> paid = reward.ItemConfig;
    const Shared<InventoryItem> item = PlayerProfile::Client().FindInventoryItem(paid->ConfigId);
    if (!item) {
        return;
    }
    if (paid->Type != EItemType::Currency) {
        Dbg::Error("Got Compensation that is not currency! This is not expected!");
    }
    const int amount = reward.Amount > 0 ? reward.Amount : reward.NumCards;
    // The page counts up the payment itself from 0, not the player's total: 40 coins run from 0 to
    // 40 whatever was owned before.
    _Progress = {.Kind = EPageKind::Amount, .Item = item, .Target = static_cast<float>(amount), .Shown = 0};
    // The bar shows the running total with this compensation, as for a page of an amount.
    int old = item->Amount() - amount;
    ResourceBar::GetLockedItemAmount(paid.Get(), old);
    ResourceBar::UnlockItemRefresh(paid);
    ResourceBar::LockItemRefresh(paid, item->Amount() - std::min(old + amount, item->Amount()));
    RefreshBar();
    if (OpeningItemCardIcon) {
        // ShowBoxReward chose the icons by the reward's card count; a payment shows the resource
        // icon in either case.
        OpeningItemCardIcon->GetSceneObject().SetActive(false);
    }
    if (OpeningItemResourceIcon) {
        OpeningItemResourceIcon->GetSceneObject().SetActive(true);
        OpeningItemResourceIcon->SetSprite(paid->GetIconOrDefault());
    }
    if (OpeningItemProgressFillImage) {
        OpeningItemProgressFillImage->SetColor(GlobalUIConfig::Instance()->GachaFillColorResourceColor);
    }
    DrawProgress();
}

void OpenBoxScreen::DrawProgress() {
    const PageProgress& progress = _Progress;
    if (!progress.Item) {
        return;
    }
    switch (progress.Kind) {
    case EPageKind::Amount:
        if (OpeningItemProgressText) {
            OpeningItemProgressText->SetText(Rounded(progress.Shown));
        }
        // With a maximum the bar shows the share reached, so 30 of 120 fills a quarter. The test
        // for a maximum above 0 guards the division, and without a maximum the bar is full.
        if (OpeningItemProgressFillImage && progress.Item->HasMaxAmount() && progress.Item->MaxAmount() > 0) {
            OpeningItemProgressFillImage->SetFillAmount(progress.Shown /
                                                        static_cast<float>(progress.Item->MaxAmount()));
        } else if (OpeningItemProgressFillImage) {
            OpeningItemProgressFillImage->SetFillAmount(1);
        }
        break;
    case EPageKind::Level:
        if (OpeningItemProgressText) {
            OpeningItemProgressText->SetText(Rounded(progress.Shown));
        }
        break;
    case EPageKind::Card: {
        if (!progress.HasUpgrade) {
            break;
        }
        const GlobalUIConfig& ui = *GlobalUIConfig::Instance();
        // Shown is fractional during the count-up, so only completed cards count: with 10 needed,
        // 9.6 is not yet enough. Going from 7 to 12, the colour changes at 10 and the fill stays
        // at 1 from there on.
        const bool upgradable = std::floor(progress.Shown) >= progress.Needed;
        if (OpeningItemProgressFillImage) {
            OpeningItemProgressFillImage->SetColor(upgradable ? ui.GachaFillColorUpgradePossible
                                                              : ui.GachaFillColorUpgradeNotPossible);
            OpeningItemProgressFillImage->SetFillAmount(Math::Clamp01(progress.Shown / progress.Needed));
        }
        if (OpeningItemProgressText) {
            OpeningItemProgressText->SetText(Format("{0}/{1}", Rounded(progress.Shown), Rounded(progress.Needed)));
        }
        break;
    }
    case EPageKind::None:
        break;
    }
}

// Plays the current page from start to end: fills in the card and texts, runs the sequence, then
// counts up. If it ends early, no sequence is left playing from it, so the next tap simply turns
// the page.
Routine OpenBoxScreen::ShowBoxReward() {
    const GameItemReward reward = CurrentReward();
    const Ref<BaseGameItemConfig> ownConfig = reward.ItemConfig;
    if (!ownConfig || ownConfig->Type == EItemType::Gacha) {
        co_return;
    }
    Render2TextureHelper::SetModel(_Data.SecondaryLoadingArgs, nullptr);
    _State.SetState(EScreenState::Opening);
    if (CardAmountText) {
        CardAmountText->SetText(Utils::ToSeparatedString(RewardsLeft()));
    }
    const bool isCompensation = IsCompensation(reward);
    // A compensation page shows the item that was replaced, with its name, rarity and sound, while
    // the reward's own configuration is the payment.
    const Ref<BaseGameItemConfig> shown =
        isCompensation ? Ref<BaseGameItemConfig>(reward.CompensationFor->ItemConfig) : ownConfig;
    const Shared<InventoryItem> item = PlayerProfile::Client().FindInventoryItem(shown->ConfigId);
    if (!item) {
        co_return;
    }
    const bool needsCelebrate = !item->IsLocked() && item->IsUnconfirmedItem() && item->IsUnconfirmedFirstLevel();
    if (MaxAmountReached) {
        MaxAmountReached->SetActive(isCompensation);
    }
    PlaySoundForItem(*shown);
    if (OpeningItemList) {
        OpeningItemList->Show(
            std::vector<GachaItemListModel>{GachaItemListModel(reward, GachaItemFlipState::Flipside)});
    }
    // From here on ItemInfo needs no test of its own, because the canvas group was taken from it.
    if (!_OpeningItemTrans || !_ItemInfoCanvasGroup) {
        co_return;
    }
    if (TweenTargetOpeningItemFlip) {
        _OpeningItemTrans->SetSizeDelta(TweenTargetOpeningItemFlip->SizeDelta());
        // The card starts 200 units short of the flip target in y, and the info 50 short of its
        // own in x. The sequence covers those distances.
        _OpeningItemTrans->SetAnchoredPosition(TweenTargetOpeningItemFlip->AnchoredPosition() - CardRiseOffset);
    }
    if (TweenTargetItemInfo) {
        ItemInfo->SetAnchoredPosition(TweenTargetItemInfo->AnchoredPosition() - InfoSlideOffset);
    }
    _ItemInfoCanvasGroup->SetAlpha(0);
    _OpeningSequence = BuildPageSequence(needsCelebrate, isCompensation, item);
    // The texts and icons below are still set before the first frame of the sequence is seen, as
    // the routine does not yield until the loop further down.
    _OpeningSequence.Play();

    if (OpeningItemName) {
        OpeningItemName->SetLoca(shown->ItemName());
    }
    if (OpeningItemRarity) {
        OpeningItemRarity->SetText(Localize(GlobalLocalizationConfigs::Instance()->GetRarityText(*shown)));
        OpeningItemRarity->SetColor(GlobalUIConfig::Instance()->GetRarityColor(shown));
    }
    if (OpeningItemCardIcon) {
        OpeningItemCardIcon->GetSceneObject().SetActive(reward.NumCards > 0);
    }
    if (OpeningItemResourceIcon) {
        OpeningItemResourceIcon->GetSceneObject().SetActive(reward.NumCards <= 0 &&
                                                            (reward.Amount > 0 || reward.Level > 0));
    }
    StartPageProgress(reward, item, isCompensation);
    if (isCompensation) {
        StartCompensationProgress(reward);
    }
    ForceEnd(ResourceCrateGlow);
    if (RewardsLeft() != 0) {
        Trigger(ResourceCrateGlow);
    }
    // The count-up waits for the card to be turned and the info to be visible. A tap shortens this
    // wait by speeding up the sequence.
    while (_OpeningSequence.IsPlaying() && !_OpeningSequence.IsComplete()) {
        co_yield NextFrame;
    }
    const float start = _Progress.Shown;
    const float started = Time::UnscaledTime();
    while (true) {
        // Half a second in all: after 0.25 s the factor is 0.5, so a count from 30 to 50 stands at
        // 40.
        const float factor = std::min(1.0f, CountUpRate * (Time::UnscaledTime() - started));
        _Progress.Shown = Math::Lerp(start, _Progress.Target, factor);
        DrawProgress();
        // Tested after drawing, so the last figure drawn is exactly the target.
        if (factor >= 1) {
            break;
        }
        co_yield NextFrame;
    }
}

Routine OpenBoxScreen::ClosingRoutine() {
    // The overview appears right away and its timer runs alongside the closing of the box. The
    // player may leave once the time is up, without waiting for the rest of this routine.
    _State.SetState(EScreenState::ContentOverview);
    contentOverviewTimer = Time::UnscaledTime() + GlobalUIConfig::Instance()->ContentOverviewDuration;
    const Ref<AnimatorWrapper> animator = _Data.MenuCharacterAnimator;
    if (!animator) {
        // The overview takes the taps from here on, whatever the box does.
        co_return;
    }
    // Lets a plop from the last taps finish before the closing pause begins.
    while (IsPlayingBelowEnd(animator, PlopAnimation)) {
        co_yield NextFrame;
    }
    ForceEnd(ResourceCrateGlow);
    co_yield Seconds(CloseWaitSeconds);
    const SoundHandle closing =
        SoundManager::Play(GlobalSoundConfig::Instance()->CloseSuitcaseSound, GetTransform().Position());
    // The box counts as closed only when its closing sound is over; after that the opening sound
    // is stopped if it is still going.
    while (closing.IsValid()) {
        co_yield NextFrame;
    }
    if (_CrateOpenSound.IsValid()) {
        _CrateOpenSound.Stop(/*asAuthored=*/true);
    }
    _BoxState = EBoxState::Closed;
    ForceEnd(ResourceCrateGlow);
}

} // namespace Vantreel
