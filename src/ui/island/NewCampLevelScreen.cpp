/*
 * Runs the camp level screen, a row of island pages under a headline that follows the page in
 * view. OnShowing works out the current level, animates the headline, builds the pages and then
 * scrolls to the player's island, in that order because each step uses the one before. While the
 * screen is open, WhenUpdated rewrites the headline, hides the tooltip on scrolling and keeps the
 * mentor hidden. Closing and hiding both release the pages' preview models, and hiding also lets
 * the mentor show again.
 */
#include "ui/island/NewCampLevelScreen.h"

#include "app/config/GlobalSoundConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/ContentManager.h"
#include "game/session/MentorScreen.h"
#include "metagame/api/ItemResponses.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/errors/ErrorResponse.h"
#include "ui/island/NewCampLevelElement.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/HorizontalScrollSnap.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIList.h"
#include "ui/shop/boxes/OpenBoxScreen.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {

REFLECT(NewCampLevelScreen, type) {
    type.FIELD(TitleGroup)
        .FIELD(TitleLoca)
        .FIELD(RescuedSurvivorsSubtitle)
        .FIELD(ProgressCanvas)
        .FIELD(ProgressList)
        .FIELD(ScrollRect)
        .FIELD(_BackBtn)
        .FIELD(_PremiumModeUi)
        .FIELD(_SubtitleFinishedIsland)
        .FIELD(_SubtitleIslandToProceed)
        .FIELD(_SubtitleLockedIsland)
        .FIELD(_SubtitleAlmostFinished)
        .FIELD(SurvivorsNeeded);
}

namespace {

// When the level hasn't changed, this short time replaces both the slide and the fade time.
constexpr float QuickSeconds = 0.1f;
constexpr float SlideSeconds = 1.0f;
constexpr float FadeSeconds = 0.25f;

Ref<LocalizeTextAsset> LoadText(const WeakAssetReference& reference) {
    // An empty reference gives a null text without asking the content manager to load it.
    return reference.IsNullOrEmpty() ? nullptr : ContentManager::Load<LocalizeTextAsset>(reference);
}

int CampLevelCount() {
    const Ref<IslandConfig> config = Island::Client().Config();
    return config ? static_cast<int>(config->SpawnConfigs.size()) : 0;
}

/// A camp level as an index into the island's camp levels.
int LevelIndex(int campLevel, int count) {
    // Levels count from 1 and are clamped first: with 5 levels, level 0 gives index 0, level 3
    // gives 2 and level 9 gives 4. The inner max keeps the upper bound at 1 or more, because
    // std::clamp needs a lower bound that doesn't exceed the upper one.
    return std::clamp(campLevel, 1, std::max(1, count)) - 1;
}

// The list must not be null, since it's dereferenced at once. An index outside the list gives
// null, so callers can ask for a page without checking the range.
Ref<NewCampLevelElement> PageAt(const Ref<UIList>& list, int index) {
    const auto elements = list->Elements();
    if (index < 0 || static_cast<std::size_t>(index) >= elements.size()) {
        return nullptr;
    }
    return elements[static_cast<std::size_t>(index)].As<NewCampLevelElement>();
}

void HideMentor(bool hide) {
    if (const Ref<MentorScreen> mentor = MentorScreen::Instance()) {
        mentor->SetHiddenTemporary(hide);
    }
}

void UpdatePlayerSigns() {
    if (const Ref<IslandVisual> island = IslandVisual::Current()) {
        island->UpdatePlayerSignActivity();
    }
}

} // namespace

void NewCampLevelScreen::WhenCreated() {
    Super::WhenCreated();
    if (TitleGroup) {
        // The position set in the layout is read once, before InitHeadline first moves the title.
        // The hidden position lies one title height further along y.
        _TitleGroupVisiblePos = TitleGroup->AnchoredPosition();
        _TitleGroupHiddenPos = _TitleGroupVisiblePos + Vector2(0.0f, TitleGroup->GetRect().height);
    }
}

void NewCampLevelScreen::OnShowing(const Model& model) {
    Super::OnShowing(model);
    const Ref<IslandConfig> config = Island::Client().Config();
    // Without an island or its camp levels the setup ends here, before the pages are built or the
    // mentor is hidden.
    if (!config || config->SpawnConfigs.empty()) {
        return;
    }
    const PlayerProfile& profile = PlayerProfile::Client();
    if (_PremiumModeUi) {
        _PremiumModeUi->SetActive(profile.HasPremiumMode());
    }
    HideMentor(true);
    UpdatePlayerSigns();
    const int count = CampLevelCount();
    // This has to be set before InitHeadline, whose survivor text depends on it.
    _CurrentLvlIdx = LevelIndex(profile.CampLevel(), count);
    // Both levels go through the same clamp, so a step beyond the last level counts as no change:
    // with 5 levels, going from 5 to 6 compares index 4 with 4 and plays the short animation.
    InitHeadline(LevelIndex(model.PreviousLevel, count) == _CurrentLvlIdx);
    InitIslandProgressionElements();
    SelectCurrentIslandProgressionElement();
}

// The two tweens are appended to one sequence, so the fade begins when the slide is over. A new
// level takes 1 + 0.25 = 1.25 seconds, an unchanged one 0.1 + 0.1 = 0.2 seconds.
void NewCampLevelScreen::InitHeadline(bool sameLevel) {
    Tween sequence = Tweens::Sequence();
    if (TitleGroup) {
        TitleGroup->SetAnchoredPosition(_TitleGroupHiddenPos);
        sequence.Append(
            Tweens::MoveAnchored(TitleGroup, _TitleGroupVisiblePos, sameLevel ? QuickSeconds : SlideSeconds));
    }
    UpdateSurvivorInfoText();
    if (ProgressCanvas) {
        ProgressCanvas->SetAlpha(0.0f);
        sequence.Append(Tweens::Fade(ProgressCanvas, 1.0f, sameLevel ? QuickSeconds : FadeSeconds));
    }
}

void NewCampLevelScreen::InitIslandProgressionElements() {
    // The pages of an earlier showing release their preview models before the list is filled
    // again.
    DestroyAllR2TElements();
    if (!ProgressList) {
        return;
    }
    const int islands = PlayerProfile::GetNumberOfIslands();
    // Shows the finished islands, the next one and one locked island after it: 3 finished of 10
    // give 5 pages. With all 10 finished the sum of 12 is cut to 10. The inner max keeps the clamp
    // range valid when there are no islands.
    const int pages = std::clamp(PlayerProfile::Client().GetNumberOfFinishedIslands() + 2, 1, std::max(1, islands));
    std::vector<NewCampLevelElement::Model> models;
    models.reserve(static_cast<std::size_t>(pages));
    for (int index = 0; index < pages; ++index) {
        // Page numbers are island indexes, which is why UpdateHeadlineInfoText can compare a page
        // directly with the number of finished islands.
        models.emplace_back(index, Island::GetIslandConfig(index), GetCanvas());
    }
    ProgressList->Show<NewCampLevelElement::Model>(models);
}

void NewCampLevelScreen::SelectCurrentIslandProgressionElement() {
    const Ref<HorizontalScrollSnap> snap = ScrollRect ? ScrollRect->GetComponent<HorizontalScrollSnap>() : nullptr;
    if (!snap) {
        return;
    }
    // The starting screen is the island's index plus one, so index 0 gives 1, while CurrentPage()
    // serves elsewhere as a list index from 0. It has to be set before the reset that uses it.
    snap->StartingScreen = Island::GetIslandIndex(Island::Client().Config()) + 1;
    snap->ResetToStartingScreen();
    snap->SwipeCallback = {this, &NewCampLevelScreen::OnSwipe};
}

void NewCampLevelScreen::WhenUpdated() {
    Super::WhenUpdated();
    UpdateHeadlineInfoText();
    // The exact comparison is intended for change detection: whenever the scroll position differs
    // from the last one seen, an open tooltip is hidden, since the image it belongs to has moved.
    if (ScrollRect && ScrollRect->HorizontalNormalizedPosition() != _LastScrollPosition) {
        _LastScrollPosition = ScrollRect->HorizontalNormalizedPosition();
        if (const Ref<DefaultTooltip> tooltip = DefaultTooltip::Instance()) {
            tooltip->ManualHide();
        }
    }
    // Repeated on each update, so a mentor that appears while the screen is open gets hidden as
    // well.
    HideMentor(true);
}

void NewCampLevelScreen::UpdateHeadlineInfoText() {
    const Ref<HorizontalScrollSnap> snap = ScrollRect ? ScrollRect->GetComponent<HorizontalScrollSnap>() : nullptr;
    if (!snap || !ProgressList) {
        return;
    }
    const int page = snap->CurrentPage();
    const Ref<NewCampLevelElement> element = PageAt(ProgressList, page);
    if (!element || !element->GetModel().IslandConfig) {
        return;
    }
    if (TitleLoca) {
        TitleLoca->SetLoca(element->GetModel().IslandConfig->IslandName);
    }
    // The player's own island is handled first and shows survivor numbers, whatever its place
    // among the finished islands.
    if (element->GetModel().IslandConfig == Island::Client().Config()) {
        UpdateSurvivorInfoText();
        return;
    }
    if (!RescuedSurvivorsSubtitle) {
        return;
    }
    const int finished = PlayerProfile::Client().GetNumberOfFinishedIslands();
    // With 3 finished islands, pages 0 to 2 read as finished, page 3 as the one to proceed to, and
    // page 4 as locked, with the name of page 3's island as its argument.
    if (page < finished) {
        RescuedSurvivorsSubtitle->SetLoca(LoadText(_SubtitleFinishedIsland));
    } else if (page == finished) {
        RescuedSurvivorsSubtitle->SetLoca(LoadText(_SubtitleIslandToProceed));
    } else {
        const Ref<NewCampLevelElement> previous = PageAt(ProgressList, page - 1);
        RescuedSurvivorsSubtitle->SetLocaWithArgs(LoadText(_SubtitleLockedIsland),
                                                  {previous ? previous->GetIslandName() : std::string()});
    }
}

void NewCampLevelScreen::UpdateSurvivorInfoText() {
    const Ref<IslandConfig> config = Island::Client().Config();
    if (!RescuedSurvivorsSubtitle || !config) {
        return;
    }
    const PlayerProfile& profile = PlayerProfile::Client();
    const Ref<IslandConfig> current = IslandConfig::Current();
    const int goal = current ? current->RescueSurvivorsGoal : config->RescueSurvivorsGoal;
    // Progress is a fraction of the goal and is rounded, not cut: 0.29 of 100 gives 29 even if the
    // float product falls slightly short of it.
    const int rescued = static_cast<int>(std::nearbyint(profile.IslandGoalProgress() * static_cast<float>(goal)));
    const int count = static_cast<int>(config->SpawnConfigs.size());
    // _CurrentLvlIdx counts from 0, so the next level exists only if the index plus one is below
    // the count. At index 1, with 80 survivors needed for the next level and 50 rescued, the text
    // gets 30 and 2, the second being the current level counted from 1.
    if (_CurrentLvlIdx + 1 < count) {
        const Ref<IslandSpawnConfig>& next = config->SpawnConfigs[static_cast<std::size_t>(_CurrentLvlIdx) + 1];
        const int needed = (next ? next->SurvivorsNeeded : 0) - rescued;
        RescuedSurvivorsSubtitle->SetLocaWithArgs(LoadText(SurvivorsNeeded), {needed, _CurrentLvlIdx + 1});
        return;
    }
    // On the last level the island's goal takes the place of the next level: a goal of 100 with 98
    // rescued leaves 2, and at 100 or more the subtitle is blank.
    const int left = goal - rescued;
    if (left < 1) {
        RescuedSurvivorsSubtitle->SetText(std::string());
    } else {
        RescuedSurvivorsSubtitle->SetLocaWithArgs(LoadText(_SubtitleAlmostFinished), {left});
    }
}

void NewCampLevelScreen::OnSwipe() {
    if (const Ref<GlobalSoundConfig> sounds = GlobalSoundConfig::Instance();
        sounds && !sounds->UIScrollSound.IsNullOrEmpty()) {
        SoundManager::Play(sounds->UIScrollSound, Vector3::Zero);
    }
}

void NewCampLevelScreen::ToogleScreenInteraction(bool isAnimating) {
    if (_BackBtn) {
        // The argument tells whether something is animating, so true disables the back button.
        _BackBtn->SetInteractable(!isAnimating);
    }
}

// Requests one reward per call, the first in the profile's list. The back button is disabled at
// the start, so each way out has to enable it again: both early returns and both callbacks. A path
// without that would leave the player with a dead button.
void NewCampLevelScreen::CollectNewCampLevelRewards() {
    ToogleScreenInteraction(true);
    PlayerProfile& profile = PlayerProfile::Client();
    // This check has to come before front(), which is undefined on an empty list.
    if (!profile.HasUncollectedCampLevelRewards()) {
        ToogleScreenInteraction(false);
        return;
    }
    const std::string rewardId = profile.CampLevelRewardsToCollect().front();
    if (!profile.CheckIfCanCollectCampLevelReward(rewardId).IsAllowed()) {
        ToogleScreenInteraction(false);
        return;
    }
    profile.RequestCollectCampLevelReward(
        rewardId,
        {this,
         [this](const ItemRewardResponse& response) {
             // A response without items opens no box, but the button below is still enabled again.
             if (!response.RewardItems.empty()) {
                 OpenBoxScreen::Show(
                     OpenBoxScreen::Model(MetaGameGlobalConfig::Instance()->CampLevelRewardBox, response.RewardItems));
             }
             ToogleScreenInteraction(false);
         }},
        {this, [this](const Shared<ErrorResponse>&) { ToogleScreenInteraction(false); }});
}

void NewCampLevelScreen::Close() {
    Super::Close();
    // OnHidden makes the same call; a second pass only sets the pages' preview fields to nullptr
    // again.
    DestroyAllR2TElements();
}

void NewCampLevelScreen::OnHidden() {
    Super::OnHidden();
    UpdatePlayerSigns();
    DestroyAllR2TElements();
    // Undoes the hiding repeated in WhenUpdated; without it the mentor would stay hidden after the
    // screen is gone.
    HideMentor(false);
}

void NewCampLevelScreen::DestroyAllR2TElements() {
    if (!ProgressList || !ProgressList->ContentParent) {
        return;
    }
    // Children without a page component are skipped, so other objects may sit under the same
    // parent.
    for (const Ref<Transform>& child : ProgressList->ContentParent->Children()) {
        if (const Ref<NewCampLevelElement> element = child->GetComponent<NewCampLevelElement>()) {
            element->DestroyCurrentModels();
        }
    }
}

} // namespace Vantreel
