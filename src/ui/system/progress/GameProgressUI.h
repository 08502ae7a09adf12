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

/// The bar of finished islands against all islands, with a notch per island. It animates a gain once per player.
class GameProgressUI final : public SceneBehaviour {
    REFLECTED(GameProgressUI, SceneBehaviour);

public:
    /// The server savegame's count that the player saw last.
    static constexpr std::string_view STORE_ISLAND_COUNT_KEY = "LastFinishedIslandCount";

    Ref<TextLabel> FinishedIslands;
    /// Filled horizontally from 0 to 1.
    Ref<Image> ProgressBar;
    Ref<HorizontalLayoutGroup> ProgressLayout;
    Ref<UIList> ProgressNotchList;
    /// Used to place the notches until the notch list has a width of its own.
    float progressBarWidth = 290;

    /// A floor for the finished count, while the island being finished is not counted yet.
    void SetFinishedIslandCountManually(int finished);
    /// Refreshes and animates it.
    void UpdateProgressUI();
    /// While the gain animation plays.
    bool OngoingProgressUpdate() const;

    int LastSeenIslandCount() const { return _LastSeenIslandCount; }

private:
    void WhenUpdated() override;

    int FinishedCount() const;
    void Initialize();
    void InitProgressNotchUI();
    void ShowCount(int count);
    void AnimateGain(int finished);

    Ref<RectTransform> _ProgressNotchListTransform;
    Tween _TweenAnimation;
    bool _Initialized = false;
    int _LastSeenIslandCount = 0;
    int _ManualFinishedIslandCount = 0;
};

} // namespace Vantreel
