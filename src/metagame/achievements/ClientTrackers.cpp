/*
 * Decides which game events count for the achievements that the client tracks. `Instantiate` gives
 * the achievement a tracker of the matching class, which then passes each event to `IsRelevant`
 * and counts it if the answer is true. The lists of configs are cleared of empty references after
 * loading, before any event is compared with them.
 */
#include "metagame/achievements/ClientTrackers.h"

#include "engine/json/JsonBinding.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/zombie/Zombie.h"
#include "game/building/ConsumableConfig.h"
#include "game/operations/ScaredSeagullEvent.h"
#include "game/skills/SkillConfig.h"
#include "ui/hud/PlaceButtonSignals.h"

namespace Vantreel {
namespace {

template <class Config>
bool Lists(const std::vector<Ref<Config>>& configs, const Ref<Config>& config) {
    return std::ranges::find(configs, config) != configs.end();
}

template <class Config>
void DropEmpty(std::vector<Ref<Config>>& configs) {
    // An empty reference left in a list would equal the empty one of an event that names no
    // config, and count it.
    std::erase_if(configs, [](const Ref<Config>& config) { return !config; });
}

} // namespace

REFLECT(ConsumableAmountUsedTrackerConfig, type) {
    type.FIELD(ConsumableConfigs).AfterLoad(&ConsumableAmountUsedTrackerConfig::DropEmptyEntries);
}

// The list of consumables is not exported: the client alone evaluates it.
JSON_MEMBERS(ConsumableAmountUsedTrackerConfig, json) {
    json.Extends<AchievementTrackerConfig>();
}

void ConsumableAmountUsedTrackerConfig::DropEmptyEntries() {
    DropEmpty(ConsumableConfigs);
}

bool ConsumableAmountUsedTrackerConfig::IsRelevant(const ConsumableUsedEvent& use) const {
    // There is no exception for an empty list, as there is for kills: nothing is found in it, so
    // nothing counts.
    return Lists(ConsumableConfigs, use.ConsumableConfig);
}

void ConsumableAmountUsedTrackerConfig::Instantiate(Achievement& achievement,
                                                    std::unique_ptr<BaseAchievementTracker>& instance) {
    // A tracker subscribes in its constructor. Since one of the right class is kept, linking
    // repeatedly doesn't replace it, and only its config and achievement are set again.
    InstantiateAs<ConsumableAmountUsedTracker>(achievement, instance);
}

REFLECT(ScaredSeagullAchievementTrackerConfig, type) {}

JSON_MEMBERS(ScaredSeagullAchievementTrackerConfig, json) {
    json.Extends<AchievementTrackerConfig>();
}

void ScaredSeagullAchievementTrackerConfig::Instantiate(Achievement& achievement,
                                                        std::unique_ptr<BaseAchievementTracker>& instance) {
    InstantiateAs<ScaredSeagullAchievementTracker>(achievement, instance);
}

REFLECT(TutorialAchievementTrackerConfig, type) {}

JSON_MEMBERS(TutorialAchievementTrackerConfig, json) {
    json.Extends<AchievementTrackerConfig>();
}

void TutorialAchievementTrackerConfig::Instantiate(Achievement& achievement,
                                                   std::unique_ptr<BaseAchievementTracker>& instance) {
    InstantiateAs<TutorialAchievementTracker>(achievement, instance);
}

REFLECT(ZombieKillsTrackerConfig, type) {
    type.FIELD(ActorConfigs).FIELD(KilledBy).FIELD(SkillConfigs).AfterLoad(&ZombieKillsTrackerConfig::DropEmptyEntries);
}

JSON_MEMBERS(ZombieKillsTrackerConfig, json) {
    json.Extends<AchievementTrackerConfig>();
}

void ZombieKillsTrackerConfig::DropEmptyEntries() {
    // A list that held nothing but empty references is empty afterwards, and then sets no
    // condition.
    DropEmpty(ActorConfigs);
    DropEmpty(SkillConfigs);
}

bool ZombieKillsTrackerConfig::IsRelevant(const ZombieKillsEvent& kill) const {
    // With `KilledBy` at `Default`, one actor listed and no skills, a valid kill by that actor
    // counts whatever the damage type or skill; one by another actor doesn't.
    return kill.IsValid() && (KilledBy == DamageType::Default || KilledBy == kill.DamageType) &&
           (ActorConfigs.empty() || Lists(ActorConfigs, kill.KillerActorConfig)) &&
           (SkillConfigs.empty() || Lists(SkillConfigs, kill.SkillConfig));
}

void ZombieKillsTrackerConfig::Instantiate(Achievement& achievement,
                                           std::unique_ptr<BaseAchievementTracker>& instance) {
    InstantiateAs<ZombieKillsTracker>(achievement, instance);
}

} // namespace Vantreel
