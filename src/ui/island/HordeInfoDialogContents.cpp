/*
 * Fills the horde dialog with its contents: zombies, header, difficulty, mutations, weaknesses,
 * side mission details, model previews and rewards. The methods read the shared _Horde and
 * _MissionConfig, and those that depend on them check for null before reading them. Most work is
 * done within the call, but the zombie list waits for a session to be prepared, and the rile-up
 * animation waits in a coroutine until the preview in _Load has completed. The reward list
 * combines the daily limit, the defender's coin bonus and the free box slot into one sorted set of
 * rows.
 */
#include "ui/island/HordeInfoDialog.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalHashStrings.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/core/Dbg.h"
#include "framework/core/SafeCoroutine.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/hordes/Spawner.h"
#include "game/operations/BuffConfig.h"
#include "game/session/GameMain.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/items/BaseGameItem.h"
#include "metagame/items/BoxItemConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "ui/island/HordeItemElement.h"
#include "ui/loadout/Render2TextureHelper.h"
#include "ui/loadout/UIModelPreviewRig.h"
#include "ui/loadout/UIModelPreviewRigManager.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIList.h"
#include "ui/menus/stack/WindowSettings.h"
#include "ui/shop/rewards/RewardListElement.h"

namespace Vantreel {

namespace {

constexpr HashString RileUpState = "State_Rile_01";
constexpr int BossHordeLevel = 4;

} // namespace

// Empties the list and turns the busy icon on before the session preparation starts, so rows of an
// earlier horde are not on display while the new ones load. ShowZombies fills the list once the
// preparation succeeds.
void HordeInfoDialog::InitZombieList() {
    if (ZombieList) {
        ZombieList->Show(std::vector<HordeItemElement::Model>());
    }
    if (BusyIcon) {
        BusyIcon->GetSceneObject().SetActive(true);
    }
    if (!_Horde) {
        return;
    }
    // Exactly this pair of callbacks ends the loading state: ShowZombies on success, the lambda on
    // failure. The lambda has to turn the icon off itself, since ShowZombies does not run then and
    // the list stays empty.
    StartSafeCoroutine(this, GameMain::PrepareSession(
                                 _Horde->GetGameMainParameters(Island::Client()), {this, &HordeInfoDialog::ShowZombies},
                                 {this, [this] {
                                      Dbg::Error("Could not load zombie data for horde info dialog.");
                                      if (BusyIcon) {
                                          BusyIcon->GetSceneObject().SetActive(false);
                                      }
                                  }}));
}

// Generates the spawner entries from the horde's seed, mutations and boss data, then counts them
// by zombie type. It runs as a callback after loading, so it checks the horde and the mission
// config again.
void HordeInfoDialog::ShowZombies() {
    if (!_Horde || !_MissionConfig) {
        return;
    }
    const std::vector<SpawnerEntry> entries = _MissionConfig->GenerateSpawnerEntries(
        _Horde->HordeSeed, _Horde->Mutations, _Horde->BossConfig, _Horde->GetBossHordeHPScaling());
    const Spawner::EliteInfos infos = Spawner::GetEliteInfos(entries);
    std::vector<HordeItemElement::Model> rows;
    // Normal zombies are added before elites. A type that occurs in both maps gets two rows, each
    // with its own count.
    for (const auto* counts : {&infos.NormalZombies, &infos.Elites}) {
        for (const auto& [zombie, count] : *counts) {
            if (zombie) {
                rows.emplace_back(GetCanvas(), zombie->Icon.Load<Sprite>(), count, Localize(zombie->NameAsset),
                                  Localize(zombie->DescriptionAsset), zombie, false);
            }
        }
    }
    // Sorts by highest possible health, weakest first. Being stable, the sort keeps normal zombies
    // ahead of elites where the health is equal. The projection dereferences RelatedZombieConfig,
    // so the null check in the loop above must stay.
    std::ranges::stable_sort(rows, {},
                             [](const HordeItemElement::Model& row) { return row.RelatedZombieConfig->Health.Max(); });
    if (ZombieList) {
        ZombieList->Show(rows);
    }
    if (BusyIcon) {
        BusyIcon->GetSceneObject().SetActive(false);
    }
}

// Refreshes the countdown of a side mission and closes the dialog once the mission has expired.
// Other hordes return at once and have no countdown here.
void HordeInfoDialog::UpdateMissionAvailableTimeText() {
    if (!_Horde || !_MissionConfig || !_MissionConfig->IsSideMission()) {
        return;
    }
    const TimeSpan remaining = _Horde->ExpiresAt - Session::ServerTime();
    const std::int64_t seconds = Math::TruncateToLong(remaining.TotalSeconds());
    // The text changes only when the whole second does, so calls within the same second skip the
    // formatting and the text update.
    if (seconds == _MissionExpiredInTotalSeconds) {
        return;
    }
    _MissionExpiredInTotalSeconds = seconds;
    if (MissionAvailableTimeText) {
        MissionAvailableTimeText->SetText(UIGameUtils::ToStringDynamicDHHMMSS_Localized(remaining, nullptr, true));
    }
    // The seconds are truncated, so 0.4 s past the expiry still counts as 0 and the dialog stays
    // open; at 1.2 s past it the value is -1 and the dialog closes.
    if (seconds < 0) {
        CloseAsExpired();
    }
}

// The order of the checks decides the title: an end fight wins over an event horde, and both win
// over the side mission modes. A horde without a mission config gets the plain horde title.
void HordeInfoDialog::InitHeaderText() {
    const Ref<WindowStyle> window = WindowSettings.WindowInstance();
    if (!window || !window->HeaderText || !_Horde) {
        return;
    }
    const GlobalLocalizationConfigs& texts = *GlobalLocalizationConfigs::Instance();
    const Ref<LocalizeTextAssigner> header = window->HeaderText;
    if (_Horde->IsEndFightHorde()) {
        header->SetLoca(texts.HordeTypes_FinalBossHorde);
    } else if (_Horde->IsEventHorde) {
        header->SetLoca(texts.HordeTypes_BossHorde);
    } else if (!_MissionConfig || !_MissionConfig->IsSideMission()) {
        header->SetLoca(texts.Mission_ZombieHorde);
    } else {
        // A missing GameModeCfg is treated as Camp, which has no case here and so ends in the
        // default text.
        switch (_MissionConfig->GameModeCfg ? _MissionConfig->GameModeCfg->GameMode : MissionGameMode::Camp) {
        case MissionGameMode::Reactivate:
            header->SetLoca(texts.Mission_Reactivate);
            break;
        case MissionGameMode::Onslaught:
            header->SetLoca(texts.Mission_Onslaught);
            break;
        case MissionGameMode::Survivor:
            header->SetLoca(texts.Mission_RescueSurvivor);
            break;
        case MissionGameMode::Loot:
            header->SetLoca(texts.Mission_Loot);
            break;
        default:
            header->SetText("Unknown GameMode!");
            break;
        }
    }
}

void HordeInfoDialog::InitDifficulty() {
    if (!_Horde) {
        return;
    }
    if (!_DifficultyIndicatorsActive.empty() && !_DifficultyIndicatorsInActive.empty()) {
        // The two lists are walked in pairs, so the shorter one sets the limit and extra
        // indicators in the longer one are left as they are.
        const std::size_t count = std::min(_DifficultyIndicatorsActive.size(), _DifficultyIndicatorsInActive.size());
        for (std::size_t index = 0; index < count; ++index) {
            // Level 2 with four pairs lights indexes 0 and 1 and shows the inactive image for 2
            // and 3. std::cmp_less compares by value across signed and unsigned types, so a
            // negative level would light none instead of wrapping to a huge number.
            const bool reached = std::cmp_less(index, _Horde->HordeLevel);
            if (const Ref<Image>& active = _DifficultyIndicatorsActive[index]) {
                active->GetSceneObject().SetActive(reached);
            }
            if (const Ref<Image>& inactive = _DifficultyIndicatorsInActive[index]) {
                inactive->GetSceneObject().SetActive(!reached);
            }
        }
    }
    if (HordeLevelText) {
        HordeLevelText->GetSceneObject().SetActive(true);
        // The number shown is the island's zombie level, not the HordeLevel that drives the
        // indicators above.
        HordeLevelText->SetText(Localize(GlobalLocalizationConfigs::Instance()->HordeInfoDialog_HordeLevel,
                                         Island::Client().ZombieLevel()));
    }
    if (_DifficultyWarning) {
        _DifficultyWarning->SetActive(_Horde->IsEventHorde);
    }
}

// Without a horde the list is still shown with no rows, which clears earlier contents.
// MutationList must be assigned.
void HordeInfoDialog::InitMutations() {
    std::vector<HordeItemElement::Model> rows;
    if (_Horde) {
        for (const Ref<BuffConfig>& buff : _Horde->Mutations) {
            if (buff) {
                rows.emplace_back(GetCanvas(), buff->Icon.Load<Sprite>(), 1, Localize(buff->NameAsset),
                                  Localize(buff->DescriptionAsset), nullptr, false);
            }
        }
    }
    MutationList->Show(rows);
}

// Works like InitMutations but reads the mission config, and passes a color for the damage type
// that the buff filters on. WeaknessesList must be assigned.
void HordeInfoDialog::InitWeaknesses() {
    std::vector<HordeItemElement::Model> rows;
    if (_MissionConfig) {
        for (const Ref<BuffConfig>& buff : _MissionConfig->ZombieWeaknesses) {
            if (buff) {
                rows.emplace_back(GetCanvas(), buff->Icon.Load<Sprite>(), 1, Localize(buff->NameAsset),
                                  Localize(buff->DescriptionAsset),
                                  GlobalUIConfig::Instance()->GetDamageTypeColor(buff->DamageTypeFilter), nullptr,
                                  false);
            }
        }
    }
    WeaknessesList->Show(rows);
}

// Depends only on the game mode config and does not check for a side mission itself. A crate type
// with a maximum of 0 gets no row.
void HordeInfoDialog::InitSideMissionUI() {
    if (!_MissionConfig || !_MissionConfig->GameModeCfg) {
        return;
    }
    const GameModeConfig& mode = *_MissionConfig->GameModeCfg;
    const GlobalLocalizationConfigs& texts = *GlobalLocalizationConfigs::Instance();
    const GlobalUIConfig& ui = *GlobalUIConfig::Instance();
    std::vector<HordeItemElement::Model> crates;
    if (mode.MaxCratesNormal > 0) {
        crates.emplace_back(GetCanvas(), ui.ResourceCrateDefaultIcon.Load<Sprite>(), mode.MaxCratesNormal,
                            Localize(texts.HordeInfoDialog_CratesLabel),
                            Localize(texts.HordeInfoDialog_CratesDescription), nullptr, false);
    }
    if (mode.MaxCratesGolden > 0) {
        crates.emplace_back(GetCanvas(), ui.ResourceCrateGoldenIcon.Load<Sprite>(), mode.MaxCratesGolden,
                            Localize(texts.HordeInfoDialog_GoldenCratesLabel),
                            Localize(texts.HordeInfoDialog_GoldenCratesDescription), nullptr, false);
    }
    if (LootList) {
        LootList->Show(crates);
    }
    if (TimelimitText) {
        // The cast keeps the fraction: a MaxTime of 90 gives 1.5, not 1.
        TimelimitText->SetText(Format("{0}", static_cast<float>(mode.MaxTime) / 60.0f));
    }
    if (StrayedSurvivorsText) {
        StrayedSurvivorsText->SetText(ToText(mode.MaxSurvivors));
    }
}

// Bosses are handled first, so their level never reaches the switch. A boss without a BossConfig
// yields an empty reference, as do the levels that log an error.
WeakAssetReference HordeInfoDialog::PickHordeR2TModel(const IslandHorde& horde) const {
    const GlobalIslandVisualConfig& visuals = *GlobalIslandVisualConfig::Instance();
    if (horde.IsBoss()) {
        return horde.BossConfig ? horde.BossConfig->R2TModel : WeakAssetReference();
    }
    switch (horde.HordeLevel) {
    case 1:
        return visuals.IslandHordeModelLevel1_R2T;
    case 2:
        return visuals.IslandHordeModelLevel2_R2T;
    case 3:
        return visuals.IslandHordeModelLevel3_R2T;
    // Reached only by a level 4 horde for which IsBoss() is false.
    case BossHordeLevel:
        Dbg::Error("Boss with no valid BossConfig!");
        return {};
    default:
        Dbg::Error("Unexpected HordeLevel!");
        return {};
    }
}

// Chooses the model by horde level or boss for normal hordes, and by game mode for side missions.
// A mode without a case leaves the reference empty, and the preview is still requested with it.
void HordeInfoDialog::InitRender2TextureUI() {
    if (!_Horde || !_MissionConfig) {
        return;
    }
    const GlobalIslandVisualConfig& visuals = *GlobalIslandVisualConfig::Instance();
    WeakAssetReference model;
    if (!_MissionConfig->IsSideMission()) {
        model = PickHordeR2TModel(*_Horde);
    } else {
        switch (_MissionConfig->GameMode()) {
        case MissionGameMode::Loot:
            model = visuals.MissionInfoDialog_LootR2TModel;
            break;
        case MissionGameMode::Reactivate:
        case MissionGameMode::Onslaught:
            model = visuals.MissionInfoDialog_ReactivateR2TModel;
            break;
        case MissionGameMode::Survivor:
            model = visuals.MissionInfoDialog_SurvivorR2TModel;
            break;
        default:
            break;
        }
    }
    PrepareRenderToTexture(model, GlobalHashStrings::IdleHash);
    // Must come after PrepareRenderToTexture: the coroutine waits on _Load, and with a null _Load
    // it would end without playing anything.
    if (_Horde->IsBoss()) {
        StartSafeCoroutine(this, PlayRileUpWhenLoaded());
    }
}

// Requests the preview and hands the arguments to Render2TextureHelper together with _Load, the
// member through which the animation methods later check completion and start animations.
void HordeInfoDialog::PrepareRenderToTexture(const WeakAssetReference& model, HashString animation) {
    auto args = MakeShared<MenuCharacter::LoadArgs>();
    args->CharacterPath = model;
    args->Image = R2TImage;
    args->Animation = animation;
    UIModelPreviewRigManager::CreatePreview(args);
    Render2TextureHelper::SetModel(_Load, args);
}

// Checks once per frame until the load completes, then takes the same path as a tap on the
// preview, so the feature toggle applies here too. If _Load is null the loop ends and the called
// method returns early.
Routine HordeInfoDialog::PlayRileUpWhenLoaded() {
    while (_Load && !_Load->IsCompleted()) {
        co_yield EndOfFrame;
    }
    EXTERN_OnZombiePreviewClicked();
}

// Taps before the model has completed loading are ignored. Once the rile-up animation finishes or
// is skipped, PlayIdle takes over, so the character does not stay in its last pose.
void HordeInfoDialog::EXTERN_OnZombiePreviewClicked() {
    if (!GlobalFeatureToggleConfig::Instance()->ShowRileUpAnimationInHordeInfoDialog || !_Load ||
        !_Load->IsCompleted()) {
        return;
    }
    AnimationArgs rileUp(RileUpState);
    rileUp.OnFinishedOrSkipped = {this, &HordeInfoDialog::PlayIdle};
    _Load->Play(rileUp, false);
}

// Runs later as a callback, so it checks _Load again instead of relying on the check made when the
// rile-up started.
void HordeInfoDialog::PlayIdle() {
    if (_Load && _Load->IsCompleted()) {
        _Load->Play(GlobalHashStrings::IdleHash, -std::numeric_limits<float>::infinity(), false);
    }
}

// With a reset hour of 5, 14:30 is past today's reset, so it counts to 05:00 tomorrow and returns
// (14, 30); 03:15 returns (1, 45). Exactly at the reset the result is (0, 0), and seconds are
// dropped, so 04:59:30 gives (0, 0) as well. The hour should be 0 to 23, which keeps the wait
// below a full day.
std::pair<int, int> HordeInfoDialog::TimeUntilDailyReset(DateTime localNow, int resetHourOfDay) {
    DateTime reset = localNow.Date().AddHours(resetHourOfDay);
    if (localNow > reset) {
        reset = reset.AddDays(1);
    }
    const TimeSpan remaining = reset - localNow;
    return {remaining.Hours(), remaining.Minutes()};
}

// The limit counts only in Camp mode, so other modes, or a missing mission config, report false
// even when the daily maximum is reached. The badge is set in both cases, which also hides it
// again. InitRewardsUI uses the result to leave rewards out.
bool HordeInfoDialog::DisplayCashRewardsAvailabilityCountdownIfNecessary() {
    const MetaGameGlobalConfig& config = *MetaGameGlobalConfig::Instance();
    const bool limited = PlayerProfile::Client().NumHordeRewardsEarnedToday() >= config.MaxHordeRewardsPerDay &&
                         _MissionConfig && _MissionConfig->GameMode() == MissionGameMode::Camp;
    if (RewardsUnavailableBadge) {
        RewardsUnavailableBadge->SetActive(limited);
    }
    if (!limited) {
        return false;
    }
    const auto [hours, minutes] = TimeUntilDailyReset(Clock::Now(), config.MaxHordeRewardsResetHourOfDay);
    if (TimeUntilResetText) {
        // Both values are padded to two digits: 3 hours and 7 minutes become "03" and "07".
        TimeUntilResetText->SetDefaultLocaWithArgs({Format("{0:00}", hours), Format("{0:00}", minutes)});
    }
    return true;
}

// Uses its own image and load arguments, so the box preview does not take the place of the horde
// model held in _Load.
void HordeInfoDialog::ShowBox(const BoxItemConfig& boxItemConfig) {
    auto args = MakeShared<MenuCharacter::LoadArgs>();
    args->CharacterPath = BaseGameItem::GetPrefab(boxItemConfig, 1);
    args->Image = BoxR2TImage;
    args->Animation = UIModelPreviewRig::DefaultAnimation;
    args->NoR2T = true;
    UIModelPreviewRigManager::CreatePreview(args);
    Render2TextureHelper::SetModel(_BoxR2TArgs, args);
}

// Builds a row for each reward that can be shown, adds the basic box if one is due but not listed,
// and sorts the result. RewardList must be assigned, as it is used even without a horde.
void HordeInfoDialog::InitRewardsUI() {
    if (!_Horde) {
        RewardList->Show(std::vector<RewardListElement::Model>());
        return;
    }
    const MetaGameGlobalConfig& config = *MetaGameGlobalConfig::Instance();
    const GlobalLocalizationConfigs& texts = *GlobalLocalizationConfigs::Instance();
    const bool limitReached = DisplayCashRewardsAvailabilityCountdownIfNecessary();
    const bool defending = PlayerIsDefending();
    const bool slotFree = IsGachaBoxSlotAvailable();
    std::vector<RewardListElement::Model> rows;
    bool boxShown = false;
    bool coinBonusGiven = false;
    const auto boxRow = [&](const GameItemReward& reward, const BoxItemConfig& box) {
        // Without a free slot, only a box that opens instantly still counts as achievable; other
        // boxes stay in the list but are marked as not achievable.
        const bool achievable = slotFree || box.openType == BoxItemConfig::OpeningType::Instant;
        rows.push_back(RewardListElement::Model::From(reward, RewardListModel::NoMaximum,
                                                      Localize(box.GetNameLocAsset()), Localize(box.GetDescLocAsset()),
                                                      GetCanvas(), achievable, 0));
        ShowBox(box);
        boxShown = true;
    };
    for (const GameItemReward& reward : _Horde->Rewards) {
        if (reward.Amount == 0) {
            continue;
        }
        const Ref<BaseGameItemConfig> itemConfig = reward.ItemConfig.Get();
        int bonus = 0;
        if (defending) {
            const Shared<InventoryItem> item = PlayerProfile::Client().GetInventoryItem(reward.ItemConfigId());
            // Coins are recognized by comparing item ids, and only if the player's inventory has
            // an entry for the reward. Otherwise the bonus stays 0.
            if (item && config.Currencies.Coins_ &&
                item->ItemId().ToString() == BaseGameItemConfig::IdOf(config.Currencies.Coins_).Id()) {
                // An amount of 200 with a factor of 0.25 gives a bonus of 50. An amount of 1
                // rounds to 0 and gets the ordinary row below.
                bonus =
                    Math::RoundToInt(static_cast<double>(reward.Amount) * config.CashBonusForDefendingOtherPlayersCamp);
                // std::exchange returns the previous flag, so the first coin reward passes
                // silently and a further one logs the error. The bonus is local to each pass, so
                // every coin row keeps its own.
                if (std::exchange(coinBonusGiven, true)) {
                    Dbg::Error("Cash reward has been found more then once! Bonus is applied to the last cash reward");
                }
            }
        }
        // Has to come before the daily limit check, so that boxes are still listed when the limit
        // is reached.
        if (const Ref<BoxItemConfig> box = itemConfig.As<BoxItemConfig>()) {
            boxRow(reward, *box);
            continue;
        }
        // Once the limit is reached this drops every reward that is not a box, not just coins.
        if (limitReached) {
            continue;
        }
        if (bonus >= 1) {
            rows.push_back(RewardListElement::Model::From(
                reward, RewardListModel::NoMaximum, Localize(texts.DefendBonusTooltipTitle),
                Localize(texts.DefendBonusTooltipDescription), GetCanvas(), true, bonus));
        } else {
            rows.push_back(RewardListElement::Model::From(
                reward, RewardListModel::NoMaximum, itemConfig ? Localize(itemConfig->GetNameLocAsset()) : "",
                itemConfig ? Localize(itemConfig->GetDescLocAsset()) : "", GetCanvas(), true, 0));
        }
    }
    // Covers a horde that should give a box but lists none with a nonzero amount: one basic box is
    // added through the same boxRow, so it gets the slot check and the preview too.
    if (!boxShown && _Horde->ShouldRewardBox() && config.BasicBox) {
        GameItemReward basic;
        basic.ItemConfig = ItemConfigLink(config.BasicBox);
        basic.Amount = 1;
        boxRow(basic, *config.BasicBox);
    }
    // Rows with SortValue 0 come first, then 1, then all the rest as one group in their existing
    // order: 5, 1, 0, 2 becomes 0, 1, 5, 2.
    std::ranges::stable_sort(rows, {}, [](const RewardListElement::Model& row) {
        return row.SortValue == 0 ? -1 : row.SortValue == 1 ? 0 : 1;
    });
    RewardList->Show(rows);
}

} // namespace Vantreel
