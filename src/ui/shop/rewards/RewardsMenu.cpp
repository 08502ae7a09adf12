/*
 * Pages through rewards one tap at a time, showing each as a rendered model with texts, sounds and
 * effects. OnShowing copies the rewards that have an item config into _Data and picks the first
 * state; NextClicked then moves on, and SetDataForScreen fills each new page. Box currencies in a
 * row share one crate, whose opening, contents and closing run as routines guarded by _BoxState.
 * CrateClosing calls NextClicked itself to go on. Models are released before _Data is replaced or
 * a new page is filled. After the last page RunClosingStep runs the closing action or closes the
 * menu.
 */
#include "ui/shop/rewards/RewardsMenu.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalSoundConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioMusicEmitter.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/SafeDelegate.h"
#include "framework/statemachines/StateTransitionEffect.h"
#include "framework/statemachines/StateTransitionHandler.h"
#include "framework/util/AnimatorWrapper.h"
#include "framework/util/TextUtils.h"
#include "framework/util/TimeScaleManager.h"
#include "metagame/island/SurvivorConfig.h"
#include "metagame/items/CampItem.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/currency/ResourceBar.h"
#include "ui/currency/ResourceBarSpawner.h"
#include "ui/currency/ResourceCollectEffectsManager.h"
#include "ui/hud/RevivePopup.h"
#include "ui/loadout/Render2TextureHelper.h"
#include "ui/loadout/UIModelPreviewRigManager.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIManager.h"
#include "ui/system/IntroTrapZombieScreen.h"

namespace Vantreel {
namespace {

constexpr float PageScaleSeconds = 0.25f;
constexpr float PageStartScale = 0.1f;
/// How far the resource bar slides in from when the crate shows.
constexpr float BarSlideUnits = 100;
constexpr float CrateCloseWaitSeconds = 1;
/// The scale of a currency icon that flies out of the crate.
constexpr Vector3 FlyingIconScale{3.4f, 3.4f, 3.4f};
// Makes SpawnItemModel show survivors with SurvivorMenu instead of the asset that holds the
// variations.
constexpr int NoVariation = -1;
// Level 1 gets the plain unlock titles, level 2 and above the level titles.
constexpr int FirstLevelVariant = 2;

const HashString OpenAnimation("Open");
const HashString CloseAnimation("Close");
const HashString PlopAnimation("Plop");

// False without an animator, so the loops that wait on it end at once. The time test ends them
// even if the animator still reports the clip as playing once it has reached its end.
bool IsPlayingBelowEnd(const Ref<AnimatorWrapper>& animator, HashString animation) {
    return animator && animator->IsPlaying(animation) && animator->PlayingAnimationNormalizedTime() < 1;
}

void SetTexts(const std::vector<Ref<LocalizeTextAssigner>>& labels, const std::string& text) {
    for (const Ref<LocalizeTextAssigner>& label : labels) {
        if (label) {
            label->SetText(text);
        }
    }
}

/// Each label's own text with the one argument.
void SetFormats(const std::vector<Ref<LocalizeTextAssigner>>& labels, const std::string& argument) {
    for (const Ref<LocalizeTextAssigner>& label : labels) {
        if (label) {
            label->SetDefaultLocaWithArgs({argument});
        }
    }
}

std::string NameOf(const GameItemRewardUIModel& reward) {
    return reward.ItemConfig ? reward.ItemConfig->GetName() : std::string();
}

// An amount of 50 of an item named "Wood" gives "+50 Wood!".
std::string AmountLine(const GameItemRewardUIModel& reward) {
    return Format("+{0} {1}!", Utils::ToSeparatedString(reward.Amount), NameOf(reward));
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

void PlayAtOrigin(const WeakAssetReference& sound) {
    SoundManager::Play(sound, Vector3());
}

// The amount stays 0, as the unlock page shows the name alone. The item's real level is kept,
// because SetUnlockTitle chooses between the plain and the level titles by it.
GameItemRewardUIModel UnlockOf(const BaseGameItem& item) {
    GameItemRewardUIModel reward;
    reward.Level = item.Level;
    reward.ItemConfig = item.Config();
    reward.IsCampItem = dynamic_cast<const CampItem*>(&item) != nullptr;
    return reward;
}

} // namespace

REFLECT(RewardsMenu, type) {
    type.FIELD(SurvivorMenu)
        .FIELD(CrateMenu)
        .FIELD(UnlockTitle)
        .FIELD(LevelUnlockTitle)
        .FIELD(ResearchedTitle)
        .FIELD(LevelResearchedTitle)
        .FIELD(State)
        .FIELD(UpgradableState)
        .FIELD(SilenceMusicEmitter)
        .FIELD(VictoryText)
        .FIELD(InfoText)
        .FIELD(TitleText)
        .FIELD(UnlockRewardScreenTitle)
        .FIELD(TweenRoot)
        .FIELD(R2TSurvivorsRawImage)
        .FIELD(R2TCrateRawImage)
        .FIELD(R2TSecondaryRawImage)
        .FIELD(R2TCharacterRawImage)
        .FIELD(R2TPolaroidRawImage)
        .FIELD(PolaroidShotEffect)
        .FIELD(GemsBuyEffect)
        .FIELD(ResourceBarSpawner)
        .FIELD(ResourceCrateOpen)
        .FIELD(ResourceCrateGlow)
        .FIELD(ResourceCrateOnTap)
        .HANDLER(NextClicked);
}

// The model

RewardsModel::RewardsModel(const std::vector<GameItemReward>& rewards, std::optional<int> killedZombies,
                           std::optional<int> survivorsRescued, Callback<void()> closingAction)
    : KilledZombies(killedZombies),
      SurvivorsRescued(survivorsRescued),
      Rewards(GameItemRewardUIModel::ConvertRewardsToUIModel(rewards)),
      NeedSilence(true),
      ClosingAction(std::move(closingAction)) {}

// Null items are skipped. The pages follow the order of the given items, while the constructor
// that takes granted rewards sorts them.
RewardsModel::RewardsModel(const std::vector<Shared<BaseGameItem>>& items) {
    for (const Shared<BaseGameItem>& item : items) {
        if (item) {
            Rewards.push_back(UnlockOf(*item));
        }
    }
}

RewardsModel::RewardsModel(const BaseGameItem& item) : Rewards{UnlockOf(item)} {}

// The models are taken in the caller's order, without sorting, so the caller decides which box
// currencies stand next to each other and share a crate.
RewardsModel::RewardsModel(std::vector<GameItemRewardUIModel> rewards, Callback<void()> closingAction)
    : Rewards(std::move(rewards)), NeedSilence(true), ClosingAction(std::move(closingAction)) {}

// The menu

void RewardsMenu::WhenCreated() {
    Super::WhenCreated();
    _State = ActivityState<UIStates>(State);
    _UpgradableState = ActivityState<EIsUpgradable>(UpgradableState);
    // NextClicked ignores taps in this state, so nothing happens before OnShowing has chosen a
    // page.
    _State.SetState(UIStates::Closing);
    _UpgradableState.SetState(EIsUpgradable::None);
    _BoxState = EBoxState::None;
}

void RewardsMenu::OnShowing(const RewardsModel& model) {
    Super::OnShowing(model);
    _ClosesWhenShown = false;
    _BoxState = EBoxState::None;
    if (SilenceMusicEmitter) {
        SilenceMusicEmitter->SetEnabled(model.NeedSilence);
    }
    // The slots live in _Data, so the models of an earlier showing have to be let go before the
    // next line replaces it.
    ReleaseModels();
    _Data = RewardsMenuData::CreateData();
    // Read once per showing: a revive pop-up that is up now, even in the background, makes
    // WhenUpdated hold the time scale at 0 for as long as this menu is up.
    _Data.Pause = UIManager::IsActive(RevivePopup::StaticType(), /*alsoIfInBackground=*/true);
    for (const GameItemRewardUIModel& reward : model.Rewards) {
        // Rewards without a config are dropped here. The unlock page relies on that, as it reads
        // ItemConfig without a check.
        if (reward.ItemConfig) {
            _Data.NormalRewards.push_back(reward);
        }
    }
    // The victory page needs both its label text and a number of rescued survivors. It comes
    // before the first reward, and it shows even when there are no rewards at all.
    const bool hasVictory = VictoryText && VictoryText->LocaText && model.SurvivorsRescued;
    if (model.IsPurchased) {
        _State.SetState(UIStates::PurchasedScreen);
    } else if (hasVictory) {
        _State.SetState(UIStates::VictoryScreen);
    } else if (_Data.NormalRewards.empty()) {
        _State.SetState(UIStates::Closing);
        // Nothing to page through: the menu ends once it is shown instead of waiting for taps that it ignores.
        _ClosesWhenShown = true;
        return;
    } else {
        _State.SetState(PageStateOfCurrent());
    }
    ReleaseModels();
    SetDataForScreen();
}

void RewardsMenu::OnShown() {
    Super::OnShown();
    // The flag is cleared as it is read, so one empty showing leads to one closing step.
    if (std::exchange(_ClosesWhenShown, false)) {
        RunClosingStep();
    }
}

void RewardsMenu::OnHiding() {
    Super::OnHiding();
    ReleaseModels();
    if (GemsBuyEffect) {
        GemsBuyEffect->ForceEnd();
    }
}

// The back key counts as a tap, so it goes through the pages one by one and does not skip the
// rest.
void RewardsMenu::OnBackBtnClicked(const ApplicationUtils::BackKeyPressedEvent&) {
    NextClicked();
}

void RewardsMenu::WhenUpdated() {
    Super::WhenUpdated();
    if (ShowingOrShown() && _Data.Pause) {
        // The zero scale is requested on every update while the menu is up, and no longer once it
        // is gone. The tweens here are unscaled so that they still run during such a pause.
        TimeScaleManager::AddScale(0);
    }
}

// Returns a copy, so a routine can hold on to a reward while RewardPage moves on. A page outside
// the list, which includes any page of an empty list, logs an error and gives a reward without a
// config.
GameItemRewardUIModel RewardsMenu::CurrentReward() const {
    const int page = _Data.RewardPage;
    if (page < 0 || page >= RewardPageCount()) {
        Dbg::Error(*this, "Invalid RewardPage " + std::to_string(page) + " . Max reward list containes " +
                              std::to_string(RewardPageCount()) + " items");
        return {};
    }
    return _Data.NormalRewards[static_cast<std::size_t>(page)];
}

bool RewardsMenu::IsCurrentRewardCurrency() const {
    const GameItemRewardUIModel reward = CurrentReward();
    return reward.ItemConfig && reward.ItemConfig->Type == EItemType::Currency;
}

bool RewardsMenu::IsCurrentRewardSurvivor() const {
    const GameItemRewardUIModel reward = CurrentReward();
    return reward.ItemConfig && reward.ItemConfig == MetaGameGlobalConfig::Instance()->Currencies.Survivors;
}

int RewardsMenu::RewardPageCount() const {
    return static_cast<int>(_Data.NormalRewards.size());
}

// The box flag matters for currencies alone: an item that came out of a box still gets the unlock
// page. The box test comes before the survivor test, so survivors from a box appear in the crate.
RewardsMenu::UIStates RewardsMenu::PageStateOfCurrent() const {
    const GameItemRewardUIModel reward = CurrentReward();
    if (reward.ItemConfig && reward.ItemConfig->Type == EItemType::Currency) {
        if (reward.IsBoxReward) {
            return UIStates::BoxRewards;
        }
        return IsCurrentRewardSurvivor() ? UIStates::SurvivorScreen : UIStates::LootRewardScreen;
    }
    return UIStates::UnlockRewardScreen;
}

void RewardsMenu::ReleaseModels() {
    Render2TextureHelper::SetModel(_Data.HeroLoad, nullptr);
    Render2TextureHelper::SetModel(_Data.DeafultLoadingArgs, nullptr);
    Render2TextureHelper::SetModel(_Data.SecondaryLoadingArgs, nullptr);
}

// An empty path leaves the slot as it is, so callers release the old model first. The slot is
// filled while the model may still be loading, which is why the crate routines poll IsCompleted.
void RewardsMenu::SpawnModel(Shared<MenuCharacter::LoadArgs>& slot, Ref<RawImage> image, const WeakAssetReference& path,
                             int variation) {
    if (path.IsNullOrEmpty()) {
        return;
    }
    const auto args = MakeShared<MenuCharacter::LoadArgs>();
    args->CharacterPath = path;
    args->Image = image;
    args->ModelIdx = variation;
    UIModelPreviewRigManager::CreatePreview(args);
    Render2TextureHelper::SetModel(slot, args);
}

void RewardsMenu::SpawnItemModel(Shared<MenuCharacter::LoadArgs>& slot, Ref<RawImage> image,
                                 const GameItemRewardUIModel& reward, int variation) {
    if (!reward.ItemConfig) {
        return;
    }
    // An item without a prefab spawns nothing and leaves the slot empty. BoxReward uses that to
    // hide the picture.
    const WeakAssetReference prefab = BaseGameItem::GetPrefab(*reward.ItemConfig, reward.Level);
    if (prefab.IsNullOrEmpty()) {
        return;
    }
    WeakAssetReference path = MenuCharacter::TryGetMenuAssetReference(prefab);
    if (reward.ItemConfig == MetaGameGlobalConfig::Instance()->Currencies.Survivors) {
        const Ref<SurvivorConfig> survivors = SurvivorConfig::Instance();
        // Survivors replace the path found from their prefab. A given variation picks its look
        // from the shared asset, while NoVariation or a missing SurvivorConfig falls back to
        // SurvivorMenu.
        path = variation == NoVariation || !survivors ? SurvivorMenu : survivors->SurvivorMenuWithVariations;
    }
    SpawnModel(slot, image, path, variation);
}

void RewardsMenu::PlayShotEffect() {
    if (PolaroidShotEffect) {
        // Ending a run that is still going lets the effect start from its beginning when pages are
        // turned quickly.
        PolaroidShotEffect->ForceEnd();
        PolaroidShotEffect->PlayRepetitive();
    }
}

void RewardsMenu::SetUnlockTitle() {
    // The range is checked here and not through CurrentReward, which would log an error: this also
    // runs for a victory page that has no rewards behind it.
    if (_Data.RewardPage < 0 || _Data.RewardPage >= RewardPageCount()) {
        return;
    }
    const GameItemRewardUIModel& reward = _Data.NormalRewards[static_cast<std::size_t>(_Data.RewardPage)];
    if (!reward.ItemConfig || !UnlockRewardScreenTitle) {
        return;
    }
    // A trap counts as researched unless it is a camp item. A trap at level 3 gets
    // LevelResearchedTitle, a camp trap at level 1 gets UnlockTitle.
    const bool isResearch = reward.ItemConfig->Type == EItemType::Trap && !reward.IsCampItem;
    const bool isLevelVariant = reward.Level >= FirstLevelVariant;
    const Ref<LocalizeTextAsset> title = isResearch ? (isLevelVariant ? LevelResearchedTitle : ResearchedTitle)
                                                    : (isLevelVariant ? LevelUnlockTitle : UnlockTitle);
    UnlockRewardScreenTitle->SetLoca(title);
}

// Fills the page for the state that is already set, so SetState has to come first. It expects the
// models of the previous page to be released.
void RewardsMenu::SetDataForScreen() {
    SetUnlockTitle();
    const Tween scaleIn = Tweens::Sequence().SetUnscaled();
    for (const Ref<RectTransform>& root : TweenRoot) {
        if (root) {
            root->SetLocalScale(Vector3::One * PageStartScale);
            scaleIn.Join(Tweens::Scale(root, 1.0f, PageScaleSeconds));
        }
    }
    const UIStates state = _State.State();
    if (state != UIStates::PurchasedScreen && GemsBuyEffect) {
        GemsBuyEffect->ForceEnd();
    }
    if (state == UIStates::Closing) {
        return;
    }
    _UpgradableState.SetState(EIsUpgradable::None);
    const GlobalSoundConfig& sounds = *GlobalSoundConfig::Instance();
    // The victory page stands before the reward pages and may have none behind it, so it takes an
    // empty reward instead of asking for the current one.
    const GameItemRewardUIModel reward = state == UIStates::VictoryScreen ? GameItemRewardUIModel() : CurrentReward();
    WeakAssetReference sound;
    switch (state) {
    case UIStates::VictoryScreen:
        sound = sounds.SurvivorsRescuedSummarySound;
        SpawnModel(_Data.DeafultLoadingArgs, R2TSurvivorsRawImage, SurvivorMenu, NoVariation);
        VictoryText->SetDefaultLocaWithArgs({_Model.SurvivorsRescued.value_or(0)});
        break;
    case UIStates::LootRewardScreen:
        sound = sounds.ItemUnlockedSound;
        SetFormats(TitleText, NameOf(reward));
        SetTexts(InfoText, AmountLine(reward));
        SpawnItemModel(_Data.DeafultLoadingArgs, R2TPolaroidRawImage, reward, NoVariation);
        PlayShotEffect();
        break;
    case UIStates::UnlockRewardScreen: {
        sound = sounds.ItemUnlockedSound;
        SetTexts(InfoText, NameOf(reward));
        if (reward.ItemConfig->Type == EItemType::Hero) {
            // The hero's own sound plays on top of the general unlock sound, and only when one is
            // configured for that hero.
            if (const WeakAssetReference hero = sounds.GetHeroUnlockSound(reward.ItemConfig); !hero.IsNullOrEmpty()) {
                PlayAtOrigin(hero);
            }
        }
        SpawnItemModel(_Data.DeafultLoadingArgs, R2TPolaroidRawImage, reward, NoVariation);
        // The upgrade is confirmed and saved when its page is filled, not when the menu opens.
        // Items whose pages are not reached are not confirmed here. An item that the player does
        // not own is left alone.
        if (const Shared<InventoryItem> item = PlayerProfile::Client().FindInventoryItem(reward.ItemConfig->ConfigId);
            item && item->HasUnconfirmedUpgrade()) {
            item->ConfirmUpgrade(/*save=*/true);
        }
        PlayShotEffect();
        break;
    }
    case UIStates::PurchasedScreen:
        sound = sounds.ItemUnlockedSound;
        // A single purchase shows its name alone, while an amount of 2 or more reads like "+2
        // Wood!".
        SetTexts(InfoText, reward.Amount > 1 ? AmountLine(reward) : NameOf(reward));
        SpawnItemModel(_Data.DeafultLoadingArgs, R2TPolaroidRawImage, reward, NoVariation);
        PlayShotEffect();
        if (reward.ItemConfig && reward.ItemConfig == MetaGameGlobalConfig::Instance()->Currencies.Gems &&
            GemsBuyEffect) {
            GemsBuyEffect->ForceEnd();
            GemsBuyEffect->DoTrigger();
        }
        break;
    case UIStates::SurvivorScreen: {
        const SurvivorConfig::SurvivorData survivor = SurvivorConfig::GetSurvivor(reward.SurvivorIdx);
        SetFormats(TitleText, survivor.Name);
        // The variation that belongs to this survivor decides the model, so the picture fits the
        // name above it.
        SpawnItemModel(_Data.DeafultLoadingArgs, R2TSurvivorsRawImage, reward, survivor.VariationIdx);
        break;
    }
    case UIStates::BoxRewards:
        sound = sounds.SuitcaseAppearSound;
        // Only the first currency of a crate passes here. The later ones keep the crate and are
        // shown by BoxReward, so the bar does not slide in again.
        if (_BoxState == EBoxState::None) {
            if (ResourceBarSpawner) {
                if (const Ref<RectTransform> rect = ResourceBarSpawner->GetComponent<RectTransform>()) {
                    // The resting place is read before the offset is added, as the tween has to
                    // end there: a bar resting at y = -20 starts at 80 and slides back to -20.
                    const Vector2 rest = rect->AnchoredPosition();
                    rect->SetAnchoredPosition(rest + Vector2(0, BarSlideUnits));
                    Tweens::Vector(
                        rect, [rect] { return Vector3(rect->AnchoredPosition(), 0); },
                        [rect](Vector3 position) { rect->SetAnchoredPosition({position.x, position.y}); },
                        Vector3(rest, 0), PageScaleSeconds)
                        .SetUnscaled();
                }
            }
            SpawnModel(_Data.DeafultLoadingArgs, R2TCrateRawImage, CrateMenu, NoVariation);
            SetTexts(InfoText, "");
        }
        break;
    case UIStates::HeroUnlockScreen:
    case UIStates::Closing:
        break;
    }
    if (!sound.IsNullOrEmpty()) {
        PlayAtOrigin(sound);
    }
}

// Handles a tap, the back key and the end of CrateClosing. Take two box currencies and then an
// item: the first tap opens the crate on page 0, the second collects it and moves to page 1 in the
// same crate. The third collects that one, moves to page 2 and closes the crate. CrateClosing then
// calls in again, and the item's page shows without another step of RewardPage.
void RewardsMenu::NextClicked() {
    const UIStates state = _State.State();
    if (state == UIStates::Closing) {
        return;
    }
    // While a currency flies, a tap does no more than end that wait. BoxReward and CrateClosing
    // watch this flag and go on once it is false.
    if (_Data.Collecting) {
        ForceEnd(ResourceCrateGlow);
        _Data.Collecting = false;
        return;
    }
    bool turnsPage = true;
    if (state == UIStates::VictoryScreen) {
        // The victory page is not part of NormalRewards, so the first reward is still page 0 after
        // it.
        turnsPage = false;
    } else if (state == UIStates::BoxRewards) {
        switch (_BoxState) {
        case EBoxState::None:
            if (GetSceneObject().ActiveInHierarchy()) {
                StartRoutine(CrateOpening());
            }
            return;
        case EBoxState::Closed:
            // Collect has already moved to the page after the crate, and turning here as well
            // would skip a reward.
            turnsPage = false;
            break;
        case EBoxState::Opened:
            Collect();
            turnsPage = false;
            break;
        case EBoxState::Opening:
        case EBoxState::Closing:
            // Taps are dropped while the crate moves, since its routine sets the next state by
            // itself.
            return;
        }
    }
    if (turnsPage) {
        ++_Data.RewardPage;
    }
    const bool hasPage = _Data.RewardPage < RewardPageCount();
    // hasPage is tested first, so CurrentReward is not asked for a page past the end. An open
    // crate has to close before a page outside the box, or the end of the menu, can follow.
    if (!hasPage || !CurrentReward().IsBoxReward) {
        if (_BoxState == EBoxState::Closing) {
            return;
        }
        if (_BoxState == EBoxState::Opened) {
            ForceEnd(ResourceCrateGlow);
            StartRoutine(CrateClosing());
            return;
        }
    }
    if (hasPage) {
        const UIStates next = PageStateOfCurrent();
        if (next == UIStates::BoxRewards && state != UIStates::BoxRewards) {
            // A new run of box currencies opens a crate of its own, also after an earlier one has closed.
            _BoxState = EBoxState::None;
        }
        _State.SetState(next);
        if (_State.State() == UIStates::BoxRewards && _BoxState == EBoxState::Opened) {
            // The crate and its model stay, and only its contents change. Returning here skips
            // ReleaseModels, which would take the crate away. Stopping the running routines keeps
            // two of them from filling the same picture.
            StopAllRoutines();
            StartRoutine(BoxReward());
            return;
        }
    } else {
        RunClosingStep();
    }
    ReleaseModels();
    // RunClosingStep may just have ended the paging, and then there is no page left to fill.
    if (_State.State() != UIStates::Closing) {
        SetDataForScreen();
    }
}

// Sends the shown currency flying to the resource bar and moves to the next page at once. The
// flight outlasts this call, and Collecting marks it until it lands or a tap ends the wait.
void RewardsMenu::Collect() {
    _Data.Collecting = true;
    const GameItemRewardUIModel reward = CurrentReward();
    if (R2TSecondaryRawImage) {
        const Ref<RewardsMenu> self = this;
        ResourceCollectEffectsManager::Instance()->PlayCollectEffectInScreenSpace(
            reward.ItemConfig, reward.Amount, R2TSecondaryRawImage->GetTransform().Position(),
            {this,
             [this] {
                 _Data.Collecting = false;
                 if (const Ref<ResourceBar> bar = ResourceBar::Instance()) {
                     bar->Refresh(false);
                 }
             }},
            std::nullopt, FlyingIconScale, R2TSecondaryRawImage->GetTexture());
        Tweens::Scale(&R2TSecondaryRawImage->GetTransform(), 0.0f, PageScaleSeconds).SetUnscaled();
    }
    ResourceBar::UnlockItemRefresh(reward.ItemConfig);
    ForceEnd(ResourceCrateGlow);
    SoundManager::Play(GlobalSoundConfig::Instance()->HarvestMetalsSound, GetTransform().Position());
    Trigger(ResourceCrateOnTap);
    if (_Data.MenuCharacterAnimator) {
        _Data.MenuCharacterAnimator->Play(PlopAnimation);
    }
    SetTexts(InfoText, "");
    // Moved last, after the effects have been started for the reward of the old page. NextClicked
    // then judges by the new page whether the crate stays open.
    ++_Data.RewardPage;
}

void RewardsMenu::RunClosingStep() {
    // Set before the action runs, so that further taps are ignored while the menu waits to be
    // closed.
    _State.SetState(UIStates::Closing);
    if (_Model.ClosingAction) {
        // The menu stays open until the action closes it.
        SafeCall(_Model.ClosingAction);
        return;
    }
    CloseMenu();
}

// Waits for the crate's model, plays its opening and shows the first currency before taps count
// again. The state is set to Opening before the first wait, so a second tap cannot start another
// opening.
Routine RewardsMenu::CrateOpening() {
    const Shared<MenuCharacter::LoadArgs> crate = _Data.DeafultLoadingArgs;
    _BoxState = EBoxState::Opening;
    if (crate) {
        while (!crate->IsCompleted()) {
            co_yield EndOfFrame;
        }
        // The animator belongs to the loaded model, so it can be looked up only after loading is
        // complete. Inactive children are searched as well.
        if (!_Data.MenuCharacterAnimator && crate->Internal.Obj) {
            _Data.MenuCharacterAnimator =
                crate->Internal.Obj->GetComponentInChildren<AnimatorWrapper>(EInactive::Include);
        }
    }
    if (_Data.MenuCharacterAnimator) {
        _CrateOpenSound =
            SoundManager::Play(GlobalSoundConfig::Instance()->OpenSuitcaseSound, GetTransform().Position());
        _Data.MenuCharacterAnimator->Play(OpenAnimation);
    }
    Trigger(ResourceCrateOpen);
    // A crate without model or animator opens at once, so that the taps that follow are heard.
    co_yield BoxReward();
    while (IsPlayingBelowEnd(_Data.MenuCharacterAnimator, OpenAnimation)) {
        co_yield EndOfFrame;
    }
    _BoxState = EBoxState::Opened;
}

// Puts the current box currency into the open crate. CrateOpening runs it for the first one,
// NextClicked for those that follow.
Routine RewardsMenu::BoxReward() {
    // Copied before the waits, so the picture and the amount line belong to the same reward.
    const GameItemRewardUIModel reward = CurrentReward();
    // The flying icon uses this picture's texture, so the next model has to wait until Collecting
    // is cleared.
    while (_Data.Collecting) {
        co_yield EndOfFrame;
    }
    Render2TextureHelper::SetModel(_Data.SecondaryLoadingArgs, nullptr);
    SpawnItemModel(_Data.SecondaryLoadingArgs, R2TSecondaryRawImage, reward, NoVariation);
    if (R2TSecondaryRawImage) {
        // An item without a model leaves its picture empty rather than blank.
        R2TSecondaryRawImage->GetSceneObject().SetActive(static_cast<bool>(_Data.SecondaryLoadingArgs));
    }
    if (const Shared<MenuCharacter::LoadArgs> item = _Data.SecondaryLoadingArgs) {
        while (!item->IsCompleted()) {
            co_yield EndOfFrame;
        }
    }
    // The glow is ended first so that it starts afresh for each currency.
    ForceEnd(ResourceCrateGlow);
    Trigger(ResourceCrateGlow);
    if (R2TSecondaryRawImage) {
        Transform& picture = R2TSecondaryRawImage->GetTransform();
        // The picture grows from nothing once its model has loaded. Collect shrinks it to 0, so
        // without this growth the next currency would stay invisible.
        picture.SetLocalScale(Vector3::Zero);
        Tweens::Scale(&picture, 1.0f, PageScaleSeconds).SetUnscaled();
    }
    SetTexts(InfoText, AmountLine(reward));
}

// Closes the crate after its last currency and then moves the menu on without a tap. Closing is
// set first, so that taps during the animation are dropped.
Routine RewardsMenu::CrateClosing() {
    _BoxState = EBoxState::Closing;
    const Ref<AnimatorWrapper> animator = _Data.MenuCharacterAnimator;
    if (animator) {
        // The crate is still reacting to the last collection, and the closing animation would cut
        // that short.
        while (IsPlayingBelowEnd(animator, PlopAnimation)) {
            co_yield EndOfFrame;
        }
        ForceEnd(ResourceCrateGlow);
        animator->Play(CloseAnimation);
        if (R2TSecondaryRawImage) {
            Tweens::Scale(&R2TSecondaryRawImage->GetTransform(), 0.0f, PageScaleSeconds).SetUnscaled();
        }
        co_yield Seconds(CrateCloseWaitSeconds);
        const SoundHandle closing =
            SoundManager::Play(GlobalSoundConfig::Instance()->CloseSuitcaseSound, GetTransform().Position());
        // The closing sound plays to its end before the opening sound is stopped, and the
        // animation may take longer than both.
        while (closing.IsValid()) {
            co_yield EndOfFrame;
        }
        if (_CrateOpenSound.IsValid()) {
            _CrateOpenSound.Stop(/*asAuthored=*/true);
        }
        while (IsPlayingBelowEnd(animator, CloseAnimation)) {
            co_yield EndOfFrame;
        }
    }
    // Without an animator the crate closes at once and the pages go on, once the last currency has landed: a tap
    // while one flies only ends the flight.
    _BoxState = EBoxState::Closed;
    ForceEnd(ResourceCrateGlow);
    while (_Data.Collecting) {
        co_yield EndOfFrame;
    }
    // The state is Closed by now, so this call keeps RewardPage and shows the page that Collect
    // moved to, or ends the menu when there is none.
    NextClicked();
}

// Gathers the items with an unconfirmed upgrade in two passes and shows them, either in this menu
// or as trap introductions. EItemType::None takes every type in the first pass. Nothing opens when
// no item qualifies.
void RewardsMenu::CollectAllUncollectedUpgrades(EItemType typeFilter) {
    const PlayerProfile& player = PlayerProfile::Client();
    std::vector<Shared<BaseGameItem>> items;
    std::vector<EItemType> upgradedTypes;
    const auto typeOf = [](const InventoryItem& item) { return item.Config()->Type; };
    for (const Shared<InventoryItem>& item : player.InventoryItems()) {
        // The config is tested before typeOf runs, as typeOf reads it without a check.
        if (!item || !item->Config() || !item->HasUnconfirmedUpgrade()) {
            continue;
        }
        if (typeFilter != EItemType::None && typeOf(*item) != typeFilter) {
            continue;
        }
        items.push_back(item);
        const EItemType provided = item->Config()->ProvideUpgradeToItem;
        // Each type is noted once, however many items provide upgrades to it.
        if (provided != EItemType::None && std::ranges::find(upgradedTypes, provided) == upgradedTypes.end()) {
            upgradedTypes.push_back(provided);
        }
    }
    const bool introducesTraps = GlobalFeatureToggleConfig::Instance()->FeatureToggleNewIntroduction;
    // The second pass adds items that the filter left out but that a listed item upgrades. With
    // the filter on Hero, a listed hero whose config provides upgrades to Trap brings in the
    // unconfirmed traps. It goes one step deep: the types that the added items provide are not
    // followed.
    if (!upgradedTypes.empty()) {
        for (const Shared<InventoryItem>& item : player.InventoryItems()) {
            if (!item || !item->Config() || !item->HasUnconfirmedUpgrade() ||
                std::ranges::find(upgradedTypes, typeOf(*item)) == upgradedTypes.end() ||
                std::ranges::find(items, Shared<BaseGameItem>(item)) != items.end()) {
                continue;
            }
            // With the introduction turned on, traps are left to a call that filters for Trap,
            // which can introduce them on their own screen.
            if (typeOf(*item) == EItemType::Trap && typeFilter != EItemType::Trap && introducesTraps) {
                continue;
            }
            items.push_back(item);
        }
    }
    if (items.empty()) {
        return;
    }
    if (typeFilter == EItemType::Trap && introducesTraps) {
        bool introduced = false;
        for (const Shared<BaseGameItem>& item : items) {
            // Only traps at their unconfirmed first level are introduced. Higher upgrades do not
            // count as an introduction.
            if (!item->IsUnconfirmedFirstLevel()) {
                continue;
            }
            const Ref<GameItemConfig> config = item->Config();
            IntroTrapZombieScreen::Show({.Title = config->GetName(),
                                         .Desc = config->GetDesc(),
                                         .Hitpoints = -1,
                                         .ProCons = config->ProsAndCons,
                                         .Trap = item});
            introduced = true;
        }
        // A single introduction is enough for this call to leave the reward menu closed. If all
        // the traps are past their first level, they are shown in the menu like other upgrades.
        if (introduced) {
            return;
        }
    }
    Show(RewardsModel(items));
}

} // namespace Vantreel
