/*
 * Compares the player's elite and boss losses with counts kept in the server savegame and opens
 * the pop-up at each multiple of a configured interval. Losses on the tutorial island move an
 * offset instead, both in ShowIfNeeded and, while an instance created on that island lives, on
 * island changes. The box writes the flag that ShowIfNeeded tests first, and closing reports it to
 * telemetry and saves it.
 */
#include "ui/system/popups/GameplayHintPopUp.h"

#include "app/config/GlobalTutorialConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "framework/signals/Signal.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandState.h"
#include "metagame/profile/PlayerProfile.h"
#include "platform/telemetry/SplunkConnector.h"

namespace Vantreel {

REFLECT(GameplayHintPopUp, type) {
    type.HANDLER(OnCheckboxChanged).HANDLER(OnCloseClick);
}

namespace {

bool IsOnTutorialIsland() {
    return GlobalTutorialConfig::Instance()->IsPlayerOnTutorialIsland();
}

} // namespace

int GameplayHintPopUp::ProgressionLosses() {
    const PlayerState& state = PlayerProfile::Client().ClientState;
    return state.GetCounterValue(CounterHolder::CounterType::HORDE_ELITE_LOSSES) +
           state.GetCounterValue(CounterHolder::CounterType::HORDE_BOSS_LOSSES);
}

bool GameplayHintPopUp::ShowIfNeeded() {
    if (!ServerSavegame::GetBool(_ShouldBeShown, true)) {
        return false;
    }
    const int interval = MetaGameGlobalConfig::Instance()->LossesAgainstProgressionHordes;
    // An interval below 1 turns the hint off and also keeps the modulo below from dividing by
    // zero.
    if (interval < 1 || !Island::Client().IsValid()) {
        return false;
    }
    const int losses = ProgressionLosses();
    if (IsOnTutorialIsland()) {
        ServerSavegame::SetInt(_CounterOffsetOfTutorial, losses);
        ServerSavegame::Save();
        return false;
    }
    const int counted = losses - ServerSavegame::GetInt(_CounterOffsetOfTutorial, 0);
    // A count is not judged twice in a row. With nothing stored, a count of 0 also ends here,
    // although 0 is a multiple of the interval.
    if (counted == ServerSavegame::GetInt(_LastKnownLossesAgainstProgressionHordes, 0)) {
        return false;
    }
    // Stored before the modulo test, so a count that shows nothing is used up too. With interval
    // 3, offset 4 and 10 losses, counted is 6 and the pop-up shows; at 11 losses it is 7 and does
    // not.
    ServerSavegame::SetInt(_LastKnownLossesAgainstProgressionHordes, counted);
    ServerSavegame::Save();
    if (counted % interval != 0) {
        return false;
    }
    Show();
    return true;
}

void GameplayHintPopUp::WhenCreated() {
    Super::WhenCreated();
    if (IsOnTutorialIsland()) {
        Signal<IslandStateChangedSignal>::Event += {this, &GameplayHintPopUp::OnIslandChanged};
    }
}

void GameplayHintPopUp::WhenDestroyed() {
    Signal<IslandStateChangedSignal>::Event -= {this, &GameplayHintPopUp::OnIslandChanged};
    Super::WhenDestroyed();
}

void GameplayHintPopUp::OnIslandChanged(const IslandStateChangedSignal&) {
    const int losses = ProgressionLosses();
    if (IsOnTutorialIsland()) {
        ServerSavegame::SetInt(_CounterOffsetOfTutorial, losses);
        ServerSavegame::Save();
    }
}

void GameplayHintPopUp::OnShowing() {
    Super::OnShowing();
    SendTelemetry(_ShownActionName);
}

void GameplayHintPopUp::OnCheckboxChanged(bool isChecked) {
    // Not saved here; Close does that.
    ServerSavegame::SetBool(_ShouldBeShown, !isChecked);
}

void GameplayHintPopUp::Close() {
    Super::Close();
    SendTelemetry(_CloseDialogActionName);
    ServerSavegame::Save();
}

void GameplayHintPopUp::SendTelemetry(std::string_view action) {
    SplunkConnector::SendData(Json::Object({{"eventName", "GameplayHintPopUp"},
                                            {"userAction", std::string(action)},
                                            {"skip", !ServerSavegame::GetBool(_ShouldBeShown, true)}}));
}

} // namespace Vantreel
