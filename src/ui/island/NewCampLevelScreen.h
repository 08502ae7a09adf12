#pragma once

#include "framework/content/WeakAssetReference.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAssigner;
class UIButton;
class UIList;

/// The camp level before the screen opened.
struct NewCampLevelScreenModel {
    /// The current camp level when it did not change.
    int PreviousLevel = 0;

    NewCampLevelScreenModel() = default;
    /// The preselected level is not used.
    NewCampLevelScreenModel(int prevLvl, int preselctedLevel) : PreviousLevel(prevLvl) { (void)preselctedLevel; }
};

/// The player's way through the islands: a swiped page per island with its finish reward, the items still to find
/// and its camp-level bar, under a headline with the survivors still needed. It collects waiting camp-level rewards
/// while the bar animates.
class NewCampLevelScreen final : public UIMenu<NewCampLevelScreen, NewCampLevelScreenModel> {
    REFLECTED(NewCampLevelScreen, UIMenu<NewCampLevelScreen, NewCampLevelScreenModel>);

public:
    using Model = NewCampLevelScreenModel;

    Ref<RectTransform> TitleGroup;
    Ref<LocalizeTextAssigner> TitleLoca;
    Ref<LocalizeTextAssigner> RescuedSurvivorsSubtitle;
    Ref<CanvasGroup> ProgressCanvas;
    Ref<UIList> ProgressList;
    Ref<ScrollView> ScrollRect;

    /// The back button is locked while rewards animate.
    void ToogleScreenInteraction(bool isAnimating);
    void CollectNewCampLevelRewards();
    void Close() override;

protected:
    void OnShowing(const Model& model) override;
    void OnHidden() override;
    void WhenCreated() override;
    void WhenUpdated() override;

private:
    void InitHeadline(bool sameLevel);
    void InitIslandProgressionElements();
    void SelectCurrentIslandProgressionElement();
    void UpdateHeadlineInfoText();
    void UpdateSurvivorInfoText();
    void OnSwipe();
    void DestroyAllR2TElements();

    Ref<UIButton> _BackBtn;
    Ref<SceneObject> _PremiumModeUi;
    WeakAssetReference _SubtitleFinishedIsland;
    WeakAssetReference _SubtitleIslandToProceed;
    WeakAssetReference _SubtitleLockedIsland;
    WeakAssetReference _SubtitleAlmostFinished;
    WeakAssetReference SurvivorsNeeded;
    Vector2 _TitleGroupVisiblePos;
    Vector2 _TitleGroupHiddenPos;
    int _CurrentLvlIdx = 0;
    float _LastScrollPosition = 0;
};

} // namespace Vantreel
