/*
 * Fills the result screen from its model and leads the player out of it. OnShowing resets what the
 * last showing left, sets the texts and states, and has ShowRewards build two reward lists: one
 * without the defence bonus, shown at once, and one that adds it. The second replaces the first in
 * BonusComplete, after the bonus panel has run or been tapped away. Continue first cuts short
 * running animations, then tries an instant box, the rating pop-up and the island in that order.
 * The ways out meet in GoToIsland, which acts once per showing.
 */
#include "ui/hud/ResultScreenMenu.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/statemachines/StateTransitionHandler.h"
#include "game/session/GameMain.h"
#include "game/session/VoiceOverManager.h"
#include "metagame/island/SurvivorConfig.h"
#include "metagame/items/BaseGameItem.h"
#include "metagame/items/BoxItem.h"
#include "metagame/items/BoxItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/hud/BattleInfo.h"
#include "ui/hud/NotificationArrowController.h"
#include "ui/hud/RateOurGamePopup.h"
#include "ui/loadout/Render2TextureHelper.h"
#include "ui/loadout/UIModelPreviewRigManager.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIList.h"
#include "ui/shop/boxes/OpenBoxScreen.h"
#include "ui/shop/rewards/RewardListElement.h"

namespace Vantreel {

namespace {

/// Seconds of game time before a defence bonus shows, and how long it holds then, or after a skip.
constexpr float BonusDelaySeconds = 4.0f;
constexpr float BonusHoldSeconds = 3.0f;
constexpr float SkippedBonusHoldSeconds = 1.0f;
constexpr float BonusFadeSeconds = 0.1f;

const MetaGameGlobalConfig::Currency& Currencies() {
    return MetaGameGlobalConfig::Instance()->Currencies;
}

} // namespace

REFLECT(ResultScreenMenu, type) {
    type.FIELD(KilledZombiesCount)
        .FIELD(SessionTime)
        .FIELD(MainHeroR2TImage)
        .FIELD(SurvivorR2TImage)
        .FIELD(SurvivorR2TRoot)
        .FIELD(RewardsList)
        .FIELD(StarsList)
        .FIELD(GoalText)
        .FIELD(BonusCanvas)
        .FIELD(BonusList)
        .FIELD(BonusText)
        .FIELD(ResultState)
        .FIELD(MissionType)
        .FIELD(_PremiumModeUi)
        .HANDLER(EXTERN_OnContinueClicked)
        .HANDLER(EXTERN_OnBonusClicked);
}

// Wraps the two linked state properties; OnShowing sets states through these wrappers, so they
// must exist before the first showing.
void ResultScreenMenu::WhenCreated() {
    Super::WhenCreated();
    _ResultState = ActivityState<EResultState>(ResultState);
    _MissionType = ActivityState<MissionGameMode>(MissionType);
}

void ResultScreenMenu::OnShowing(const DataModel& model) {
    Super::OnShowing(model);
    DestroyCurrentModels();
    // Each showing has its own bonus.
    _BonusSequence.Stop();
    // An empty handle tells AddDefenseBonus that no bonus panel has started in this showing.
    _BonusSequence = {};
    _DefenseBonus = 0;
    // Lets GoToIsland act again.
    _LeftForIsland = false;
    if (_PremiumModeUi) {
        _PremiumModeUi->SetActive(PlayerProfile::Client().HasPremiumMode());
    }
    NotificationArrowController::Toggle(false);
    ShowDuration();
    if (KilledZombiesCount) {
        const Ref<GS_Result> result = GS_Result::Instance();
        KilledZombiesCount->SetText(std::to_string(result ? result->TrackingData().KilledZombies : 0));
    }
    // In Survivor mode the goal is the configured number of survivors; in other modes, or without
    // a config, it is the model's MaxValue.
    const Ref<GameModeConfig> gameMode = GameMain::GameModeCfg();
    const int goal =
        model.MissionType == MissionGameMode::Survivor && gameMode ? gameMode->MaxSurvivors : model.MaxValue;
    UIExtensions::SetFormatEx(GoalText, model.AbsoluteCompletionProgress, goal);
    _MissionType.SetState(model.MissionType);
    _ResultState.SetState(model.ResultState);
    ShowRewards();
    if (StarsList) {
        // The star models carry no data; their number is the message. The max keeps a negative
        // count from becoming a huge size: -1 gives an empty list.
        StarsList->Show(std::vector<ResultScreenStarModel>(static_cast<std::size_t>(std::max(model.StarsToShow, 0))));
    }
    // Ends a wait left from an earlier showing, so that two routines cannot both play the voice
    // line.
    _HeroAnimation.Stop();
    _HeroAnimation = StartRoutine(PlayMainHeroAnimationonLoadingDone());
    // Gathered once per showing for IsStillAnimating, which then need not search the children at
    // each call.
    _TransitionHandlers.clear();
    for (const Ref<StateTransitionHandler>& handler : GetComponentsInChildren<StateTransitionHandler>()) {
        _TransitionHandlers.push_back(Ref<ITransitionHandler>(handler.Get()));
    }
}

void ResultScreenMenu::ShowDuration() const {
    if (!SessionTime) {
        return;
    }
    float seconds = BattleInfo::Seconds;
    // In these modes the time shown never exceeds the limit: with a MaxTime of 180, a fight
    // clocked at 181.4 s shows as 180.
    if (const Ref<GameModeConfig> gameMode = GameMain::GameModeCfg();
        gameMode && (gameMode->GameMode == MissionGameMode::Survivor || gameMode->GameMode == MissionGameMode::Loot)) {
        seconds = std::min(seconds, static_cast<float>(gameMode->MaxTime));
    }
    SessionTime->SetText(
        UIGameUtils::ToStringDynamicDHHMMSS_Localized(TimeSpan::FromSeconds(std::max(seconds, 0.0f)), nullptr, true));
}

bool ResultScreenMenu::HasDefenseBonus() {
    // SessionData is tested first because the last condition reads through it.
    return MetaGameMain::SessionData && GlobalFeatureToggleConfig::Instance()->FeatureToggleDefendingOtherPlayerBonus &&
           MetaGameMain::SessionData->IsCampDefenseMission;
}

// The amount already includes the bonus, so the share is factor / (factor + 1) and not the factor
// itself. With a factor of 0.25, 125 coins split into 100 earned and a bonus of 25.
int ResultScreenMenu::ExtractDefenseBonus(int amount) {
    const float factor = MetaGameGlobalConfig::Instance()->CashBonusForDefendingOtherPlayersCamp;
    return static_cast<int>(std::nearbyint(static_cast<float>(amount) * factor / (factor + 1.0f)));
}

// Each row counts from its first number to its second. If 125 coins include a bonus of 25, the
// first list counts from 0 to 100 and _ListWithBonus from 100 to 125. Rewards without a bonus have
// equal numbers in the second list, so they stand still there.
void ResultScreenMenu::ShowRewards() {
    std::vector<RewardScreenElement::DataModel> shown;
    _ListWithBonus.clear();
    const bool hasBonus = HasDefenseBonus();
    if (BonusCanvas) {
        BonusCanvas->GetSceneObject().SetActive(false);
        BonusCanvas->SetAlpha(0.0f);
    }
    bool survivor = false;
    Ref<BoxItemConfig> box;
    int bonus = 0;
    for (const GameItemReward& reward : _Model.RewardEarned) {
        const Ref<BaseGameItemConfig> config = reward.ItemConfig.Get();
        // A reward whose config cannot be found is left out of both lists.
        if (!config) {
            continue;
        }
        int amount = reward.Amount;
        if (hasBonus && config == Currencies().Coins_) {
            bonus = ExtractDefenseBonus(reward.Amount);
            // Kept beyond this call so that a skip can bring the bonus panel forward.
            _DefenseBonus = bonus;
            amount = reward.Amount - bonus;
        }
        survivor = survivor || config == Currencies().Survivors;
        const Ref<Sprite> icon = config->GetIconOrDefault();
        const bool isBox = static_cast<bool>(config.As<BoxItemConfig>());
        // Boxes go to the front, so the last box of the rewards heads the list. Both lists must
        // use the same rule, or rewards would change rows when the second replaces the first.
        const auto insertAt = [isBox](auto& list) { return isBox ? list.begin() : list.end(); };
        if (isBox) {
            box = config.As<BoxItemConfig>();
        }
        if (hasBonus) {
            _ListWithBonus.insert(insertAt(_ListWithBonus), {amount, reward.Amount, icon});
        }
        shown.insert(insertAt(shown), {0, amount, icon});
    }
    if (RewardsList) {
        // BonusComplete turns transitions off, so each showing has to turn them on again.
        RewardsList->SetTransitionEnabled(true);
        RewardsList->Show(shown);
    }
    LoadR2T(survivor, box);
    // A bonus that rounds to 0 gets no panel, and the first list stays.
    if (bonus >= 1 && hasBonus) {
        StartRoutine(AddDefenseBonus(bonus));
    }
}

void ResultScreenMenu::LoadR2T(bool survivor, Ref<BoxItemConfig> box) {
    if (_MainHeroR2TArgs) {
        return;
    }
    if (const Shared<PlayerHeroSetup> hero = PlayerProfile::Client().HeroSetup()) {
        const auto args = MakeShared<MenuCharacter::LoadArgs>();
        args->Image = MainHeroR2TImage;
        if (const Ref<BaseGameItemConfig> heroItem = hero->Hero ? hero->Hero->Config() : nullptr) {
            args->CharacterPath = MenuCharacter::TryGetMenuAssetReference(BaseGameItem::GetPrefab(*heroItem, 0));
        }
        UIModelPreviewRigManager::CreatePreview(args);
        _MainHeroR2TArgs = args;
    }
    if (SurvivorR2TRoot) {
        SurvivorR2TRoot->SetActive(survivor || box);
    }
    // Survivor and box share one image, so a survivor takes it when both were earned.
    if (survivor) {
        ShowSurvivor(box);
    } else if (box) {
        ShowBox(box);
    }
}

void ResultScreenMenu::ShowSurvivor(Ref<BoxItemConfig> box) {
    // Records count from 0: an amount of 4 picks number 3.
    const Shared<InventoryItem> survivors = PlayerProfile::Client().FindInventoryItem(Currencies().Survivors);
    // Without any survivor the first record serves.
    const int number = std::max((survivors ? survivors->Amount() : 0) - 1, 0);
    SurvivorConfig::CreateSurvivor();
    SurvivorConfig::GetSurvivor(number);
    const Ref<SurvivorConfig> config = SurvivorConfig::Instance();
    const auto args = MakeShared<MenuCharacter::LoadArgs>();
    args->Image = SurvivorR2TImage;
    args->CharacterPath = config ? config->SurvivorMenuWithVariations : WeakAssetReference();
    static_cast<void>(box);
    UIModelPreviewRigManager::CreatePreview(args);
    _SurvivorR2TArgs = args;
}

void ResultScreenMenu::ShowBox(Ref<BoxItemConfig> box) {
    const auto args = MakeShared<MenuCharacter::LoadArgs>();
    args->Image = SurvivorR2TImage;
    args->CharacterPath = BaseGameItem::GetPrefab(*box, 0);
    UIModelPreviewRigManager::CreatePreview(args);
    _SurvivorR2TArgs = args;
}

void ResultScreenMenu::DestroyCurrentModels() {
    Render2TextureHelper::SetModel(_MainHeroR2TArgs, nullptr);
    Render2TextureHelper::SetModel(_SurvivorR2TArgs, nullptr);
}

// Looks once a frame whether the hero's preview has loaded, so that the voice line does not start
// before the model is there. Only a win has a line.
Routine ResultScreenMenu::PlayMainHeroAnimationonLoadingDone() {
    while (!_MainHeroR2TArgs || !_MainHeroR2TArgs->IsCompleted()) {
        co_yield EndOfFrame;
    }
    if (_Model.ResultState == EResultState::Win) {
        if (const Shared<PlayerHeroSetup> hero = PlayerProfile::Client().HeroSetup(); hero && hero->Hero) {
            VoiceOverManager::PlayHeroRewardScreen(hero->Hero->Config());
        }
    }
}

Routine ResultScreenMenu::AddDefenseBonus(int bonus) {
    co_yield Seconds(BonusDelaySeconds);
    // A skip during the delay has started the panel already; a second start would show the same
    // bonus twice.
    if (!_BonusSequence) {
        SetupBonus(bonus);
        StartBonusSequence(BonusHoldSeconds);
    }
}

void ResultScreenMenu::StartBonusSequence(float holdSeconds) {
    // Never two at once: a skip replaces a running one.
    _BonusSequence.Stop();
    _BonusSequence = StartRoutine(BonusSequence(holdSeconds));
}

// Fades the panel in, holds it, fades it out and then swaps the reward lists. It runs on unscaled
// time, so a changed game speed does not stretch it: about 3.2 s in all, or 1.2 s after a skip.
Routine ResultScreenMenu::BonusSequence(float holdSeconds) {
    for (const auto& [from, to] : {std::pair(0.0f, 1.0f), {1.0f, 0.0f}}) {
        for (float elapsed = 0.0f; elapsed < BonusFadeSeconds; elapsed += Time::UnscaledDeltaTime()) {
            BonusCanvas->SetAlpha(Math::Lerp(from, to, elapsed / BonusFadeSeconds));
            co_yield NextFrame;
        }
        // The loop ends without drawing its final step, so the exact end value is set here.
        BonusCanvas->SetAlpha(to);
        // True in the fade-in pass only, which puts the hold between the two fades.
        if (to > from) {
            co_yield RealSeconds(holdSeconds);
        }
    }
    BonusComplete();
}

// Fills the panel and makes it active, but leaves its alpha alone; BonusSequence fades it in.
void ResultScreenMenu::SetupBonus(int bonus) {
    if (BonusList) {
        GameItemReward reward;
        reward.Amount = bonus;
        reward.SetItemConfigId(Currencies().Coins_->ConfigId);
        BonusList->Show(std::vector{RewardListModel::From(reward)});
    }
    if (BonusText) {
        BonusText->SetDefaultLocaWithArgs({PlayerProfile::Camp().Name()});
    }
    if (BonusCanvas) {
        BonusCanvas->GetSceneObject().SetActive(true);
    }
}

void ResultScreenMenu::BonusComplete() {
    if (BonusCanvas) {
        BonusCanvas->GetSceneObject().SetActive(false);
    }
    if (RewardsList) {
        // The rows are on screen already, so the new list comes in without the list's transition.
        RewardsList->SetTransitionEnabled(false);
        RewardsList->Show(_ListWithBonus);
    }
}

void ResultScreenMenu::EXTERN_OnBonusClicked() {
    // Once the sequence has ended, further taps do nothing, and the second list is not shown
    // again.
    if (_BonusSequence.IsRunning()) {
        _BonusSequence.Stop();
        if (BonusCanvas) {
            // The stop may fall in the middle of a fade or the hold, so the alpha is not 0 by
            // itself.
            BonusCanvas->SetAlpha(0.0f);
        }
        BonusComplete();
    }
}

// Does not ask about the bonus sequence: a tap on continue while only that panel runs leaves the
// screen.
bool ResultScreenMenu::IsStillAnimating() const {
    return (RewardsList && RewardsList->HasActiveTransition()) || (StarsList && StarsList->HasActiveTransition()) ||
           std::ranges::any_of(_TransitionHandlers, [](const Ref<ITransitionHandler>& handler) {
               return handler && handler->IsTransitioning();
           });
}

// Brings everything to its end state at once. A defence bonus is not dropped but brought forward,
// with the shorter hold.
void ResultScreenMenu::CancelRewardAnimations() {
    if (RewardsList) {
        for (const Ref<UIListElementBase>& element : RewardsList->Elements()) {
            if (const Ref<RewardScreenElement> reward = element.As<RewardScreenElement>()) {
                reward->FinishAmountAnimation();
            }
        }
        RewardsList->ForceEndTrasitions();
    }
    if (StarsList) {
        StarsList->ForceEndTrasitions();
    }
    // Searched afresh, so handlers added since OnShowing are ended as well.
    for (const Ref<StateTransitionHandler>& handler : GetComponentsInChildren<StateTransitionHandler>()) {
        handler->ForceEnd();
    }
    if (HasDefenseBonus() && _DefenseBonus >= 1) {
        SetupBonus(_DefenseBonus);
        StartBonusSequence(SkippedBonusHoldSeconds);
    }
}

void ResultScreenMenu::EXTERN_OnContinueClicked() {
    if (IsStillAnimating()) {
        CancelRewardAnimations();
        return;
    }
    // The first step that returns true has taken over the way to the island, and the later ones
    // are not tried.
    if (CheckForInstantOpenGachaBoxes() || DisplayRateGamePopUpOrCloseMenu()) {
        return;
    }
    GoToIsland();
}

// Requests the opening of the first waiting box only. True means that this path now leads to the
// island, whether the request succeeds, fails or is not allowed.
bool ResultScreenMenu::CheckForInstantOpenGachaBoxes() {
    const std::vector<Shared<BoxItem>> boxes = PlayerProfile::Client().InstantOpeningGachaBoxItems();
    if (boxes.empty()) {
        return false;
    }
    const Shared<BoxItem> box = boxes.front();
    const Ref<BoxItemConfig> config = box->Config();
    // The screen closes at once, so whatever happens to the request must lead on to the island.
    const auto onOpened = [this, config](const std::vector<GameItemReward>& rewards) {
        const Ref<OpenBoxScreen> screen = OpenBoxScreen::Instance();
        if (!screen || rewards.empty()) {
            GoToIsland();
            return;
        }
        // Set before the box screen shows, so that closing it at any moment leads on.
        screen->OnCloseCallback = {this, &ResultScreenMenu::GoToIsland};
        OpenBoxScreen::Show(OpenBoxScreen::Model(config, rewards));
    };
    const TryGachaRequestResult sent = PlayerProfile::Client().RequestFinishOpenGachaBox(
        box->ItemId(), {this, onOpened}, {this, [this](const Shared<ErrorResponse>&) { GoToIsland(); }});
    UIMenu::CloseMenu();
    // A refused request cannot be left to its callbacks, so the way on is taken here. Should one
    // still fire, GoToIsland ignores the second call.
    if (!sent.IsAllowed()) {
        GoToIsland();
    }
    return true;
}

// Asks only after a win, when a pop-up exists and the counter is at a configured count; false
// leaves the way on to the caller.
bool ResultScreenMenu::DisplayRateGamePopUpOrCloseMenu() {
    const Ref<RateOurGamePopup> popup = RateOurGamePopup::Instance();
    if (_Model.ResultState != EResultState::Win || !popup || !RateOurGamePopup::IsShowRateOurGamePopup()) {
        return false;
    }
    // Must be in place before the pop-up can hide, since hiding it is what calls this and so
    // continues to the island.
    popup->OnCloseCallback = {this, &ResultScreenMenu::GoToIsland};
    RateOurGamePopup::Show();
    // Nothing here closes this menu, so the previews are released now and not left to OnHiding.
    DestroyCurrentModels();
    return true;
}

void ResultScreenMenu::GoToIsland() {
    // Sets the flag and reads its old value in one step, so the first caller wins and later ones
    // return.
    if (std::exchange(_LeftForIsland, true)) {
        return;
    }
    if (const Ref<GS_Result> result = GS_Result::Instance()) {
        result->EXTERNAL_LoadIslandView();
    }
}

void ResultScreenMenu::OnHiding() {
    Super::OnHiding();
    // A hero's line may still be playing when the player leaves early.
    VoiceOverManager::Stop();
    DestroyCurrentModels();
}

} // namespace Vantreel
