/*
 * Binds the requirement and reward tables of island missions to reflection and JSON, and checks
 * the reward tables for authoring mistakes. The reflection blocks register the fields as they are
 * authored and the JSON blocks give their exported names; the two differ for a reward's item,
 * which is authored as a reference and exported as an id. `VerifyMission` walks `CheckedTables`
 * through member pointers, so one loop body serves every table listed there.
 */
#include "metagame/island/IslandMissionTables.h"

#include "engine/json/JsonBinding.h"
#include "framework/core/Dbg.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/items/BaseGameItemConfig.h"

namespace Vantreel {
namespace {

/// A table that the authoring check looks at, with its names in the two messages.
struct CheckedTable {
    // A pointer to member, so that the same row can read its table both from `this` and from the
    // island's rewards.
    std::vector<MissionRewardItem> IslandMissionRewards::* Items;
    std::string_view NameWhenBroken;
    std::string_view NameWhenEmpty;
};

constexpr CheckedTable CheckedTables[] = {
    {&IslandMissionRewards::CampMission, "CampMission", "CampMissions"},
    {&IslandMissionRewards::ReactivateMission, "ReactivateMission", "ReactivateMission"},
    {&IslandMissionRewards::LootMission, "LootMission,", "LootMission"},
    {&IslandMissionRewards::SurvivorMission, "SurvivorMission", "SurvivorMission"},
    {&IslandMissionRewards::BossKill, "BossKill", "BossKill"},
};

} // namespace

REFLECT(IslandMissionRequirements, type) {
    type.FIELD(NormalHordeRequirements).FIELD(MutatedHordeRequirements).FIELD(EliteHordeRequirements);
    type.FIELD(BossHordeRequirements).FIELD(ReactivateMissionRequirements).FIELD(OnslaughtMissionRequirements);
    type.FIELD(SurvivorMissionRequirements).FIELD(LootMissionRequirements);
}

JSON_MEMBERS(IslandMissionRequirements, json) {
    json.MEMBER(NormalHordeRequirements, "normalHordeRequirements");
    json.MEMBER(MutatedHordeRequirements, "mutatedHordeRequirements");
    json.MEMBER(EliteHordeRequirements, "eliteHordeRequirements");
    json.MEMBER(BossHordeRequirements, "bossHordeRequirements");
    json.MEMBER(ReactivateMissionRequirements, "reactivateMissionRequirements");
    json.MEMBER(OnslaughtMissionRequirements, "onslaughtMissionRequirements");
    json.MEMBER(SurvivorMissionRequirements, "survivorMissionRequirements");
    json.MEMBER(LootMissionRequirements, "lootMissionRequirements");
}

REFLECT(MissionRewardItem, type) {
    type.FIELD(Item).FIELD(Level).FIELD(Weight).FIELD(EasyAmount).FIELD(MediumAmount).FIELD(HardAmount);
    type.FIELD(BossAmount);
}

JSON_MEMBERS(MissionRewardItem, json) {
    // Write-only because the id is computed from `Item`, which is the value to change.
    json.WriteOnly("itemConfigId", &MissionRewardItem::ItemConfigId);
    json.MEMBER(Level, "level");
    json.MEMBER(Weight, "weight");
    json.MEMBER(EasyAmount, "easyAmount");
    json.MEMBER(MediumAmount, "mediumAmount");
    json.MEMBER(HardAmount, "hardAmount");
    json.MEMBER(BossAmount, "bossAmount");
}

REFLECT(IslandMissionRewards, type) {
    type.FIELD(CampMission).FIELD(ReactivateMission).FIELD(LootMission).FIELD(SurvivorMission).FIELD(OnslaughtMission);
    type.FIELD(BossKill);
}

JSON_MEMBERS(IslandMissionRewards, json) {
    json.MEMBER(CampMission, "campMission");
    json.MEMBER(ReactivateMission, "reactivateMission");
    json.MEMBER(LootMission, "lootMission");
    json.MEMBER(SurvivorMission, "survivorMission");
    json.MEMBER(OnslaughtMission, "onslaughtMission");
    json.MEMBER(BossKill, "bossKill");
}

std::string MissionRewardItem::ItemConfigId() const {
    return BaseGameItemConfig::IdOf(Item).Id();
}

void IslandMissionRewards::VerifyMission(const IslandConfig& islandConfig, std::string_view additionalInfo) const {
    for (const CheckedTable& table : CheckedTables) {
        for (const MissionRewardItem& entry : this->*table.Items) {
            if (!entry.Item) {
                Dbg::Error(this, "MissionRewardItem with Null-Item found! {0}",
                           Format("{0} {1}", table.NameWhenBroken, additionalInfo));
            }
        }
    }

    // For the island's own rewards the check ends here, so an empty table of the island is
    // reported only through a camp level that leaves it empty too. Null items have been reported
    // by then in either case.
    const IslandMissionRewards* const ofIsland = islandConfig.MissionRewards.Get();
    if (ofIsland == this) {
        return;
    }
    for (const CheckedTable& table : CheckedTables) {
        // A gap counts only when neither side fills it. If a camp level leaves `LootMission`
        // empty, one entry in the island's table keeps the check quiet, while an empty island
        // table, or an island without rewards, gives the error.
        if ((this->*table.Items).empty() && (!ofIsland || (ofIsland->*table.Items).empty())) {
            Dbg::Error(this, "{1}: No rewards for %{2}% {0}", additionalInfo, islandConfig.Name(), table.NameWhenEmpty);
        }
    }
}

} // namespace Vantreel
