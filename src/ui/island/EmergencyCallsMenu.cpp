/*
 * Builds the list of pending emergency calls from the player profile and keeps it current. Refresh
 * is the centre: opening the menu, a profile change, a busy change, an expired countdown in a row
 * and the answer to its own request all lead to it. It turns calls into rows, adds a cooldown row
 * while the next call is not due, and requests due calls once per opening.
 */
#include "ui/island/EmergencyCallsMenu.h"

#include "engine/rendering/Sprite.h"
#include "engine/ui/controls/ScrollView.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "game/level/LevelMetaDataLibrary.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "network/session/SessionSignals.h"
#include "ui/island/EmergencyCallListElement.h"
#include "ui/menus/UIList.h"

namespace Vantreel {

REFLECT(EmergencyCallsMenu, type) {
    type.FIELD(EmergencyCallsList).FIELD(Scroll);
}

namespace {

/// The row of a call, or none when the configurations lack its island or mission.
std::optional<EmergencyCallListElement::Model> RowOf(const PlayerState::EmergencyCall& call) {
    const Ref<IslandConfig> island = ContentManager::Load<IslandConfig>(ContentManager::ToPath(call.IslandConfigId));
    // A missing island also leaves the mission null, so the one test below covers both.
    const Ref<IslandMissionConfig> mission = island ? island->FindMissionConfig(call.MissionConfigId) : nullptr;
    if (!mission) {
        Dbg::Error("Emergency call {0} names an island {1} or mission {2} that the configurations lack", call.Id,
                   call.IslandConfigId, call.MissionConfigId);
        return std::nullopt;
    }
    // Level metadata is optional: without it the row appears with no icon and an empty camp name.
    Ref<Sprite> icon;
    std::string campName;
    if (const Shared<LevelMetaDataLibrary::LevelsMetaData> level =
            LevelMetaDataLibrary::Instance()->GetMetaDataForScene(mission->Scene)) {
        icon = level->Sprite.Load<Sprite>();
        campName = level->LoadingScreenConfig ? Localize(level->LoadingScreenConfig->LevelName) : "";
    }
    const PlayerProfile& profile = PlayerProfile::Client();
    EmergencyCallType type = EmergencyCallType::PlayerCamp;
    // The own id is compared before the friends list, and whoever matches neither stays a
    // PlayerCamp.
    if (call.PlayerId == profile.Id()) {
        type = EmergencyCallType::YourCamp;
    } else if (std::ranges::find(profile.Friends(), call.PlayerId) != profile.Friends().end()) {
        type = EmergencyCallType::FriendCamp;
    }
    return EmergencyCallListElement::Model(call.Id, icon, campName, type, call.PlayerId, call.PlayerName, island,
                                           mission, RewardListElement::ConvertToModel(call.Rewards));
}

} // namespace

void EmergencyCallsMenu::OnShowing() {
    Super::OnShowing();
    // Must come before Refresh, which would otherwise see the flag of the last opening and not
    // request the due calls.
    _CheckEmergencyCallsCalled = false;
    Refresh();
    if (Scroll) {
        Scroll->SetNormalizedPosition(Vector2());
    }
}

void EmergencyCallsMenu::OnShown() {
    Super::OnShown();
    Signal<RequestBusyChangedSignal>::Event += {this, &EmergencyCallsMenu::OnBusyChanged};
}

void EmergencyCallsMenu::OnHiding() {
    Super::OnHiding();
    Signal<RequestBusyChangedSignal>::Event -= {this, &EmergencyCallsMenu::OnBusyChanged};
}

void EmergencyCallsMenu::WhenDestroyed() {
    Super::WhenDestroyed();
    // Covers a menu that is destroyed without having been hidden.
    Signal<RequestBusyChangedSignal>::Event -= {this, &EmergencyCallsMenu::OnBusyChanged};
}

void EmergencyCallsMenu::OnPlayerStateChangedEvent(const PlayerStateChangedEvent&) {
    Refresh();
}

void EmergencyCallsMenu::OnBusyChanged(const RequestBusyChangedSignal&) {
    if (ShowingOrShown()) {
        Refresh();
    }
}

void EmergencyCallsMenu::Refresh() {
    PlayerProfile& profile = PlayerProfile::Client();
    std::vector<EmergencyCallListElement::Model> rows;
    for (const PlayerState::EmergencyCall& call : profile.EmergencyCalls()) {
        // A call that the configurations cannot show is left out rather than breaking the list.
        if (std::optional<EmergencyCallListElement::Model> row = RowOf(call)) {
            rows.push_back(std::move(*row));
        }
    }
    // Counts the profile's calls and not the rows, so a call left out above still takes up a
    // place.
    const auto count = static_cast<float>(profile.EmergencyCalls().size());
    const DateTime next = profile.NextEmergencyCallDate();
    const bool due = Session::ServerTime() > next;
    // With 2 calls, a maximum of 3 and the next one in five minutes, the list has two call rows
    // and one cooldown row.
    if (!due && count < IslandConfig::ECMaxCount()) {
        rows.emplace_back(next);
    }
    if (EmergencyCallsList) {
        EmergencyCallsList->Show(rows);
    }
    if (count < IslandConfig::ECMaxCount() && due && !_CheckEmergencyCallsCalled) {
        // Set before the request because its callback is this method: if the calls are still due
        // then, a second request would follow, and so on.
        _CheckEmergencyCallsCalled = true;
        profile.RequestCurrentProfileWithEmergencyCalls({this, &EmergencyCallsMenu::Refresh});
    }
}

} // namespace Vantreel
