#pragma once

#include "engine/tween/Tween.h"
#include "framework/Vantreel.h"

namespace Engine {
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class IslandConfig;
class UIList;

/// The camp level screen's bar of an island's rescued survivors against its goal, with a notch per camp level that
/// shows what the level needs and gives. It animates a gain once per player, and then has the screen collect the
/// camp-level rewards that wait.
class CampLevelProgressUI final : public SceneBehaviour {
    REFLECTED(CampLevelProgressUI, SceneBehaviour);

public:
    /// Followed by the island's index in the archipelago's order.
    static constexpr std::string_view LastSurvivorCountKeyPrefix = "LastSurvivorCount_CL";

    Ref<TextLabel> RescuedSurvivors;
    Ref<TextLabel> TotalNeededSurvivors;
    /// Filled horizontally from 0 to 1.
    Ref<Image> ProgressBar;
    Ref<HorizontalLayoutGroup> ProgressLayout;
    Ref<UIList> ProgressNotchList;
    float progressBarWidth = 290;

    /// Started by the island's page of the camp level screen when it gets its model.
    Routine UpdateProgressUI(Ref<IslandConfig> islandConfig);
    /// While the gain animation plays.
    bool OngoingProgressUpdate() const;

    Ref<IslandConfig> ShownIsland() const { return _IslandConfig; }
    /// The server savegame key of the shown island.
    const std::string& SurvivorCountKey() const { return KEY_LAST_SURVIVOR_COUNT; }

private:
    void WhenUpdated() override;

    bool IsCurrentIsland() const;
    int SurvivorGoal() const;
    int SurvivorCount() const;
    bool IsRewardCollected(int campLevel) const;

    void InitProgressUI(Ref<IslandConfig> config);
    void InitProgressNotchUI();
    void RefreshNotches() const;
    void ShowCount(int count) const;
    void AnimateGain(int count);

    Ref<RectTransform> _ProgressNotchListTransform;
    Tween _TweenAnimation;
    bool _Initialized = false;
    int _LastSeenSurvivorCount = 0;
    Ref<IslandConfig> _IslandConfig;
    std::string KEY_LAST_SURVIVOR_COUNT;
};

} // namespace Vantreel
