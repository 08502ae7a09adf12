/*
 * Marks an island's camp spots with ships and signs, and runs its firework sequence. Each ship or
 * sign is a scene object named after its location id under one of two containers, and that name is
 * the key by which later calls find it again. VisualizeCampsWithIsland decides what each spot
 * shows and leaves the work to AddOrRemoveShip and AddOrRemovePlayerSign, which
 * RemoveCampVisualization also uses to clear the spots. Whether the signs can be seen is settled
 * separately, by switching their whole container in UpdatePlayerSignActivity.
 */
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalSoundConfig.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/NestedPrefab.h"
#include "framework/core/Dbg.h"
#include "framework/effects/EffectManager.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandObjects.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/hud/ColliderButton.h"
#include "ui/island/IslandHud.h"
#include "ui/island/IslandInfo.h"
#include "ui/island/IslandMessages.h"
#include "ui/island/NewCampLevelScreen.h"
#include "ui/island/PlayerCampLineUI.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandPlayerCampView.h"
#include "ui/map/IslandVisual.h"

namespace Vantreel {

namespace {

/// The layer of the ships' tap areas.
constexpr int ShipButtonLayer = 14;
constexpr int FireworksCount = 20;
// With 20 shots this spacing stretches the effects over about five seconds.
constexpr float FireworksIntervalSeconds = 0.25f;
/// A fake sign beside a location that is no camp spot stands this far off it.
const Vector3 FakeSignOffset{-4, 0, 4};

bool IsCampSpot(const IslandLocationConfig& location) {
    return location.Type == IslandLocationConfig::ELocationType::PlayerCamp;
}

} // namespace

// Looks at direct children only and returns the first match. The container is dereferenced
// unchecked, so it must not be null.
Ref<Transform> IslandVisual::FindChild(const Ref<Transform>& container, std::string_view name) const {
    for (const Ref<Transform>& child : container->Children()) {
        if (child->GetSceneObject().Name() == name) {
            return child;
        }
    }
    return nullptr;
}

// Walks the spots in config order and gives each the first claim that fits. With spots A, B and C,
// a listed camp on B, an unlisted own camp and one reservation, A gets the own ship and sign, B
// the listed camp's, and C a reservation sign without a ship.
void IslandVisual::VisualizeCampsWithIsland(const std::vector<Shared<IslandPlayerCamp>>* islandCamps,
                                            bool visualizeYourCamp, bool addInviteButton,
                                            OrderedMap<std::string, DateTime>* reservations) {
    if (!_IslandConfig) {
        return;
    }
    static const std::vector<Shared<IslandPlayerCamp>> noCamps;
    const std::vector<Shared<IslandPlayerCamp>>& camps = islandCamps ? *islandCamps : noCamps;
    const bool inviteAllowed = GlobalFeatureToggleConfig::Instance()->UseFriends && addInviteButton;
    const std::string ownId = PlayerProfile::Client().PlayerProfileId();
    // Starts out true when the own camp is unwanted or already listed, so that the loop cannot
    // give the player a second spot.
    bool ownCampHandled = !visualizeYourCamp || std::ranges::any_of(camps, [&](const Shared<IslandPlayerCamp>& camp) {
        return camp && camp->PlayerId == ownId;
    });

    // The own id is dropped from the caller's map even when the own camp is not shown. The rest is
    // copied in map order, which is the order in which reservations receive spots.
    std::vector<std::pair<std::string, DateTime>> openReservations;
    if (reservations) {
        reservations->erase(ownId);
        for (const auto& [playerId, until] : *reservations) {
            openReservations.emplace_back(playerId, until);
        }
    }
    auto nextReservation = openReservations.begin();

    for (const Shared<IslandLocationConfig>& location : _IslandConfig->Locations) {
        if (!location || !IsCampSpot(*location)) {
            continue;
        }
        const std::string& id = location->LocationId;
        // If two camps name the same location, the first in the list wins. Null entries are
        // skipped.
        const auto camp =
            std::ranges::find_if(camps, [&](const Shared<IslandPlayerCamp>& c) { return c && c->LocationId == id; });
        if (camp != camps.end()) {
            AddOrRemoveShip(true, id, nullptr);
            AddOrRemovePlayerSign(true, id, (*camp)->PlayerId, nullptr);
        } else if (!ownCampHandled) {
            AddOrRemoveShip(true, id, nullptr);
            AddOrRemovePlayerSign(true, id, ownId, nullptr);
            // Later free spots now fall through to the reservations and invitations.
            ownCampHandled = true;
        } else if (nextReservation != openReservations.end()) {
            AddOrRemoveShip(false, id, nullptr);
            AddOrRemovePlayerSign(true, id, nextReservation->first, nullptr, nextReservation->second);
            ++nextReservation;
        } else {
            // The ship of a former camp must go here too, because ships outlive a call. The sign
            // gets an empty player id, and when invitations are not allowed the same call just
            // removes the old sign.
            AddOrRemoveShip(false, id, nullptr);
            AddOrRemovePlayerSign(inviteAllowed, id, {}, nullptr);
        }
    }
}

// The flag keeps the signs visible in UpdatePlayerSignActivity even while an object is selected.
// Only the listed camps are marked; every other camp spot is cleared, as neither the own camp,
// invitations nor reservations are passed on.
void IslandVisual::VisualizeEmergencyCall(const std::vector<Shared<IslandPlayerCamp>>& camps) {
    _EmergencyCall = true;
    UpdateUI();
    VisualizeCampsWithIsland(&camps, false, false, nullptr);
}

void IslandVisual::RemoveCampVisualization() {
    if (_IslandConfig) {
        for (const Shared<IslandLocationConfig>& location : _IslandConfig->Locations) {
            if (location && IsCampSpot(*location)) {
                AddOrRemoveShip(false, location->LocationId, nullptr);
                AddOrRemovePlayerSign(false, location->LocationId, {}, nullptr);
            }
        }
    }
    // An island that is not on the map only loses its ships and signs; the shown one is also
    // marked for a redraw.
    if (Current() == this) {
        _Dirty = true;
        FinalPhaseLogic_ShouldUpdate();
    }
}

// Reuses the ship of the location if there is one, moving it and refreshing its prefab, whereas
// signs are rebuilt each time. Returns null after a removal and for an unknown location; in the
// latter case an existing ship stays as it is.
Ref<Transform> IslandVisual::AddOrRemoveShip(bool add, const std::string& locationId,
                                             Ref<IslandObjectView> linkedObjectView) {
    const Ref<Transform> ships = Container(_PlayerCampShips, "PlayerCampShips");
    Ref<Transform> ship = FindChild(ships, locationId);
    if (!add) {
        if (ship) {
            // Gone for the lookups of this frame too, though the object goes only at its end.
            ship->GetSceneObject().SetName({});
            Destroy(ship->GetSceneObject());
        }
        return nullptr;
    }
    const Shared<IslandLocationConfig> location = _IslandConfig ? _IslandConfig->FindLocation(locationId) : nullptr;
    if (!location) {
        return nullptr;
    }
    if (!ship) {
        ship = &SceneObject::Create(locationId, ships)->GetTransform();
    }
    const Vector3 position = _IslandConfig->ToAbsolutePosition(location->ShipPosition);
    Vector3 towardsCamp = _IslandConfig->ToAbsolutePosition(location->RelativePosition) - position;
    // Without the height the ship turns about the vertical axis only. A ship at (10, 0, 0) and a
    // camp at (10, 5, 20) give (0, 5, 20), flattened to (0, 0, 20), so the bow does not tilt
    // upwards.
    towardsCamp.y = 0;
    ship->SetPositionAndRotation(position, Quaternion::LookRotation(towardsCamp));

    // A reused ship already carries the component from its first call.
    Ref<NestedPrefab> nested = ship->GetSceneObject().GetComponent<NestedPrefab>();
    if (!nested) {
        nested = ship->GetSceneObject().AddComponent<NestedPrefab>();
    }
    if (const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance()) {
        nested->Prefab = visuals->IslandShipPrefab;
        nested->RefreshNestedPrefabInstance();
    }
    // Without a linked view, as in VisualizeCampsWithIsland, the button gets no action here.
    if (nested->Instance && linkedObjectView) {
        if (const auto button = nested->Instance->GetComponentInChildren<ColliderButton>(EInactive::Include)) {
            button->GetSceneObject().SetLayer(ShipButtonLayer);
            // The action runs long after this call has returned, so it captures its own references
            // to the island and the view by value.
            const Ref<IslandVisual> self = this;
            button->ButtonAction = {this, [self, linkedObjectView] { self->SetSelectedObject(linkedObjectView); }};
        }
    }
    return ship;
}

// Removes the old sign before anything else, so an unknown location ends with no sign at all.
// Returns the new sign, or null when none was made.
Ref<Transform> IslandVisual::AddOrRemovePlayerSign(bool add, const std::string& locationId, const std::string& playerID,
                                                   Ref<IslandPlayerCampView> linkedObjectView,
                                                   std::optional<DateTime> reservation,
                                                   bool editor_setupPlayerSignIslandView) {
    const Ref<Transform> signs = Container(_PlayerSigns, "PlayerSigns");
    if (const Ref<Transform> old = FindChild(signs, locationId)) {
        // A sign is always made anew, and the old one must not be found again before the frame ends.
        old->GetSceneObject().SetName({});
        Destroy(old->GetSceneObject());
    }
    if (!add) {
        return nullptr;
    }
    const Shared<IslandLocationConfig> location = _IslandConfig ? _IslandConfig->FindLocation(locationId) : nullptr;
    if (!location) {
        return nullptr;
    }
    const Ref<Transform> sign = &SceneObject::Create(locationId, signs)->GetTransform();
    sign->SetPosition(_IslandConfig->ToAbsolutePosition(location->ShipPosition));
    const Ref<NestedPrefab> nested = sign->GetSceneObject().AddComponent<NestedPrefab>();
    if (const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance()) {
        nested->Prefab = visuals->IslandPlayerSignLinePrefab;
        nested->RefreshNestedPrefabInstance();
    }
    const auto line =
        nested->Instance ? nested->Instance->GetComponentInChildren<PlayerCampLineUI>(EInactive::Include) : nullptr;
    if (line) {
        // A sign tied to a camp view takes its content from that view, and playerID and
        // reservation go unused. The editor flag picks the same path even with a null view.
        if (linkedObjectView || editor_setupPlayerSignIslandView) {
            line->InitWithCamp(_IslandConfig, *location, linkedObjectView);
        } else {
            line->InitForIslandInfo(_IslandConfig, playerID, *location, reservation, {});
        }
    }
    return sign;
}

// Shares container and naming with the real signs, so a location holds one or the other: each kind
// replaces the other there.
Ref<Transform> IslandVisual::AddOrRemoveFakePlayerSign(bool add, const std::string& locationId,
                                                       const std::string& playerName) {
    const Ref<Transform> signs = Container(_PlayerSigns, "PlayerSigns");
    if (const Ref<Transform> old = FindChild(signs, locationId)) {
        old->GetSceneObject().SetName({});
        Destroy(old->GetSceneObject());
    }
    const Shared<IslandLocationConfig> location = _IslandConfig ? _IslandConfig->FindLocation(locationId) : nullptr;
    if (!add || !location) {
        return nullptr;
    }
    const Ref<Transform> sign = &SceneObject::Create(locationId, signs)->GetTransform();
    // The offset is added before the conversion to an absolute position, so it counts in island
    // coordinates: (10, 0, 10) becomes (6, 0, 14) and is then converted.
    sign->SetPosition(IsCampSpot(*location)
                          ? _IslandConfig->ToAbsolutePosition(location->ShipPosition)
                          : _IslandConfig->ToAbsolutePosition(location->RelativePosition + FakeSignOffset));
    const Ref<NestedPrefab> nested = sign->GetSceneObject().AddComponent<NestedPrefab>();
    if (const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance()) {
        nested->Prefab = visuals->IslandPlayerSignLinePrefab;
        nested->RefreshNestedPrefabInstance();
    }
    if (const auto line = nested->Instance
                              ? nested->Instance->GetComponentInChildren<PlayerCampLineUI>(EInactive::Include)
                              : nullptr) {
        // The reverse of a real sign: the player id stays empty and the name is passed directly.
        line->InitForIslandInfo(_IslandConfig, {}, *location, std::nullopt, playerName);
    }
    return sign;
}

// Shows or hides all signs at once through their container. An open island info for this island or
// an emergency call overrides whatever would hide them in the plain view.
void IslandVisual::UpdatePlayerSignActivity() {
    const Ref<Transform> signs = Container(_PlayerSigns, "PlayerSigns");
    const Ref<NewCampLevelScreen> campLevelScreen = NewCampLevelScreen::Instance();
    const Ref<IslandInfo> info = IslandInfo::Instance();
    const bool plainView = Enabled() && !_SelectedObject && !IslandMessages::IsShowing() &&
                           !(campLevelScreen && campLevelScreen->ShowingOrShown());
    const bool visible = plainView || (info && info->IsShowing(this)) || _EmergencyCall;
    // Calls that change nothing leave the scene object untouched.
    if (signs->GetSceneObject().ActiveSelf() != visible) {
        signs->GetSceneObject().SetActive(visible);
    }
}

// Missing settings are all reported first, and then only the steps that depend on them are
// skipped: the progress bar still animates when sounds or effects are absent.
Routine IslandVisual::PlayAwesomeFireworks() {
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    const Ref<GlobalSoundConfig> sounds = GlobalSoundConfig::Instance();
    if (!visuals) {
        Dbg::Error(this, "GlobalIslandVisualConfig.Instance == null!");
    } else if (visuals->Fireworks.empty()) {
        Dbg::Error(this, "GlobalIslandVisualConfig.Instance.Fireworks == null");
    }
    if (!sounds || sounds->FireworkSound.IsNullOrEmpty()) {
        Dbg::Error(this, "GlobalSoundConfig.Instance.FireworkSound == null");
    }
    if (!sounds || sounds->FinishedSound.IsNullOrEmpty()) {
        Dbg::Error(this, "GlobalSoundConfig.Instance.FinishedSound == null");
    }

    if (sounds && !sounds->FinishedSound.IsNullOrEmpty()) {
        SoundManager::Play(sounds->FinishedSound, Vector3());
    }
    if (const Ref<IslandHud> hud = IslandHud::Instance()) {
        hud->StartGameProgressBarAnimation();
    }
    // Puts the firework sound after the finishing sound by waiting for the end of the frame.
    co_yield EndOfFrame;
    if (sounds && !sounds->FireworkSound.IsNullOrEmpty()) {
        SoundManager::Play(sounds->FireworkSound, Vector3());
    }
    // Taken once before the shots, so locations added while they run get no effects.
    const std::vector<Ref<Transform>> locations = _Locations ? _Locations->Children() : std::vector<Ref<Transform>>();
    // Nothing to play, or nowhere to play it: the sequence goes on without effects.
    if (!visuals || visuals->Fireworks.empty() || locations.empty()) {
        co_return;
    }
    for (int shot = 0; shot < FireworksCount; ++shot) {
        // Effect and place are drawn independently for each shot, so both may repeat. Both lists
        // are known to be non-empty here.
        const auto& effect = visuals->Fireworks[static_cast<std::size_t>(
            _RandomFireworks.Next(static_cast<int>(visuals->Fireworks.size())))];
        const Ref<Transform>& at =
            locations[static_cast<std::size_t>(_RandomFireworks.Next(static_cast<int>(locations.size())))];
        // Turns a draw in thousandths into degrees: 250 gives 90.
        const float yaw = 360.0f * static_cast<float>(_RandomFireworks.Next(0, 1001)) / 1000.0f;
        EffectManager::PlayOneShot(effect, at->Position(), Quaternion::Euler(0, yaw, 0));
        co_yield Seconds(FireworksIntervalSeconds);
    }
}

} // namespace Vantreel
