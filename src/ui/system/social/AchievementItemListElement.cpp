/*
 * Fills a pooled list row from an achievement and runs the collecting of its current tier's
 * reward. SetModel and the refills go through UpdateAchievement, which stores the id, derives the
 * row's look and passes it on to SetState. OnCollect makes the row Busy and sends the request. The
 * answers carry the id that was clicked and compare it with the row's present one before they
 * change its look. Both answers lead to a refill from AchievementState and a new request for all
 * achievements.
 */
#include "ui/system/social/AchievementItemListElement.h"

#include "app/config/GlobalSoundConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/rendering/Sprite.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/audio/SoundManager.h"
#include "metagame/achievements/Achievement.h"
#include "metagame/achievements/AchievementState.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "ui/currency/ResourceCollectEffectsManager.h"
#include "ui/menus/LocalizeTextHelper.h"
#include "ui/menus/UIButton.h"
#include "ui/system/widgets/SimpleProgressBar.h"

namespace Vantreel {

REFLECT(AchievementItemListElement, type) {
    type.FIELD(State)
        .FIELD(_BgImage)
        .FIELD(_RatingImage)
        .FIELD(_TinSprite)
        .FIELD(_BronzeSprite)
        .FIELD(_SilverSprite)
        .FIELD(_GoldSprite)
        .FIELD(_TitleText)
        .FIELD(_DescriptionText)
        .FIELD(_CollectButton)
        .FIELD(_ProgressBar)
        .FIELD(_RewardItem)
        .FIELD(_RewardIcon)
        .FIELD(_RewardAmountText)
        .FIELD(_SecretTitle)
        .FIELD(_SecretDescription)
        .FIELD(_BusyIcon)
        .HANDLER(OnCollect);
}

namespace {

// Gives null both when there is no AchievementState and when it does not know the id, so callers
// need a single check.
Shared<Achievement> FindAchievement(const std::string& configId) {
    if (!AchievementState::IsInstantiated()) {
        return nullptr;
    }
    const Shared<Achievement>* const found = AchievementState::Instance().Achievements.Find(configId);
    return found ? *found : nullptr;
}

void RequestAllAchievements() {
    if (AchievementState::IsInstantiated()) {
        AchievementState::Instance().RequestAchievements();
    }
}

} // namespace

void AchievementItemListElement::WhenCreated() {
    Super::WhenCreated();
    // Replaces the default-built member with one built from State; later state changes and
    // RowState go through it.
    _ActivityAchievementState = ActivityState<EAchievementState>(State);
}

void AchievementItemListElement::SetModel(const AchievementUiElement& model) {
    UpdateAchievement(model.Achievement, model.ListIndex);
}

void AchievementItemListElement::UpdateAchievement(const Shared<Achievement>& achievement, int listIndex) {
    // A missing or invalid achievement leaves the row as it was, including the id that the answers
    // are compared with.
    if (!achievement || !achievement->IsValid()) {
        return;
    }
    _AchievementId = achievement->ConfigId;
    EAchievementState state = EAchievementState::InProgress;
    // Completed wins over Collectible. Busy is never chosen here, so filling the row also ends its
    // busy look.
    if (achievement->IsCompleted()) {
        state = EAchievementState::Completed;
    } else if (achievement->IsTierCollectible(achievement->CurrentTierIndex())) {
        state = EAchievementState::Collectible;
    }
    SetState(state, *achievement, listIndex);
}

void AchievementItemListElement::SetState(EAchievementState state, const Achievement& achievement, int listIndex) {
    _ActivityAchievementState.SetState(state);
    ShowTexts(achievement);
    ShowMedal(achievement);
    ShowReward(achievement);
    if (_ProgressBar) {
        // MaxValue must be set first because the next statement scales by it: an amount of 50 and
        // a tier progress of 0.4 give a bar value of 20.
        _ProgressBar->MaxValue = achievement.GetCurrentTier().FulfilledAmount;
        _ProgressBar->SetProgress(achievement.GetTierProgress(achievement.CurrentTierIndex()) *
                                  static_cast<float>(_ProgressBar->MaxValue));
    }
    // Even indexes show the background image and odd ones hide it, which stripes the list.
    if (listIndex >= 0 && _BgImage) {
        SetActive(_BgImage->GetSceneObject(), listIndex % 2 == 0);
    }
}

void AchievementItemListElement::ShowTexts(const Achievement& achievement) const {
    // A secret achievement gives away its name and description as soon as its first tier is
    // fulfilled; the tier need not be collected yet.
    const bool revealed = !achievement.IsSecret() || achievement.IsTierFulfilled(0);
    if (_TitleText) {
        _TitleText->SetText(revealed ? achievement.Name() : Localize(_SecretTitle));
    }
    if (_DescriptionText) {
        _DescriptionText->SetText(revealed ? achievement.Description() : Localize(_SecretDescription));
    }
}

void AchievementItemListElement::ShowMedal(const Achievement& achievement) const {
    // Counts back from the last tier. With three tiers, a collected index of 0 leaves 3 and picks
    // tin, 1 picks bronze, 2 silver and 3 gold; with a single tier, 0 already picks silver.
    const int remaining = achievement.GetTierCount() - achievement.CollectedTierIndex();
    const WeakAssetReference& medal = remaining >= 3   ? _TinSprite
                                      : remaining == 2 ? _BronzeSprite
                                      : remaining == 1 ? _SilverSprite
                                                       : _GoldSprite;
    // An unset medal reference keeps the sprite shown before.
    if (_RatingImage && !medal.IsNullOrEmpty()) {
        _RatingImage->SetSprite(medal.Load<Sprite>());
    }
}

void AchievementItemListElement::ShowReward(const Achievement& achievement) const {
    const GameItemReward* const reward = achievement.GetCurrentTier().Reward();
    SetActive(_RewardItem, reward != nullptr);
    if (!reward) {
        return;
    }
    if (_RewardIcon) {
        const Ref<BaseGameItemConfig> config = reward->ItemConfig;
        _RewardIcon->SetSprite(config ? config->GetIconOrDefault() : nullptr);
    }
    if (_RewardAmountText) {
        _RewardAmountText->SetText(std::to_string(reward->Amount));
    }
}

void AchievementItemListElement::WhenUpdated() {
    if (RowState() == EAchievementState::Busy && _BusyIcon) {
        // Scaled by the frame time to keep the speed independent of the frame rate: a frame of
        // 1/64 second turns the icon by 4 degrees.
        _BusyIcon->Rotate(Vector3(0, 0, -1), BusySpinSpeed * Time::DeltaTime());
    }
}

void AchievementItemListElement::OnCollect() {
    // Ignores further clicks until the running request has been answered.
    if (RowState() == EAchievementState::Busy) {
        return;
    }
    // Copied because the row may show another achievement by the time the answer arrives.
    const std::string achievementId = _AchievementId;
    const Shared<Achievement> achievement = FindAchievement(achievementId);
    if (!achievement || !achievement->IsValid()) {
        OnCollectError(achievementId);
        return;
    }
    // Set before the call, since an answer given during Collect would otherwise be overwritten by
    // Busy.
    _ActivityAchievementState.SetState(EAchievementState::Busy);
    const GameItemReward* const tierReward = achievement->GetCurrentTier().Reward();
    // The reward is taken by value before sending, so the effect shows what was clicked even if
    // the current tier has moved on. A tier without a reward yields an empty one, which counts as
    // no currency.
    const GameItemReward reward = tierReward ? *tierReward : GameItemReward();
    const Ref<BaseGameItemConfig> config = reward.ItemConfig;
    const bool isCurrency = config && config->Type == EItemType::Currency;
    const bool sent = achievement->Collect(
        {this, [this, achievementId, reward,
                isCurrency](const Shared<Achievement>&) { OnCollected(achievementId, reward, isCurrency); }},
        {this, [this, achievementId](const auto&) { OnCollectError(achievementId); }});
    if (!sent) {
        // Nothing was sent, so no answer will take the row out of its busy look.
        RefillIfStillShowing(achievementId);
    }
}

void AchievementItemListElement::OnCollected(const std::string& achievementId, const GameItemReward& reward,
                                             bool isCurrency) {
    // InProgress is only a passing look here; the refill picks the real one.
    if (_AchievementId == achievementId) {
        _ActivityAchievementState.SetState(EAchievementState::InProgress);
    }
    // Captures the id by value because it may run after this method has returned.
    const auto refill = [this, achievementId] {
        RefillIfStillShowing(achievementId);
        RequestAllAchievements();
    };
    // Without a currency or an icon to start from there is no effect to wait for, so the row is
    // refilled at once.
    if (!isCurrency || !_RewardIcon) {
        refill();
        return;
    }
    const Ref<BaseGameItemConfig> config = reward.ItemConfig;
    if (const Ref<MetaGameGlobalConfig> global = MetaGameGlobalConfig::Instance();
        global && config == Ref<BaseGameItemConfig>(global->Currencies.Gems)) {
        SoundManager::Play(GlobalSoundConfig::Instance()->ResourceGemsReceive, Vector3());
    }
    // The refill goes along as the effect's callback, so the row keeps the collected tier's reward
    // until the effect calls it.
    ResourceCollectEffectsManager::Instance()->PlayCollectEffectInScreenSpace(
        config, reward.Amount, _RewardIcon->GetTransform().Position(), {this, refill});
}

// The refill takes the row out of Busy, and a tier that is still collectible can then be clicked
// again.
void AchievementItemListElement::OnCollectError(const std::string& achievementId) {
    RequestAllAchievements();
    RefillIfStillShowing(achievementId);
}

void AchievementItemListElement::RefillIfStillShowing(const std::string& achievementId) {
    // A rebuild of the list may have given this pooled row to another achievement meanwhile.
    if (_AchievementId != achievementId) {
        return;
    }
    // If the state no longer has the achievement, the row stays as it is. The list index is
    // unknown here, hence -1.
    if (const Shared<Achievement> achievement = FindAchievement(achievementId)) {
        UpdateAchievement(achievement, -1);
    }
}

} // namespace Vantreel
