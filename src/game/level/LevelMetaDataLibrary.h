#pragma once

#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class LocalizeTextAsset;

/// What the loading screen shows on the way into a level.
class LoadingScreenConfig final : public DataAsset {
    REFLECTED(LoadingScreenConfig, DataAsset);

public:
    ENUM(ELoadingScreenType, Collect, Reactivate, Rescue, Onslaught);

    bool UseSideMissionScreen = false;
    ELoadingScreenType Type = ELoadingScreenType::Collect;
    WeakAssetReference BackgroundImage;
    std::vector<Ref<LocalizeTextAsset>> Hints;
    Ref<LocalizeTextAsset> IslandName;
    Ref<LocalizeTextAsset> LevelName;
};

/// How each level scene is presented before it is loaded.
class LevelMetaDataLibrary final : public DataAsset {
    REFLECTED(LevelMetaDataLibrary, DataAsset);

public:
    /// The entry of one scene.
    struct LevelsMetaData {
        REFLECTED_VALUE(LevelsMetaData);

        WeakAssetReference LevelLink;
        Ref<Vantreel::LoadingScreenConfig> LoadingScreenConfig;
        std::vector<WeakAssetReference> IslandLocationRepresentations;
        WeakAssetReference Sprite;
    };

    Ref<LoadingScreenConfig> DefaultLoadingScreenConfig;
    Ref<LoadingScreenConfig> FirstLoadingScreenConfig;
    std::vector<Shared<LevelsMetaData>> Entries;

    static Ref<LevelMetaDataLibrary> Instance();

    /// Empty when the scene has no entry.
    Shared<LevelsMetaData> GetMetaDataForScene(const WeakAssetReference& scene) const;
};

} // namespace Vantreel
