/*
 * Binds the spawn settings of a camp level to reflection and JSON, and answers two questions about
 * them. AmountMax gives the upper bound that IsAmountType tests. FindMissionConfig turns a mission
 * id into a config, first from the listed missions and then from the content manager.
 */
#include "metagame/island/IslandSpawnConfig.h"

#include "engine/json/JsonBinding.h"
#include "engine/text/Strings.h"
#include "framework/content/ContentManager.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "metagame/island/FindFirst.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/island/IslandMissionTables.h"
#include "metagame/items/BaseGameItemConfig.h"

namespace Vantreel {

REFLECT(CampLevelContent, type) {
    type.FIELD(Type).FIELD(SideMissionReward).FIELD(ThisCampLevelOnly).FIELD(Zombie).FIELD(Amount);
}

REFLECT(IslandSpawnConfig, type) {
    type.FIELD(CampLevelContents).FIELD(TrapLimit).FIELD(ZombieLevel).FIELD(SurvivorsNeeded).FIELD(MetalGoal);
    type.FIELD(Missions).FIELD(EventHordeMissions).FIELD(MissionRewards).FIELD(SideMissionPerRarityTrapLevel);
    type.FIELD(VisibleReward).FIELD(CampLevelRewards);
}

// CampLevelContents and SideMissionPerRarityTrapLevel are reflected above but have no JSON member.
JSON_MEMBERS(IslandSpawnConfig, json) {
    json.MEMBER(TrapLimit, "trapLimit");
    json.MEMBER(ZombieLevel, "zombieLevel");
    json.MEMBER(SurvivorsNeeded, "survivorsNeeded");
    json.MEMBER(MetalGoal, "metalGoal");
    json.MEMBER(Missions, "missions");
    json.MEMBER(EventHordeMissions, "eventHordeMissions");
    json.MEMBER(MissionRewards, "missionRewards");
    json.MEMBER(VisibleReward, "visibleReward");
    json.MEMBER(CampLevelRewards, "campLevelRewards");
}

int CampLevelContent::AmountMax() const {
    constexpr int MaxAmount = 99;
    constexpr int MaxLanes = 4;
    switch (Type) {
    case EType::TrapLimit:
    case EType::Difficulty:
        return MaxAmount;
    case EType::Lanes:
        return MaxLanes;
    // Zero marks a type without an amount: Lanes gives 4, so IsAmountType is true, while
    // Sidemission gives 0 and false. A new type that carries an amount needs its own case.
    default:
        return 0;
    }
}

Ref<IslandMissionConfig> IslandSpawnConfig::FindMissionConfig(std::string_view missionConfigId) const {
    if (missionConfigId.empty()) {
        return nullptr;
    }
    // Searches Missions only. An id from EventHordeMissions goes on to the load by GUID, so a
    // result does not prove that this level lists the mission.
    const Ref<IslandMissionConfig> listed = FindFirst(Missions, [&](const IslandMissionConfig& mission) {
        return Strings::EqualsIgnoreCase(mission.ConfigId(), missionConfigId);
    });
    return listed ? listed
                  : ContentManager::Load<IslandMissionConfig>(
                        WeakAssetReference::CreateFromGUID(std::string(missionConfigId)));
}

} // namespace Vantreel
