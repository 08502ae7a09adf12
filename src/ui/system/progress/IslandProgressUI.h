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

class UIList;

/// The island HUD's bar of rescued survivors against the island's goal, with a notch wherever the island's spawn
/// configuration changes. It animates a gain once per player, and once the bar rests it starts the island's end or
/// shows a risen camp level.
class IslandProgressUI final : public SceneBehaviour {
    REFLECTED(IslandProgressUI, SceneBehaviour);

public:
    /// The server savegame's count that the player saw last.
    static constexpr std::string_view LastSurvivorCountKey = "LastSurvivorCount";
    // Device settings of the camp-level check.
    static constexpr std::string_view LastSeenCampLevelKey = "LastSeenCampLevel";
    static constexpr std::string_view CampLevelSeenForIslandIdKey = "CampLevelSeenForIslandId";

    Ref<TextLabel> RescuedSurvivors;
    /// Filled horizontally from 0 to 1.
    Ref<Image> ProgressBar;
    /// Its left padding places the first notch.
    Ref<HorizontalLayoutGroup> ProgressLayout;
    Ref<UIList> ProgressNotchList;
    /// Used to place the notches until the notch list has a width of its own.
    float progressBarWidth = 290;

    /// While its fill animation plays.
    bool OngoingProgressUpdate() const;
    /// May throw when its data is missing.
    void UpdateProgressUI();

    int LastSeenSurvivorCount() const { return _LastSeenSurvivorCount; }

private:
    void WhenUpdated() override;

    static bool IsPlayerOnValidIsland();
    static int SurvivorGoal();
    static int SurvivorCount();

    void SetSurvivors(int survivorCount);
    void InitProgressUI();
    void InitProgressNotchUI();
    void AnimateSurvivorGainInProgressBar(int currentRescued);
    void OnProgressAchieved() const;
    static void ShowNewCampLevelIfNeeded();
    void ShowCount(int count) const;

    Ref<RectTransform> _ProgressNotchListTransform;
    Tween _TweenAnimation;
    bool _Initialized = false;
    int _LastSeenSurvivorCount = 0;
};

} // namespace Vantreel
