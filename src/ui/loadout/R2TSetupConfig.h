#pragma once

#include "engine/scene/DataAsset.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "ui/loadout/MenuCharacter.h"

namespace Vantreel {

class BaseGameItem;
class BaseGameItemConfig;
class UIGameItem;

/// How the photo stage frames particular items.
class R2TSetupConfig final : public DataAsset {
    REFLECTED(R2TSetupConfig, DataAsset);

public:
    /// One framing of the stage.
    struct SetupData {
        REFLECTED_VALUE(SetupData);

        float DistanceToRenderTarget = 0;
        bool OverrideScale = false;
        bool ShiftPivotToCenter = false;
        Vector3 ModelOffset;
        /// Degrees.
        Vector3 CameraEulerRot;
        Vector3 PivotOffset;
    };

    /// The framing of one item.
    struct GameItemSetupPair {
        REFLECTED_VALUE(GameItemSetupPair);

        WeakAssetReference GameItemConfig;
        Ref<BaseGameItemConfig> ItemConfigRealtime;
        SetupData Setup;
    };

    std::vector<GameItemSetupPair> SetupPairs;

    /// False, and no set-up, when the item has none.
    bool TakeR2TSetup(const Shared<BaseGameItem>& item, std::optional<SetupData>& setup);
    bool TakeR2TSetup(const Shared<UIGameItem>& item, std::optional<SetupData>& setup);

private:
    void WhenEnabled() override;
    void LoadItemConfigs();
};

/// Keeps a private copy of a set-up config.
class R2TSetupConfigHolder final : public SceneBehaviour {
    REFLECTED(R2TSetupConfigHolder, SceneBehaviour);

public:
    WeakAssetReference ConfigLink;
    Ref<R2TSetupConfig> Config;

    void InitIfNeeded();

private:
    void WhenCreated() override;
};

} // namespace Vantreel
