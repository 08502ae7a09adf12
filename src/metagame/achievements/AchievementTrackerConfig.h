#pragma once

#include "engine/json/JsonRecord.h"
#include "metagame/achievements/AchievementTracker.h"

namespace Vantreel {

/// Says what an achievement counts, and whether the client or the server does the counting.
class AchievementTrackerConfig : public DataAsset {
    REFLECTED(AchievementTrackerConfig, DataAsset);
    JSON_RECORD(AchievementTrackerConfig);

public:
    /// A label for designers.
    std::string TackerName = "AchievementTrackerConfig";
    std::string Id;

    virtual bool IsServerTracker() const = 0;

    /// Puts the client's tracker into `instance`, unless one of the right class is there. The server's kinds have none.
    virtual void Instantiate(Achievement& achievement, std::unique_ptr<BaseAchievementTracker>& instance) = 0;

protected:
    template <class Tracker>
    void InstantiateAs(Achievement& achievement, std::unique_ptr<BaseAchievementTracker>& instance) {
        if (!dynamic_cast<Tracker*>(instance.get())) {
            instance = std::make_unique<Tracker>();
        }
        instance->SetConfig(this);
        instance->SetAchievement(achievement);
    }
};

} // namespace Vantreel
