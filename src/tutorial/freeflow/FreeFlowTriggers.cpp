/*
 * Decides when the hints of normal play come up. The checks read the profile, the island, the
 * fight or the hero screen; some also leave a result behind, either the horde of interest or the
 * camera's point of interest. Static switches let other code report a situation, and finishing or
 * destroying the hint resets them. The searches around the hero and the wait for a zombie keep a
 * positive result in the instance, so they stay true after the situation has passed.
 */
#include "tutorial/freeflow/FreeFlowTriggers.h"

#include "engine/scene/SceneObject.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/zombie/Zombie.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/building/Trap.h"
#include "game/building/ship/ShipController.h"
#include "game/building/ship/ShipItem.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GameMain.h"
#include "game/skills/Skill.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandEvents.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/profile/PlayerCampRaidEvent.h"
#include "metagame/profile/PlayerProfile.h"
#include "tutorial/FreeFlowManager.h"
#include "tutorial/steps/camera/TutorialMoveCamera.h"
#include "ui/loadout/HeroScreenMenu.h"

namespace Vantreel {

REFLECT(FreeFlowBesieged, type) {}
REFLECT(FreeFlowBesiegedBoss, type) {}
REFLECT(FreeFlowCampRaided, type) {}
REFLECT(FreeFlowCampRaidedBoss, type) {}
REFLECT(FreeFlowCoopGoal, type) {}
REFLECT(FreeFlowDefendCamp, type) {}
REFLECT(FreeFlowEnterArchipel, type) {}
REFLECT(FreeFlowEnterPlayername, type) {}
REFLECT(FreeFlowFinishIsland, type) {}
REFLECT(FreeFlowForcedOnly, type) {}
REFLECT(FreeFlowLowConsumable, type) {}
REFLECT(FreeFlowNewConsumable, type) {}
REFLECT(FreeFlowNewWeapon, type) {}
REFLECT(FreeFlowOpenHeroSelection, type) {}
REFLECT(FreeFlowUnlockedItems, type) {}

REFLECT(FreeFlowEventLog, type) {
    type.FIELD(GameEventType);
}

REFLECT(FreeFlowIslandDay, type) {
    type.FIELD(_Island).FIELD(_Day);
}

REFLECT(FreeFlowNewIsland, type) {
    type.FIELD(_Island);
}

REFLECT(FreeFlowSidemissionType, type) {
    type.FIELD(_gamemode);
}

REFLECT(FreeFlowTrapDestroyed, type) {
    type.FIELD(_Distance);
}

REFLECT(FreeFlowUsableObject, type) {
    type.FIELD(_Distance);
}

REFLECT(FreeFlowZombieType, type) {
    type.FIELD(_ZombieType);
}

namespace {

using EventType = GameEvent::EventType;

bool IsHeroScreenShown() {
    const Ref<HeroScreenMenu> heroScreen = HeroScreenMenu::Instance();
    return heroScreen && heroScreen->Visibility() == EMenuVisibility::Shown;
}

/// The profile's items that have a config and are unlocked, of one type.
int CountUnlockedItems(EItemType itemType) {
    int count = 0;
    for (const Shared<InventoryItem>& item : PlayerProfile::Client().InventoryItems()) {
        // Counts inventory entries, not their amounts: ten pieces of one consumable add 1.
        if (item && item->Config() && !item->IsLocked() && item->Type() == itemType) {
            ++count;
        }
    }
    return count;
}

/// The horde that stands on the player's camp and whether it is a boss, if any.
Shared<IslandHorde> HordeRaidingPlayer() {
    return Island::Client().FindHordeRaidingPlayer(PlayerProfile::Client());
}

/// The first raid of the player's camp, if it was one.
Shared<PlayerCampRaidEvent> FirstRaidOfPlayer() {
    const Shared<IslandEvent> event =
        Island::Client().GetFirstEventOfType(EventType::Raid, PlayerProfile::Client().PlayerProfileId());
    // The cast gives null both for no event and for an event of another class, so callers need a
    // single test. They judge just this one raid, so the plain and the boss hint cannot both hold
    // for it.
    return std::dynamic_pointer_cast<PlayerCampRaidEvent>(event);
}

bool IsHeroAlive(const Ref<Hero>& hero) {
    return hero && !hero->IsDead();
}

} // namespace

bool FreeFlowBesieged::CheckTrigger() {
    const Shared<IslandHorde> horde = HordeRaidingPlayer();
    if (!horde || horde->MutationType == EMutationType::Boss_Horde) {
        return false;
    }
    // Written only on success; a failed check leaves the horde of interest as it was.
    FreeFlowManager::HordeOfInterest = horde;
    return true;
}

bool FreeFlowBesiegedBoss::CheckTrigger() {
    const Shared<IslandHorde> horde = HordeRaidingPlayer();
    // A boss horde of the end fight brings up neither this hint nor the plain one, which rejects
    // all boss hordes.
    if (!horde || horde->MutationType != EMutationType::Boss_Horde || horde->IsEndFightHorde()) {
        return false;
    }
    FreeFlowManager::HordeOfInterest = horde;
    return true;
}

bool FreeFlowCampRaided::CheckTrigger() {
    const Shared<PlayerCampRaidEvent> raid = FirstRaidOfPlayer();
    return raid && raid->HordeMutationType != EMutationType::Boss_Horde;
}

bool FreeFlowCampRaidedBoss::CheckTrigger() {
    const Shared<PlayerCampRaidEvent> raid = FirstRaidOfPlayer();
    return raid && raid->HordeMutationType == EMutationType::Boss_Horde;
}

bool FreeFlowCoopGoal::CheckTrigger() {
    const auto event = std::dynamic_pointer_cast<PlayerRelatedIslandEvent>(
        Island::Client().GetFirstEventOfType(EventType::SurvivorAmountChanged));
    return event && event->PlayerProfileId != PlayerProfile::Client().PlayerProfileId() &&
           event->IsValidAndRelevant() && event->AmountChange > 0;
}

bool FreeFlowDefendCamp::CheckTrigger() {
    return MetaGameMain::SessionData && MetaGameMain::SessionData->IsCampDefenseMission;
}

bool FreeFlowEnterArchipel::CheckTrigger() {
    // Having no island is not enough, as that is also true of a player who never joined one; the
    // switch tells the two apart.
    return !Island::Client().Config() && WasIslandLeft;
}

void FreeFlowEnterPlayername::WhenStarted() {
    FreeFlowTutorial::WhenStarted();
    // A hint that is already fulfilled gives up its claim here, so that those waiting on
    // `IsActive` are not held up by it.
    IsActive = !IsFullfilled();
}

void FreeFlowEnterPlayername::Finished() {
    ShouldEnterPlayername = false;
    IsActive = false;
}

void FreeFlowEnterPlayername::WhenDestroyed() {
    ShouldEnterPlayername = false;
    // Unlike `Finished`, this keeps the claim for a hint that is still unfulfilled, so it stays
    // set until a later instance decides again.
    IsActive = !IsFullfilled();
}

bool FreeFlowEventLog::CheckTrigger() {
    const Island& island = Island::Client();
    if (GameEventType == EventType::Unknown) {
        return !island.GetAllEvents().empty();
    }
    return island.GetFirstEventOfType(GameEventType) != nullptr;
}

bool FreeFlowIslandDay::CheckTrigger() {
    const Island& island = Island::Client();
    const Ref<IslandConfig> config = island.Config();
    if (!config || (_Island && config != _Island)) {
        return false;
    }
    // With `_Day` at 3, level 2 fails while 3 and 5 pass, so a hint missed on its day can still
    // come up later.
    return island.CurrentLevel() >= _Day;
}

bool FreeFlowLowConsumable::CheckTrigger() {
    if (!IsHeroScreenShown()) {
        return false;
    }
    const PlayerProfile& profile = PlayerProfile::Client();
    const GameItemConfigIdentifier hero = profile.SelectedHeroId();
    // One matching item is enough. The limit depends on the selected hero: if that hero may take
    // 5, owning 4 is short and owning 5 is not.
    return std::ranges::any_of(profile.InventoryItems(), [&](const Shared<InventoryItem>& item) {
        return item && item->Config() && !item->IsLocked() && item->Type() == EItemType::Consumable &&
               item->Amount() < item->ActionSessionMaxAmount(hero) &&
               item->IsAffordable(InventoryItem::PurchaseAction::BuyConsumableInAction, 0);
    });
}

bool FreeFlowNewConsumable::CheckTrigger() {
    return IsHeroScreenShown() && CountUnlockedItems(EItemType::Consumable) >= 2;
}

bool FreeFlowNewIsland::CheckTrigger() {
    const Ref<IslandConfig> config = Island::Client().Config();
    return !_Island || config == _Island;
}

bool FreeFlowNewWeapon::CheckTrigger() {
    // Three weapons against three heroes is false, a fourth weapon makes it true. Locked items
    // count on neither side.
    return IsHeroScreenShown() && CountUnlockedItems(EItemType::Weapon) > CountUnlockedItems(EItemType::Hero);
}

bool FreeFlowOpenHeroSelection::CheckTrigger() {
    return IsHeroScreenShown();
}

bool FreeFlowSidemissionType::CheckTrigger() {
    // Assigned on every check, so a search without a result clears the horde of interest, unlike
    // in the besieged hints.
    FreeFlowManager::HordeOfInterest = Island::Client().FindFirstSidemissionOfType(_gamemode);
    return FreeFlowManager::HordeOfInterest != nullptr;
}

bool FreeFlowTrapDestroyed::CheckTrigger() {
    // Once a trap was found, the hero may walk away or die without ending the trigger.
    if (_WasActivated) {
        return true;
    }
    const Ref<Hero> hero = Hero::Player();
    if (!IsHeroAlive(hero)) {
        return false;
    }
    // A hero whose active skill is trap repair needs no hint about it.
    if (const Shared<Skill> skill = hero->ActiveSkill(); skill && skill->Tag() == SkillTag::TrapRepair) {
        return false;
    }
    // The list is a member so that its storage is reused; it is emptied first, so that hits from
    // an earlier position do not count.
    _CachedActors.clear();
    SkillPhysics::GetActorsInSphere(hero->Position(), _Distance, _CachedActors);
    for (const Ref<Actor>& actor : _CachedActors) {
        // The first match in the list's order wins, which need not be the nearest trap.
        if (actor && actor.Is<Trap>() && actor->IsComa()) {
            SetDestroyedTrap(actor);
            _WasActivated = true;
            return true;
        }
    }
    return false;
}

void FreeFlowTrapDestroyed::SetDestroyedTrap(Ref<Actor> trap) {
    _DestroyedTrap = std::move(trap);
    // Reads the member because the parameter has been moved from. A null trap clears the point of
    // interest.
    TutorialMoveCamera::SetPOI(_DestroyedTrap ? &_DestroyedTrap->GetSceneObject() : nullptr);
}

bool FreeFlowUnlockedItems::CheckTrigger() {
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    if (!mission || mission->IsSideMission()) {
        return false;
    }
    const Ref<HeroScreenMenu> heroScreen = HeroScreenMenu::Instance();
    // A missing menu passes, but one that exists must be fully hidden; any state other than
    // `Hidden` holds the hint back.
    return (!heroScreen || heroScreen->Visibility() == EMenuVisibility::Hidden) && UnlockedItems;
}

void FreeFlowUnlockedItems::FindShipPart() {
    const Ref<GameMain> gameMain = GameMain::Instance();
    if (!gameMain || !gameMain->ShipController) {
        return;
    }
    // Without a ship or a part on it, the camera keeps its former point of interest.
    if (const Ref<ShipItem> shipItem = gameMain->ShipController->GetComponentInChildren<ShipItem>()) {
        TutorialMoveCamera::SetPOI(&shipItem->GetSceneObject());
    }
}

bool FreeFlowUsableObject::CheckTrigger() {
    if (_WasActivated) {
        return true;
    }
    const Ref<Hero> hero = Hero::Player();
    if (!IsHeroAlive(hero)) {
        return false;
    }
    _CachedActors.clear();
    SkillPhysics::GetActorsInSphere(hero->Position(), _Distance, _CachedActors);
    for (const Ref<Actor>& actor : _CachedActors) {
        // The cast gives null for actors that are not traps, which skips them.
        if (const Ref<Trap> trap = actor.As<Trap>(); trap && trap->IsTriggerable()) {
            TutorialMoveCamera::SetPOI(&trap->GetSceneObject());
            _WasActivated = true;
            return true;
        }
    }
    return false;
}

bool FreeFlowZombieType::CheckTrigger() {
    // The spawner may not exist yet at the first check, so subscribing is tried again on each
    // check until it succeeds. Zombies spawned before that are not noticed.
    if (!_IsInitialized) {
        Init();
    }
    return _ZombieWasSpawned;
}

void FreeFlowZombieType::Init() {
    if (const Ref<Spawner> spawner = GameMain::GetSpawner()) {
        spawner->ZombieSpawned += {this, &FreeFlowZombieType::OnZombieSpawn};
        _IsInitialized = true;
    }
    _ZombieWasSpawned = false;
}

void FreeFlowZombieType::OnZombieSpawn(Ref<Zombie> zombie) {
    // Without a configured type no zombie matches, so the hint stays silent.
    if (!_ZombieType || !zombie || zombie->GetZombieConfig() != _ZombieType) {
        return;
    }
    _ZombieWasSpawned = true;
    if (const Ref<Spawner> spawner = GameMain::GetSpawner()) {
        // One match is enough, so the handler unsubscribes. `_IsInitialized` stays set, which
        // keeps `Init` from running again and wiping the result.
        spawner->ZombieSpawned -= {this, &FreeFlowZombieType::OnZombieSpawn};
    }
}

} // namespace Vantreel
