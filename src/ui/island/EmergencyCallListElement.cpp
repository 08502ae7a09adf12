/*
 * Fills one row of the emergency calls list and carries out its buttons. SetModel splits on the
 * type: a cooldown row shows a countdown and the gem price of an instant call, while the other
 * types show the camp, rewards and a description. The countdown and the description share the
 * Description labels, so UpdateTimeText leaves rows of other types alone. When the countdown runs
 * out, the row asks the menu to refresh. A click turns the model into level parameters and loads
 * the fight after the camera move.
 */
#include "ui/island/EmergencyCallListElement.h"

#include "app/ApplicationMain.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/session/GameMainParameters.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "ui/island/EmergencyCallsMenu.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIList.h"
#include "ui/shop/store/ShopUi.h"

namespace Vantreel {

REFLECT(EmergencyCallListElement, type) {
    type.FIELD(YourCampDescAsset).FIELD(FriendCampDescAsset).FIELD(PlayerCampDescAsset).FIELD(LevelIcon);
    type.FIELD(CampName).FIELD(StartCallButton).FIELD(DeclineCallButton).FIELD(InstantButton).FIELD(Description);
    type.FIELD(RewardsList).FIELD(AvailableState);
    type.HANDLER(OnClick).HANDLER(OnDecline).HANDLER(OnInstant);
}

EmergencyCallModel::EmergencyCallModel(std::string id, Ref<Engine::Sprite> img, std::string campName,
                                       EmergencyCallType type, std::string playerId, std::string playerName,
                                       Ref<Vantreel::IslandConfig> island, Ref<IslandMissionConfig> missionConfig,
                                       std::vector<RewardListModel> rewards)
    : Id(std::move(id)),
      LevelIcon(img),
      CampLevelName(std::move(campName)),
      Type(type),
      PlayerId(std::move(playerId)),
      PlayerName(std::move(playerName)),
      IslandConfig(island),
      MissionConfig(missionConfig),
      Rewards(std::move(rewards)) {}

// The id and mission stay empty here, which is what keeps the pending checks and OnClick from
// acting on a cooldown row.
EmergencyCallModel::EmergencyCallModel(DateTime nextCallDate)
    : Type(EmergencyCallType::Cooldown), NextCall(nextCallDate) {}

void EmergencyCallListElement::WhenCreated() {
    Super::WhenCreated();
    // The wrapper must exist before SetModel calls SetState on it.
    _AvailableState = ActivityState<Availablility>(AvailableState);
}

bool EmergencyCallListElement::StartCallRequestPending() const {
    // An empty id short-circuits the check, so a cooldown row never asks the profile about a call
    // that does not exist.
    return !_Model.Id.empty() && PlayerProfile::Client().CheckIfCanStartEmergencyCall(_Model.Id).Busy;
}

bool EmergencyCallListElement::DeclineCallRequestPending() const {
    return !_Model.Id.empty() && PlayerProfile::Client().CheckIfCanCancelEmergencyCall(_Model.Id).Busy;
}

bool EmergencyCallListElement::InstantRequestPending() {
    // This check takes the gem cost and no call id, which is why it can be static and needs no
    // guard for an empty id.
    return PlayerProfile::Client().CheckIfCanSpawnEmergencyCallInstant(IslandConfig::ECInstantCost()).Busy;
}

void EmergencyCallListElement::SetModel(const Model& item) {
    _Model = item;
    // Forgets the seconds of the previous model. Without this, a new countdown with the same
    // number of seconds would leave the old description in the labels.
    _LastTotalSeconds = -1;
    if (StartCallButton) {
        StartCallButton->SetIsBusy(StartCallRequestPending());
    }
    if (DeclineCallButton) {
        DeclineCallButton->SetIsBusy(DeclineCallRequestPending());
    }
    if (InstantButton) {
        // The busy flags are set before the split by type, because the cooldown branch returns
        // early.
        InstantButton->SetIsBusy(InstantRequestPending());
    }
    if (_Model.Type == CallType::Cooldown) {
        _AvailableState.SetState(Availablility::Cooldown);
        if (InstantButton) {
            const PlayerProfile& profile = PlayerProfile::Client();
            const Shared<InventoryItem> gems =
                profile.FindInventoryItem(Ref<BaseGameItemConfig>(MetaGameGlobalConfig::Instance()->Currencies.Gems));
            InstantButton->SetListData(
                std::vector<PurchaseCost::SpendableCost>{{.Item = gems, .Amount = IslandConfig::ECInstantCost()}});
        }
        // Writes the countdown at once instead of leaving the labels as they were until the next
        // update.
        UpdateTimeText();
        return;
    }
    _AvailableState.SetState(Availablility::Available);
    if (LevelIcon) {
        LevelIcon->SetSprite(_Model.LevelIcon);
    }
    if (CampName) {
        CampName->SetDefaultLocaWithArgs({_Model.CampLevelName});
    }
    if (RewardsList) {
        RewardsList->Show(_Model.Rewards);
    }
    // PlayerCamp takes the last branch. Cooldown cannot get here, since it has returned above.
    const Ref<LocalizeTextAsset> description = _Model.Type == CallType::YourCamp     ? YourCampDescAsset
                                               : _Model.Type == CallType::FriendCamp ? FriendCampDescAsset
                                                                                     : PlayerCampDescAsset;
    // A row without an island still gets its text, with an empty island name as the second
    // argument.
    const std::string islandName = _Model.IslandConfig ? Localize(_Model.IslandConfig->IslandName) : "";
    for (const Ref<LocalizeTextAssigner>& text : Description) {
        if (text) {
            text->SetLocaWithArgs(description, {_Model.PlayerName, islandName});
        }
    }
}

void EmergencyCallListElement::WhenUpdated() {
    Super::WhenUpdated();
    UpdateTimeText();
}

void EmergencyCallListElement::UpdateTimeText() {
    if (_Model.Type != CallType::Cooldown) {
        return;
    }
    const TimeSpan remaining = _Model.NextCall - Session::ServerTime();
    const int seconds = Math::TruncateToInt(remaining.TotalSeconds());
    // Updates come far more often than the seconds change, so the text is formatted and assigned
    // only when the whole number differs.
    if (seconds == _LastTotalSeconds) {
        return;
    }
    _LastTotalSeconds = seconds;
    const std::string text = UIGameUtils::ToStringDynamicDHHMMSS_Localized(remaining, nullptr, true);
    for (const Ref<LocalizeTextAssigner>& label : Description) {
        if (label) {
            label->SetText(text);
        }
    }
    // A negative value means that the server time has passed NextCall. Refresh then finds the
    // calls due, drops this row and may request new ones.
    if (seconds < 0) {
        if (const Ref<EmergencyCallsMenu> menu = EmergencyCallsMenu::Instance()) {
            menu->Refresh();
        }
    }
}

GameMainParameters EmergencyCallListElement::GetGameMainParameters() const {
    GameMainParameters parameters(_Model.MissionConfig, {}, ELevelMode::FightHorde);
    parameters.EmergencyCallId = _Model.Id;
    // A fresh seed is drawn per call of this method, so two sets of parameters for the same
    // emergency call will usually differ in it.
    parameters.HordeSeed =
        GlobalRandom::Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    parameters.IslandHordeId.clear();
    parameters.CampPlayerId = _Model.PlayerId;
    parameters.CampPlayerName = _Model.PlayerName;
    parameters.MutationType = EMutationType::Zombie_Horde;
    // Replaces the FightHorde mode given to the constructor. Only a YourCamp call gets the mode
    // for the player's own camp; friends and other players share the second one.
    parameters.LevelMode =
        _Model.Type == CallType::YourCamp ? ELevelMode::EmergencyCallYourCamp : ELevelMode::EmergencyCallOtherCamp;
    return parameters;
}

void EmergencyCallListElement::OnClick() {
    // Cooldown rows have no mission, so a click on them stops before the menu is closed.
    if (!_Model.MissionConfig) {
        return;
    }
    EmergencyCallsMenu::CloseMenu();
    // The record of an earlier fight would otherwise take this call's result, as a camp visit's start clears it too.
    MetaGameMain::ClearSessionData();
    // The lambda below owns this shared copy, so the level load does not read the row's model,
    // which SetModel may have replaced by then.
    const auto parameters = MakeShared<GameMainParameters>(GetGameMainParameters());
    const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance();
    if (!archipelago) {
        return;
    }
    // Loading starts only from the callback given to the camera move, so without an
    // ArchipelagoView no level is loaded.
    archipelago->MoveCameraToEmergencyCallOnIsland(
        _Model.IslandConfig, _Model.PlayerId,
        {this, [parameters] { ApplicationMain::LoadActionGame(parameters, true); }});
}

void EmergencyCallListElement::OnDecline() {
    PlayerProfile::Client().CancelEmergencyCall(_Model.Id);
}

void EmergencyCallListElement::OnInstant() {
    PlayerProfile& profile = PlayerProfile::Client();
    const EmergencyCallResult check = profile.CheckIfCanSpawnEmergencyCallInstant(IslandConfig::ECInstantCost());
    // Only a lack of gems leads to the shop. Other refusals, such as a request that is still
    // running, end without any effect here.
    if (check.Result == EmergencyCallError::NotAffordable) {
        ShopUi::Show(ShopUiModel(ShopCategory::IapProducts));
    } else if (check.IsAllowed()) {
        profile.SpawnEmergencyCallInstant();
    }
}

} // namespace Vantreel
