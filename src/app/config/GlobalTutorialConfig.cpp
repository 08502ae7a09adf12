/*
 * Holds the tutorial's settings and answers whether an island is the tutorial island and where its
 * targets lie. The island is kept as a loaded config but goes in and out as an ID. The JSON
 * carries the free boost count both ways, and gets the rest from methods that work out a value
 * when it is written.
 */
#include "app/config/GlobalTutorialConfig.h"

#include "engine/json/JsonBinding.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Globals.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"

namespace Vantreel {

REFLECT(GlobalTutorialConfig::IslandTarget, type) {
    type.FIELD(Target).FIELD(LocationId);
}

JSON_MEMBERS(GlobalTutorialConfig::IslandTarget, json) {
    json.MEMBER(Target, "Target");
    json.MEMBER(LocationId, "LocationId");
}

REFLECT(GlobalTutorialConfig, type) {
    type.FIELD(FreeReviveCount).FIELD(FreeInstantBoostCount).FIELD(TrapSellingMinCampLevel);
    type.FIELD(HeroSelectionMinCampLevel).FIELD(CampVisitUnlockCampLevel).FIELD(PremiumConsumablesUnlockCampLevel);
    type.FIELD(ShopUnlockCampLevel).FIELD(CompanionConfig).FIELD(RefillItems).FIELD(FakeNPCName);
    type.FIELD(_TutorialIslandConfig).FIELD(_IslandTargets);
}

JSON_MEMBERS(GlobalTutorialConfig, json) {
    json.MEMBER(FreeInstantBoostCount, "freeInstantBoostCount");
    // Write-only members aren't taken from incoming JSON, so reading a record leaves the island,
    // the name and the targets as they were.
    json.WriteOnly("tutorialIslandConfigId", &GlobalTutorialConfig::TutorialIslandConfigId);
    json.WriteOnly("fakeNPCName", [](const GlobalTutorialConfig& config) {
        // A config without a name gives nullopt, which stays distinct from an empty name.
        return config.FakeNPCName ? std::optional(config.FakeNPCName->Text()) : std::nullopt;
    });
    json.WriteOnly("islandTargets", &GlobalTutorialConfig::CompleteTargets);
}

GLOBAL(GlobalTutorialConfig, "Assets/GameDesign/GlobalTutorialConfig.asset",
       GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<GlobalTutorialConfig> GlobalTutorialConfig::Instance() {
    return Globals<GlobalTutorialConfig>::Instance();
}

std::string GlobalTutorialConfig::TutorialIslandConfigId() const {
    return _TutorialIslandConfig ? _TutorialIslandConfig->ConfigId() : std::string();
}

// The ID is used as the GUID of the asset, which makes this the reverse of TutorialIslandConfigId.
void GlobalTutorialConfig::SetTutorialIslandConfigId(const std::string& configId) {
    _TutorialIslandConfig = ContentManager::Load<IslandConfig>(WeakAssetReference::CreateFromGUID(configId));
}

// Compares IDs, not objects, so two loaded copies of one config count as the same island. If
// either side is null the answer is false; two nulls don't match.
bool GlobalTutorialConfig::IsTutorialIsland(Ref<IslandConfig> islandConfig) const {
    return islandConfig && _TutorialIslandConfig && islandConfig->ConfigId() == _TutorialIslandConfig->ConfigId();
}

bool GlobalTutorialConfig::IsPlayerOnTutorialIsland() const {
    // The order matters: the island's config is asked for only once the island is known to be
    // valid.
    return Island::Client().IsValid() && IsTutorialIsland(Island::Client().Config());
}

std::string GlobalTutorialConfig::GetLocationIdForTarget(EIslandTutorialTarget target) const {
    const auto entry = std::ranges::find(_IslandTargets, target, &IslandTarget::Target);
    return entry != _IslandTargets.end() ? entry->LocationId : std::string();
}

std::vector<GlobalTutorialConfig::IslandTarget> GlobalTutorialConfig::CompleteTargets() const {
    std::vector<IslandTarget> targets;
    for (const EIslandTutorialTarget target : EnumValues<EIslandTutorialTarget>()) {
        // Targets without an entry are filled in with an empty location. If only FakeNPCCamp is
        // set, to "7", the result is PlayerCamp "", FakeNPCCamp "7", CrashedHelicopter "".
        targets.push_back({target, GetLocationIdForTarget(target)});
    }
    return targets;
}

} // namespace Vantreel
