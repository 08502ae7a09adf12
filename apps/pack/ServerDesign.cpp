#include "ServerDesign.h"

#include "app/config/GlobalConfig.h"
#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalTutorialConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/content/AssetBundle.h"
#include "engine/storage/DataFolders.h"
#include "framework/content/ContentManager.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/LevelInstance.h"
#include "game/level/hordes/HordeGenerator.h"
#include "game/operations/BuffConfig.h"
#include "metagame/achievements/AchievementConfig.h"
#include "metagame/island/ArchipelagoConfig.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/PurchaseRequirements.h"
#include "metagame/items/economy/GachaGlobalConfig.h"
#include "metagame/items/economy/MonetizationConfig.h"
#include "metagame/items/economy/ShopCardsGlobalConfig.h"
#include "metagame/items/heroes/PlayerHeroConfig.h"
#include "metagame/shop/ShopItemConfig.h"
#include "network/json/GameJson.h"

namespace Vantreel {
namespace {

constexpr std::string_view DesignDirectory = "Assets/GameDesign/";

/// Every data asset of the design folder, by GUID.
using AssetTable = OrderedMap<std::string, Ref<DataAsset>>;

AssetTable LoadDesignAssets() {
    AssetTable assets;
    for (const auto& file : ContentManager::FindAssets(DesignDirectory, "", "asset", ESearchOption::AllDirectories)) {
        assets[file->AssetGuid] = ContentManager::Load<DataAsset>(file);
    }
    return assets;
}

/// The shared settings wrap every list in an object that names its type.
void UnwrapLists(Json& json) {
    if (const Json* const items = json.Find("$values")) {
        json = *items;
    }
    if (json.IsArray()) {
        std::ranges::for_each(json.Items(), UnwrapLists);
    } else if (json.IsObject()) {
        std::ranges::for_each(json.Members(), UnwrapLists, &Json::Member::Value);
    }
}

template <class Value>
Json Export(const Value& value) {
    Json json = JsonBinding::Write(value, GameJson::Settings());
    UnwrapLists(json);
    return json;
}

/// An object with one member for each asset of that class, named by its GUID.
template <class Config>
Json ExportAll(const AssetTable& assets) {
    Json table = Json::Object();
    for (const auto& [guid, asset] : assets) {
        if (const Ref<Config> config = asset.template As<Config>()) {
            table.Set(guid, Export(config));
        }
    }
    return table;
}

template <class Config>
Json GuidsOf(const std::vector<Ref<Config>>& configs, const AssetTable& assets) {
    Json guids = Json::Array();
    for (const auto& [guid, asset] : assets) {
        if (const Ref<Config> config = asset.template As<Config>(); config && std::ranges::count(configs, config) > 0) {
            guids.Add(guid);
        }
    }
    return guids;
}

/// Gives each island what its own form lacks: the assets that hordes name by GUID, and its places on the map.
Json ExportIslands(const AssetTable& assets) {
    Json islands = ExportAll<IslandConfig>(assets);
    for (auto& [guid, json] : islands.Members()) {
        const Ref<IslandConfig> island = assets.Find(guid)->As<IslandConfig>();
        Json mutationsByLevel = Json::Array();
        for (const auto* const own : {&island->Mutations, &island->MutatedHordeMutations, &island->EliteHordeMutations,
                                      &island->BossHordeMutations}) {
            mutationsByLevel.Add(GuidsOf(own->empty() ? island->Mutations : *own, assets));
        }
        json.Set("mutationGuids", mutationsByLevel).Set("bossGuids", GuidsOf(island->BossConfigs, assets));
        json.Set("index", -1).Set("mapIndex", -1).Set("requirements", Json::Array());
    }
    // The tutorial island lies on the map but before the first island: it keeps no place in the order of islands to go
    // on to. Its map index counts it, as the client counts an island's index, which is the level of its boxes.
    const std::string tutorialIslandId = GlobalTutorialConfig::Instance()->TutorialIslandConfigId();
    for (const auto& [guid, asset] : assets) {
        if (const Ref<ArchipelagoConfig> map = asset.As<ArchipelagoConfig>()) {
            for (int index = 0, mapIndex = 0; const IslandGroup& group : map->IslandGroups) {
                for (const std::string& islandId : group.IslandIds()) {
                    const int place = islandId == tutorialIslandId ? -1 : index++;
                    islands[islandId]
                        .Set("index", place)
                        .Set("mapIndex", mapIndex++)
                        .Set("requirements", Export(group.AvailabilityRequirements));
                }
            }
        }
    }
    return islands;
}

/// Gives each mission whose horde is generated the most zombies that it can bring, which bounds a fight's kills. A
/// scripted fight's horde names the zombies that its script brings.
Json ExportMissions(const AssetTable& assets) {
    Json missions = ExportAll<IslandMissionConfig>(assets);
    for (auto& [guid, json] : missions.Members()) {
        const Ref<IslandMissionConfig> mission = assets.Find(guid)->As<IslandMissionConfig>();
        if (const Ref<HordeGeneratorSettings> horde = mission->HordeGeneratorSettings) {
            json.Set("mostZombies", HordeGenerator::MostZombies(*horde));
        }
    }
    return missions;
}

/// The cells of each level in which a mission is fought, by the level's GUID, which is also the camp layout's id: a
/// trap stands on a cell of its level. A level holds assets of every other bundle, which are open while it is read.
Json ExportLayouts(const std::filesystem::path& packedFolder, const AssetTable& assets) {
    std::vector<Shared<AssetBundle>> bundles;
    for (const auto& file : std::filesystem::directory_iterator(packedFolder)) {
        if (const std::string name = file.path().filename().string();
            file.is_regular_file() && !file.path().has_extension() && !name.ends_with("assetfiletable")) {
            if (Shared<AssetBundle> bundle = AssetBundle::Open(file.path())) {
                bundles.push_back(std::move(bundle));
            }
        }
    }
    Json layouts = Json::Object();
    for (const auto& [guid, asset] : assets) {
        const Ref<IslandMissionConfig> mission = asset.As<IslandMissionConfig>();
        const Shared<AssetFileTable::Entry> scene = mission ? ContentManager::ToEntry(mission->Scene) : nullptr;
        if (!scene || layouts.Has(scene->AssetGuid)) {
            continue;
        }
        const auto bundle = std::ranges::find(bundles, packedFolder / scene->BundleName, &AssetBundle::File);
        const Ref<SceneObject> contents = bundle != bundles.end() ? (*bundle)->BuildScene(scene->AssetPath) : nullptr;
        if (const Ref<LevelInstance> level =
                contents ? contents->GetComponentInChildren<LevelInstance>(EInactive::Include) : nullptr) {
            layouts.Set(scene->AssetGuid, Json::Object({{"cellCountX", level->LvlData->CellCountX},
                                                        {"cellCountZ", level->LvlData->CellCountZ}}));
        }
        if (contents) {
            DestroyImmediate(contents);
        }
    }
    for (const Shared<AssetBundle>& bundle : bundles) {
        bundle->Close(ELoadedAssets::Keep);
    }
    return layouts;
}

/// The GUIDs of the ready-made messages that players pin, by the kind of object that they fit.
Json ExportMessageOptions() {
    const auto guidsOf = [](const std::vector<WeakAssetReference>& options) {
        Json guids = Json::Array();
        for (const WeakAssetReference& option : options) {
            guids.Add(option.AssetGUID);
        }
        return guids;
    };
    const GlobalLocalizationConfigs& texts = *GlobalLocalizationConfigs::Instance();
    return Json::Object({{"PlayerCamp", guidsOf(texts.PlayerCampMessageOptions)},
                         {"Horde", guidsOf(texts.HordeMessageOptions)},
                         {"Boss", guidsOf(texts.BossMessageOptions)},
                         {"SideMission", guidsOf(texts.SideMissionMessageOptions)}});
}

} // namespace

Json ExportServerDesign(const std::filesystem::path& packedFolder) {
    DataFolders::SetStreamingAssets(packedFolder);
    const AssetTable assets = LoadDesignAssets();
    return Json::Object({
        {"metaGame", Export(MetaGameGlobalConfig::Instance())},
        {"toggles", Export(GlobalFeatureToggleConfig::Instance())},
        {"tutorial", Export(GlobalTutorialConfig::Instance())},
        {"messageOptions", ExportMessageOptions()},
        {"monetization", Export(MonetizationConfig::Instance())},
        {"gacha", Export(GachaGlobalConfig::Instance())},
        {"shopCards", Export(ShopCardsGlobalConfig::Instance())},
        {"defaultCompanionPrefix", GlobalConfig::Instance()->DefaultCompanionPrefix},
        {"defaultIsland", MetaGameGlobalConfig::Instance()->DefaultIsland.AssetGUID},
        {"items", ExportAll<BaseGameItemConfig>(assets)},
        {"heroes", ExportAll<PlayerHeroConfig>(assets)},
        {"islands", ExportIslands(assets)},
        {"missions", ExportMissions(assets)},
        {"layouts", ExportLayouts(packedFolder, assets)},
        {"shopItems", ExportAll<ShopItemConfig>(assets)},
        {"achievements", ExportAll<AchievementConfig>(assets)},
    });
}

} // namespace Vantreel
