#pragma once

#include "framework/content/WeakAssetReference.h"
#include "metagame/items/GameItemReward.h"

namespace Vantreel {

class AchievementTrackerConfig;
class LocalizeTextAsset;

/// The design data of an achievement: what is counted, and the tiers that the count fulfils one after the other.
class AchievementConfig final : public DataAsset {
    REFLECTED(AchievementConfig, DataAsset);
    JSON_RECORD(AchievementConfig);

public:
    /// A count to reach, and what it is worth.
    struct Tier {
        REFLECTED_VALUE(Tier);
        JSON_RECORD(Tier);

        /// Counted from the start of the first tier; above 0.
        int FulfilledAmount = 0;
        /// For the server.
        int Value = 0;
        /// The achievement's id with the platform's game service.
        std::string GPGId;
        std::vector<GameItemReward> Rewards;

        /// The one that screens show; null without any.
        const GameItemReward* Reward() const { return Rewards.empty() ? nullptr : &Rewards.front(); }
    };

    int SortKey = 0;
    /// Neither listed, counted on the badge nor reported to the platform.
    bool IsHidden = false;
    /// Listed without its texts until the first tier is fulfilled.
    bool IsSecret = false;
    Ref<LocalizeTextAsset> Title;
    /// "{0}" takes the current tier's target.
    Ref<LocalizeTextAsset> Description;
    /// At least one.
    std::vector<Tier> Tiers;
    Ref<AchievementTrackerConfig> TrackerConfig;

    /// The asset's GUID. Content gives it as the asset's own path.
    const std::string& Id() const { return _Id.AssetGUID; }

    /// The English title.
    std::string DebugTitle() const;

    /// Null when there is no such tier.
    const Tier* GetTier(int index) const;

private:
    WeakAssetReference _Id;
};

} // namespace Vantreel
