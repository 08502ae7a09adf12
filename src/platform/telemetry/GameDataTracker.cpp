/*
 * Gathers the figures of a battle in one static record and sends them as telemetry. During the
 * battle the adders and setters fill counters, damage tables and free key-value pairs.
 * `SendGameData` then joins these with the state of mission, profile and level into one
 * "BattleFinished" entry, and the damage samples follow if their feature toggle is on. Sending
 * empties only the key-value pairs, so `ResetData` has to be called between battles, or the
 * counters run on into the next one.
 */
#include "platform/telemetry/GameDataTracker.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "framework/content/ContentManager.h"
#include "framework/util/VideoReplay.h"
#include "game/actors/Actor.h"
#include "game/level/LevelInstance.h"
#include "game/level/LevelVariation.h"
#include "game/operations/BuffConfig.h"
#include "game/session/GameMain.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/items/heroes/PlayerHeroSetup.h"
#include "metagame/profile/PlayerProfile.h"
#include "platform/telemetry/SplunkConnector.h"
#include "ui/hud/BattleInfo.h"

namespace Vantreel {
namespace {

using ActivationType = GameDataTracker::eActivationType;

// Written where a name, a list or a set of counts is absent. `TextOrNull` marks an absent text
// with null instead.
constexpr std::string_view None = "none";

/// What one skill of one actor did in one recharge cycle.
struct TrackedDamageData {
    /// 0 for a cycle in which nothing was reported.
    int ReloadCycle = 0;
    // The sum of all reports for this cycle.
    float Damage = 0.0f;
    int UsedCharges = 0;
};

/// One skill of one actor, and its cycles by index.
struct SkillDamageData {
    // Repeats the text from the key, so that a sample can be written from the entry alone.
    std::string Name;
    /// 0-based.
    int Level = 0;
    int BoostLevel = 0;
    ERarityType Rarity = ERarityType::Common;
    std::vector<TrackedDamageData> DamageData;
};

/// Two actors of one skill stay apart, and the pair keeps "Fire1" of 23 apart from "Fire12" of 3.
using SkillKey = std::pair<std::string, int>;
using DamageTable = OrderedMap<SkillKey, SkillDamageData>;
using Counts = OrderedMap<std::string, int>;

// All that is collected between two calls of `ResetData`. The default values are the state of a
// fresh battle, so a new field needs a sensible one.
struct BattleRecord {
    // Pairs from `Add` wait here until `SendGameData` puts its own keys beside them.
    Json Data = Json::Object();
    /// By activation type.
    std::array<DamageTable, 4> Damage;
    Counts UsedTraps;
    Counts UsedConsumables;
    Counts HordeComposition;
    // Kept apart from the rest: `ResetData` carries it over.
    Json DamageSamples = Json::Array();
    int ReviveCount = 0;
    // 0-based like the weapon's level; both are sent with 1 added.
    int HeroLevel = 0;
    int WeaponLevel = 0;
    int CampPowerRating = 0;
    int RecommendedCampPowerRating = 0;
    int LoadoutPowerRating = 0;
    int RecommendedLoadoutPowerRating = 0;
    bool OwnCampUnderAttack = false;
};

BattleRecord& Record() {
    // Built on first use, so callers don't depend on the order in which static objects are
    // initialised.
    static BattleRecord record;
    return record;
}

DamageTable& TableOf(ActivationType type) {
    // The enum value is the index, so it has to lie between 0 and 3; `at` throws for any other.
    return Record().Damage.at(static_cast<std::size_t>(type));
}

/// The entry of a cycle, 0 or more, with fillers for the cycles before it.
TrackedDamageData& CycleOf(ActivationType type, const Ref<Actor>& actor, const std::string& skillName, int cycle,
                           int actorHash) {
    DamageTable& table = TableOf(type);
    const SkillKey key{skillName, actorHash};
    SkillDamageData* entry = table.Find(key);
    if (!entry) {
        entry = &table[key];
        entry->Name = skillName;
        // Level, boost and rarity are taken when the entry is created and stay as they were then,
        // even if the actor is upgraded later. Without an actor the defaults stay.
        if (actor) {
            entry->Level = actor->Level();
            entry->BoostLevel = actor->BoostLevel();
            entry->Rarity = actor->Rarity();
        }
    }
    const auto index = static_cast<std::size_t>(cycle);
    // Cycles can arrive with gaps. If cycle 3 comes first, the list grows to four entries: the
    // last gets its number below, while those before it keep cycle 0, no damage and no charges
    // until something is reported for them.
    if (entry->DamageData.size() <= index) {
        entry->DamageData.resize(index + 1);
    }
    TrackedDamageData& data = entry->DamageData[index];
    data.ReloadCycle = cycle;
    // The reference holds only until the list grows again, so callers use it at once.
    return data;
}

Json CountsOrNone(const Counts& counts) {
    if (counts.empty()) {
        return None;
    }
    Json map = Json::Object();
    for (const auto& [name, count] : counts) {
        map.Set(name, count);
    }
    return map;
}

Json NamesOrNone(const std::vector<Ref<BuffConfig>>& buffs) {
    if (buffs.empty()) {
        return None;
    }
    Json names = Json::Array();
    for (const Ref<BuffConfig>& buff : buffs) {
        // A null buff becomes a null entry, so the list keeps its length and order.
        names.Add(buff ? Json(buff->Name()) : Json());
    }
    return names;
}

/// The record writes a text that is none as null, not as an empty text.
Json TextOrNull(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

std::string GameType(const IslandMissionConfig& mission) {
    // The order decides: an emergency call is reported as such even if the event check would also
    // be true, and the mission's own name is used only when neither applies.
    if (GameMain::IsEmergencyCall()) {
        return "EmergencyCall";
    }
    if (GameMain::IsEventHorde()) {
        return "EventHorde";
    }
    return mission.GetMissionName();
}

void AddVariation(Json& data) {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    // Both steps may yield nothing: there may be no level, or a level without an active variation.
    // Either way both keys are written as "none".
    const Shared<LevelVariation> variation = level ? level->ActiveVariation : nullptr;
    data.Set("variationId", variation ? Json(variation->VariationId) : Json(None));
    data.Set("variationName", variation ? Json(variation->Name) : Json(None));
}

void AddLoadout(Json& data, const Shared<PlayerHeroSetup>& setup) {
    data.Set("selectedHero", setup && setup->Config ? Json(setup->Config->Name()) : Json(None));
    const auto companion = PlayerProfile::Client().SelectedCompanion();
    // A selection can exist and yet refer to no companion, so the reference is checked as well.
    const bool hasCompanion = companion && !companion->CompanionConfigId.AssetReference.IsNullOrEmpty();
    data.Set("selectedCompanion",
             hasCompanion ? Json(ContentManager::ToPath(companion->CompanionConfigId.AssetReference)) : Json(None));
    data.Set("selectedWeapon",
             setup && setup->SelectedWeaponConfig ? Json(setup->SelectedWeaponConfig->Name()) : Json(None));
}

/// A consumable that was taken along but never used is listed with 0.
void EnterSelectedConsumables(const Shared<PlayerHeroSetup>& setup) {
    if (!setup) {
        return;
    }
    for (int slot = 0; slot < PlayerHeroSetup::ConsumableSlotCount; ++slot) {
        if (const Ref<GameItemConfig> consumable = setup->GetConsumableConfig(slot)) {
            // Adding 0 creates an entry where there is none and leaves a count alone: an item used
            // twice stays at 2.
            GameDataTracker::AddUsedConsumable(consumable->Name(), 0);
        }
    }
}

void SendDamageData() {
    // With the toggle off nothing is sent, and the damage tables stay until `ResetData`.
    if (!GlobalFeatureToggleConfig::Instance()->SendBattleActivationDataToSplunk) {
        return;
    }
    BattleRecord& record = Record();
    record.DamageSamples = Json::Array();
    for (const ActivationType type :
         {ActivationType::Companion, ActivationType::Player, ActivationType::Trap, ActivationType::Zombie}) {
        // The actor hash in the key keeps entries apart but isn't sent, so two actors with one
        // skill give separate samples under the same item name.
        for (const auto& [key, skill] : TableOf(type)) {
            // Fillers are sent too: a skill first reported in cycle 3 gives four samples, three of
            // them with cycle 0 and no damage.
            for (const TrackedDamageData& cycle : skill.DamageData) {
                // The level is 0-based inside and 1-based in the sample, so 4 goes out as 5; the
                // boost level goes out unchanged.
                Json sample = Json::Object({{"eventName", "BattleActivation"},
                                            {"activationType", EnumName(type)},
                                            {"itemName", skill.Name},
                                            {"itemLevel", skill.Level + 1},
                                            {"boostLevel", skill.BoostLevel},
                                            {"rarity", EnumName(skill.Rarity)},
                                            {"reloadCycle", cycle.ReloadCycle},
                                            {"damage", cycle.Damage},
                                            {"usedCharges", cycle.UsedCharges}});
                // Without a battle id the key is left out here, whereas the "BattleFinished" entry
                // carries it as null.
                if (!GameMain::BattleId.empty()) {
                    sample.Set("battleId", GameMain::BattleId);
                }
                record.DamageSamples.Add(std::move(sample));
            }
        }
    }
    // All samples take one place in the telemetry queue, even when there are none.
    SplunkConnector::SendData(std::exchange(record.DamageSamples, Json::Array()));
    record.Data = Json::Object();
}

} // namespace

void GameDataTracker::ResetData() {
    BattleRecord& record = Record();
    // Taken out first and put back afterwards, because the assignment between them replaces the
    // whole record.
    Json samples = std::move(record.DamageSamples);
    record = {};
    record.DamageSamples = std::move(samples);
}

void GameDataTracker::AddZombie(const std::string& configName) {
    ++Record().HordeComposition[configName];
}

void GameDataTracker::AddDamageToCycle(eActivationType type, Ref<Actor> actor, const std::string& skillName, int cycle,
                                       float damage, int actorHash) {
    // A negative cycle stands for no entry. Cast to an unsigned index, -1 would become the largest
    // value there is.
    if (cycle < 0) {
        return;
    }
    // Reports add up: 12.5 and 7.5 in the same cycle give 20.
    CycleOf(type, actor, skillName, cycle, actorHash).Damage += damage;
}

void GameDataTracker::AddChargesToCycle(eActivationType type, Ref<Actor> actor, const std::string& skillName, int cycle,
                                        int charges, int actorHash) {
    if (cycle < 0) {
        return;
    }
    // Uses the same entry as the damage of that cycle, whichever of the two is reported first.
    CycleOf(type, actor, skillName, cycle, actorHash).UsedCharges += charges;
}

void GameDataTracker::SetHeroLevel(int level) {
    Record().HeroLevel = level;
}

void GameDataTracker::SetWeaponLevel(int level) {
    Record().WeaponLevel = level;
}

void GameDataTracker::AddRevive() {
    ++Record().ReviveCount;
}

void GameDataTracker::Add(const std::string& key, Json value) {
    // The pair stays until a `SendGameData` that has a mission, or until `ResetData`.
    Record().Data.Set(key, std::move(value));
}

void GameDataTracker::AddUsedConsumable(const std::string& configName, int value) {
    // The value may be 0, which `EnterSelectedConsumables` uses to list an item without counting a
    // use.
    Record().UsedConsumables[configName] += value;
}

void GameDataTracker::AddUsedTrap(const std::string& configName) {
    ++Record().UsedTraps[configName];
}

void GameDataTracker::SetCampPowerRating(int rating) {
    Record().CampPowerRating = rating;
}

void GameDataTracker::SetRecommendedCampPowerRating(int rating) {
    Record().RecommendedCampPowerRating = rating;
}

void GameDataTracker::SetLoadoutPowerRating(int rating) {
    Record().LoadoutPowerRating = rating;
}

void GameDataTracker::SetRecommendedLoadoutPowerRating(int rating) {
    Record().RecommendedLoadoutPowerRating = rating;
}

void GameDataTracker::SetOwnCampUnderAttack(bool isUnderAttack) {
    Record().OwnCampUnderAttack = isUnderAttack;
}

void GameDataTracker::SendGameData() {
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    // Without a mission neither the battle entry nor the damage samples are sent, and the record
    // keeps what it has.
    if (!mission) {
        return;
    }
    BattleRecord& record = Record();
    PlayerProfile& profile = PlayerProfile::Client();
    const Shared<PlayerHeroSetup> setup = profile.HeroSetup();
    // A reference into the record, so the pairs from `Add` are already in it.
    Json& data = record.Data;

    data.Set("eventName", "BattleFinished");
    data.Set("hordeId", TextOrNull(GameMain::IslandHordeId()));
    data.Set("gameType", GameType(*mission));
    data.Set("battleId", TextOrNull(GameMain::BattleId));
    // Without a valid island the key is left out altogether, not written as null.
    if (Island::Client().IsValid()) {
        data.Set("islandId", Island::Client().IslandId());
    }
    AddVariation(data);
    data.Set("hordeSeed", GameMain::HordeSeed());
    // The cast drops any fraction of a second: 93.8 becomes 93.
    data.Set("battleDuration", static_cast<std::int32_t>(BattleInfo::Seconds));
    data.Set("islandMissionConfig", mission->Name());
    AddLoadout(data, setup);
    data.Set("hordeType", static_cast<int>(GameMain::MutationType()));
    data.Set("reviveCount", record.ReviveCount);
    data.Set("powerLevel", profile.GetPlayerPower());
    // Not part of the record, so `ResetData` leaves it alone.
    data.Set("hordePowerLevel", HordePowerLevel);
    data.Set("difficultyMatchingRate", profile.PlayerDifficultyMatchingRate());
    data.Set("heroLevel", record.HeroLevel + 1);
    data.Set("weaponLevel", record.WeaponLevel + 1);
    data.Set("campPowerRating", record.CampPowerRating);
    data.Set("recommendedCampPowerRating", record.RecommendedCampPowerRating);
    data.Set("loadoutPowerRating", record.LoadoutPowerRating);
    data.Set("recommendedLoadoutPowerRating", record.RecommendedLoadoutPowerRating);
    data.Set("campUnderAttack", record.OwnCampUnderAttack);
    data.Set("mutationBuffs", NamesOrNone(GameMain::GetMutations()));
    data.Set("weaknesses", NamesOrNone(mission->ZombieWeaknesses));
    data.Set("hordeComposition", CountsOrNone(record.HordeComposition));
    data.Set("trapsUsed", CountsOrNone(record.UsedTraps));
    // Has to come before the counts are read, or unused consumables would not be listed. "none"
    // then means that none were taken along and none were used.
    EnterSelectedConsumables(setup);
    data.Set("consumablesUsed", CountsOrNone(record.UsedConsumables));
    // A value that came through `Add` takes precedence; false is only the default.
    if (!data.Has("companionUsed")) {
        data.Set("companionUsed", false);
    }
    data.Set("replayKitUsed", VideoReplay::IsRecordingAvailable());

    // Sends the finished entry and leaves an empty object behind, so its keys can't turn up in the
    // next battle's entry.
    SplunkConnector::SendData(std::exchange(data, Json::Object()));
    // Runs after the battle entry is handed over, so the samples follow it.
    SendDamageData();
}

} // namespace Vantreel
