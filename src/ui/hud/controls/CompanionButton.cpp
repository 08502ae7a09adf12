/*
 * Lets the player throw a companion into the level and pay to use it again. At the start the
 * companion comes from the profile or, in some tutorials, from the tutorial's config. Each frame
 * derives the button's state from `_WasCompanionPlaced`, the spawned hero's age and the unlock
 * price. Placing sets the flag and spawns the hero; when its time is over, a payment clears the
 * flag for another throw. The local counters advance at once, without waiting for the server's
 * answers.
 */
#include "ui/hud/controls/CompanionButton.h"

#include "app/EngineTags.h"
#include "app/config/GlobalConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalTutorialConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/hero/HeroesCollection.h"
#include "game/session/GameMain.h"
#include "game/skills/Skill.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/heroes/PlayerHeroConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "platform/telemetry/GameDataTracker.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialUseCompanion.h"
#include "ui/hud/PlaceButtonSignals.h"

namespace Vantreel {

namespace {

using enum CompanionButton::CompanionButtonState;

constexpr float ThrowCurviness = 0.5f;

/// The server knows nothing of the companion that a tutorial lends.
bool UsesTutorialCompanion() {
    // Both conditions are needed: a tutorial that lets the player choose a hero uses the profile's
    // own companion.
    return Tutorial::IsTutorialActive() && !Tutorial::EnableHeroSelection();
}

const std::vector<GameItemReward>& UnlockPrices() {
    return MetaGameGlobalConfig::Instance()->CompanionActionSessionUnlockCosts;
}

bool CanPay(const GameItemReward& price) {
    const Shared<InventoryItem> held = PlayerProfile::Client().FindInventoryItem(price.ItemConfig.Get());
    // An item that the profile does not hold at all counts as not payable, even at a price of
    // zero.
    return held && held->Amount() >= price.Amount;
}

} // namespace

REFLECT(CompanionButton, type) {}

void CompanionButton::VerifyRuntime() const {
    Super::VerifyRuntime();
    Dbg::Assert(!GlobalConfig::Instance()->CompanionDragAndPlacePreviewVFX.IsNullOrEmpty(),
                "GlobalConfig has no CompanionDragAndPlacePreviewVFX.");
}

void CompanionButton::WhenStarted() {
    Super::WhenStarted();
    if (const Ref<IslandMissionConfig> mission = GameMain::Mission(); mission && mission->DisableCompanion) {
        HideForLevel();
        return;
    }

    SetUpCompanion();
    UpdateState();
    // Called explicitly because `UpdateState` refreshes the display only on a change, and the
    // button may already be in the right state.
    UpdateUI();
    if (!_Companion.IsValid()) {
        HideForLevel();
    }
}

void CompanionButton::WhenDestroyed() {
    _Companion.Clear();
    Super::WhenDestroyed();
}

void CompanionButton::HideForLevel() {
    GetSceneObject().SetActive(false);
    GetSceneObject().SetTag(std::string(EngineTags::StateSystemIgnore));
}

void CompanionButton::SetUpCompanion() {
    if (!UsesTutorialCompanion()) {
        _Companion = CompanionHeroData::From(PlayerProfile::Client().SelectedCompanion());
    } else if (const auto config = GlobalTutorialConfig::Instance()->CompanionConfig.Load<PlayerHeroConfig>()) {
        // Only the hero's config is filled in here; a lent companion has no profile data, so no
        // owner's name is requested for it below.
        _Companion.HeroConfig = GameItemsLibrary::Instance().GetItem(config->HeroItemId());
    }
    if (!_Companion.IsValid()) {
        return;
    }

    if (!UsesTutorialCompanion()) {
        RequestPlayerName();
    }
    // A companion still on cooldown from earlier counts as placed. As no hero has been spawned
    // yet, the button then opens in the purchase or invalid state, not in the cooldown state.
    _WasCompanionPlaced = _Companion.Data.IsOnCooldown();
    Hero::PrepareCompanion(_Companion.HeroConfigId());
}

void CompanionButton::MakeSkillIfNeeded() {
    // Tried in every frame, since the player's hero may not exist yet when the button starts. Once
    // the skill is there, nothing more happens.
    if (const Ref<Hero> hero = Hero::Player(); hero && !_Skill) {
        _Skill = hero->AddOrReplaceSkill(GlobalConfig::Instance()->ThrowCompanionSkill);
        if (_Skill) {
            _Skill->Config->Preload();
        }
    }
}

void CompanionButton::RequestPlayerName() {
    // The placeholder is set before the request; set afterwards, it could overwrite a name that
    // the callback delivers at once.
    _Companion.OwnerPlayerName = Localize(GlobalLocalizationConfigs::Instance()->UnknownPlayer);
    const ResultCallback<std::string> onName{this,
                                             [this](const std::string& name) { _Companion.OwnerPlayerName = name; }};
    // A busy profile leaves the flag set, and `WhenUpdated` asks again in the next frame.
    _NeedRequestPlayerName = PlayerProfile::Client().RequestPlayerNameById(_Companion.OwnerPlayerId, onName).Busy;
    // Without an owner's id there is no player to ask about, so a made-up name that depends on the
    // hero is shown.
    if (!_NeedRequestPlayerName && _Companion.OwnerPlayerId.empty()) {
        _Companion.OwnerPlayerName = Localize(HeroesCollection::GetFakePlayerName(_Companion.HeroConfig));
    }
}

void CompanionButton::WhenUpdated() {
    Super::WhenUpdated();
    UpdateState();
    if (State() == CooldownState) {
        ShowTimeUsed();
    }
    if (_NeedRequestPlayerName) {
        RequestPlayerName();
    }
    MakeSkillIfNeeded();
    UpdateThrow();
}

// Checked in order: a companion not yet placed is ready, one that is still within its time is on
// cooldown, and after that only the price decides. A tutorial sells nothing, so there the button
// ends as invalid.
CompanionButton::CompanionButtonState CompanionButton::DetermineState() const {
    if (!_WasCompanionPlaced) {
        return NormalState;
    }
    if (_Companion.HeroActor && _Companion.HeroActor->Age() < Hero::TotalCompanionAge()) {
        return CooldownState;
    }
    const bool isOnSale = !UnlockPrices().empty() && !Tutorial::IsTutorialActive();
    // The price is looked up by the number of unlocks so far, and only after the list is known not
    // to be empty.
    return isOnSale && CanPay(PriceAt(UnlockPrices(), _Companion.UnlockedAmount)) ? PurchaseState : Invalid;
}

void CompanionButton::UpdateState() {
    if (const CompanionButtonState state = DetermineState(); state != State()) {
        // The state's value is used directly as the layout's, so the two enums must keep matching
        // values.
        SetLayout(static_cast<UIButtonStyle::ELayout>(state));
        UpdateUI();
    }
}

void CompanionButton::UpdateUI() {
    if (State() == Invalid || State() == PurchaseState) {
        HideCancelButton();
        SetInteractable(true);
        // The companion's time is over. Dropping the reference also stops `ShowTimeUsed` from
        // filling the image for it.
        _Companion.HeroActor = nullptr;
        ShowPrices(UnlockPrices(), _Companion.UnlockedAmount);
    } else if (State() == CooldownState) {
        ShowTimeUsed();
    }
    SetIcon(_Companion.GetIcon());
    HidePaidPrice();
}

void CompanionButton::ShowTimeUsed() {
    // A server answer can arrive between the companion's end and the next change of state.
    if (_Companion.HeroActor) {
        // The share of the time used up: a companion a quarter of the way through gives 0.25.
        SetImageFilling(_Companion.HeroActor->Age() / Hero::TotalCompanionAge());
    }
}

bool CompanionButton::CanBeginPlace() const {
    const Ref<Hero> hero = Hero::Player();
    // Before the player's hero exists, the companion and the state alone decide.
    return _Companion.IsValid() && (!hero || hero->CanUseCompanion()) &&
           (State() == NormalState || State() == PurchaseState);
}

void CompanionButton::OnBeginPlacing(DragAndPlaceArgs& args) {
    if (State() == PurchaseState) {
        // Paid when the drag begins, not at the drop. The cleared flag makes the button ready
        // again, and it stays so until `OnPlace` sets the flag.
        PurchaseUnlockCompanion();
    }

    const Ref<GlobalConfig> config = GlobalConfig::Instance();
    args = {.Title = Localize(GlobalLocalizationConfigs::Instance()->CompanionDragText),
            .DontSnapToCell = true,
            .VerticalOffsetCentimeters = config->FingerOffsetCentimeters,
            .ValidVFX = config->CompanionDragAndPlacePreviewVFX,
            .InvalidVFX = config->DragAndPlaceInvalidVFX};
    OnBeginPlacingVisualCurve(ThrowCurviness);
}

void CompanionButton::PurchaseUnlockCompanion() {
    if (!UsesTutorialCompanion()) {
        // Sent before the counter is raised, so the server gets the number of earlier unlocks: 0
        // for the first one, while the tracker gets 1.
        RequestUnlock();
    }
    GameDataTracker::Add("companionUnlockedAmount", ++_Companion.UnlockedAmount);
    _WasCompanionPlaced = false;
    Hero::PrepareCompanion(_Companion.HeroConfigId());
    UpdateUI();
    PlayPayment();
}

void CompanionButton::RequestUnlock() {
    const std::string id = _Companion.CompanionId();
    // The answer may come after the button is gone, so the handler checks its reference and holds
    // its own copy of the id; the signal is fired in either case.
    const auto onError = [button = Ref(this), id](const Shared<ErrorResponse>&) {
        if (button) {
            button->UpdateUI();
        }
        Signal<>::Fire(CompanioUnlockErrorSignal{id});
    };
    PlayerProfile::Client().RequestUnlockCompanionDuringActionSession(id, _Companion.UnlockedAmount,
                                                                      {this, &Self::UpdateUI}, onError);
}

void CompanionButton::OnPlace() {
    if (const Ref<Hero> hero = Hero::Player()) {
        hero->OnThrow();
    }
    // The throw itself depends on the skill, but the companion is spawned even without one.
    if (_Skill) {
        _Skill->Execute(SkillExecuteArgs(PlacePos(), WaivedForThrow));
    }
    // Set whether or not the spawn succeeds. With no hero spawned, the next update finds no
    // cooldown and goes on to purchase or invalid.
    _WasCompanionPlaced = true;
    if (const auto object = Hero::SpawnCompanion(_Companion.HeroConfigId(), PlacePos(), _Companion.OwnerPlayerName)) {
        _Companion.HeroActor = object->GetComponent<Hero>();
    }
    DeactivateVisualCurve();

    if (!UsesTutorialCompanion()) {
        // As with the unlock, the count sent is the one before this use, because it is raised only
        // below.
        PlayerProfile::Client().RequestUseCompanion(_Companion.CompanionId(), _Companion.UsedAmount);
    }
    TutorialUseCompanion::HasUsedCompanion = true;
    GameDataTracker::Add("companionUsed", true);
    GameDataTracker::Add("companionUsedAmount", ++_Companion.UsedAmount);
}

} // namespace Vantreel
