#pragma once

#include "framework/signals/Signal.h"

namespace Vantreel {

class Achievement;
class AchievementTrackerConfig;

/// Counts game events for the achievement that owns it.
class BaseAchievementTracker : public Trackable {
public:
    virtual void SetConfig(Ref<AchievementTrackerConfig> config) = 0;
    void SetAchievement(Achievement& achievement) { _Achievement = &achievement; }

protected:
    /// Raises the count by one, and reports a tier that this reaches.
    void Count() const;

private:
    Achievement* _Achievement = nullptr;
};

/// Counts each `Event` that its `Config` finds relevant, through all level changes.
template <class Config, class Event>
class AchievementTracker final : public BaseAchievementTracker {
public:
    AchievementTracker() { Signal<Event>::Event += DontUnregisterOnLoad(this, &AchievementTracker::OnEvent); }

    void SetConfig(Ref<AchievementTrackerConfig> config) override { _Config = config.As<Config>(); }
    bool IsValid() const { return static_cast<bool>(_Config); }

private:
    void OnEvent(const Event& event) {
        if (IsValid() && _Config->IsRelevant(event)) {
            Count();
        }
    }

    Ref<Config> _Config;
};

} // namespace Vantreel
