/*
 * Shows how many survivors an island has rescued, lays out its camp-level notches and plays the
 * gain since the player's last look. UpdateProgressUI is the entry: it sets up the island or just
 * refreshes the notches, then compares the live count with the one stored in the server savegame
 * under a key per island. A gain is stored first and then animated, while a count without a gain
 * shows at once; on the current island both ways end by asking the screen to collect rewards.
 * WhenUpdated lays out the notches again when their list changes width.
 */
#include "ui/system/progress/CampLevelProgressUI.h"

#include "app/config/GlobalSoundConfig.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/audio/SoundManager.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandSpawnConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/PremiumPassConfig.h"
#include "ui/island/NewCampLevelScreen.h"
#include "ui/menus/UIList.h"
#include "ui/shop/cards/CampLevelNotchElement.h"

namespace Vantreel {

REFLECT(CampLevelProgressUI, type) {
    type.FIELD(RescuedSurvivors).FIELD(TotalNeededSurvivors).FIELD(ProgressBar).FIELD(ProgressLayout);
    type.FIELD(ProgressNotchList).FIELD(progressBarWidth);
}

namespace {

// Seconds of the gain animation and of the pause before the rewards are collected.
constexpr float GainDelay = 1.25f;
constexpr float GainStep = 0.5f;
constexpr float CollectDelay = 0.35f;
constexpr float CollectDelayWithoutGain = 0.75f;
constexpr float GainScale = 1.5f;

void CollectWaitingRewards() {
    if (const Ref<NewCampLevelScreen> screen = NewCampLevelScreen::Instance()) {
        screen->CollectNewCampLevelRewards();
    }
}

} // namespace

bool CampLevelProgressUI::OngoingProgressUpdate() const {
    return _TweenAnimation.IsActive() && _TweenAnimation.IsPlaying();
}

bool CampLevelProgressUI::IsCurrentIsland() const {
    return _IslandConfig && _IslandConfig == Island::Client().Config();
}

int CampLevelProgressUI::SurvivorGoal() const {
    return _IslandConfig ? _IslandConfig->RescueSurvivorsGoal : 0;
}

// Another island is all or nothing: its goal when its index is below the number of finished
// islands, otherwise 0.
int CampLevelProgressUI::SurvivorCount() const {
    if (!_IslandConfig) {
        return 0;
    }
    if (!IsCurrentIsland()) {
        const bool finished =
            Island::GetIslandIndex(_IslandConfig) < PlayerProfile::Client().GetNumberOfFinishedIslands();
        return finished ? SurvivorGoal() : 0;
    }
    // Progress is a share of the goal, so 0.35 of 40 gives 14. Rounding keeps a share that is
    // slightly too low from losing a survivor.
    return Math::RoundToInt(static_cast<double>(PlayerProfile::Client().IslandGoalProgress()) * SurvivorGoal());
}

bool CampLevelProgressUI::IsRewardCollected(int campLevel) const {
    const PlayerProfile& profile = PlayerProfile::Client();
    if (Island::GetIslandIndex(_IslandConfig) < profile.GetNumberOfFinishedIslands()) {
        return true;
    }
    if (!IsCurrentIsland()) {
        return campLevel < profile.GetCampLevelOfIsland(_IslandConfig);
    }
    // The waiting rewards are taken off the top: at camp level 5 with 2 waiting, levels 1 and 2
    // count as collected and 3 does not.
    return campLevel < profile.CampLevel() - static_cast<int>(profile.CampLevelRewardsToCollect().size());
}

void CampLevelProgressUI::ShowCount(int count) const {
    const int goal = SurvivorGoal();
    if (RescuedSurvivors) {
        RescuedSurvivors->SetText(Format("{0}/{1}", count, goal));
    }
    if (TotalNeededSurvivors) {
        TotalNeededSurvivors->SetText(Format("{0}", goal));
    }
    // Without a goal the bar keeps its fill, which avoids dividing by zero.
    if (goal > 0 && ProgressBar) {
        ProgressBar->SetFillAmount(static_cast<float>(count) / static_cast<float>(goal));
    }
}

void CampLevelProgressUI::InitProgressUI(Ref<IslandConfig> config) {
    _Initialized = true;
    _IslandConfig = config;
    // The key must be set before the stored count is read below, and it holds the island's index,
    // so each island keeps its own count.
    KEY_LAST_SURVIVOR_COUNT = Format("{0}{1}", LastSurvivorCountKeyPrefix, Island::GetIslandIndex(config));
    if (ProgressNotchList) {
        _ProgressNotchListTransform = ProgressNotchList->GetComponent<RectTransform>();
    }
    InitProgressNotchUI();
    _LastSeenSurvivorCount = ServerSavegame::GetInt(KEY_LAST_SURVIVOR_COUNT, 0);
    ShowCount(_LastSeenSurvivorCount);
}

void CampLevelProgressUI::InitProgressNotchUI() {
    if (!_IslandConfig || _IslandConfig->SpawnConfigs.empty()) {
        return;
    }
    // A list that has no width yet gives notches of width 0; WhenUpdated lays them out again once
    // the width differs.
    const float width = _ProgressNotchListTransform ? _ProgressNotchListTransform->GetRect().width : 0.0f;
    progressBarWidth = width > 0 ? width : 0.0f;
    const auto& steps = _IslandConfig->SpawnConfigs;
    const auto needed = [&](std::size_t index) { return steps[index] ? steps[index]->SurvivorsNeeded : 0; };
    const auto goal = static_cast<float>(SurvivorGoal());
    const Ref<PremiumPassConfig> pass = PremiumPassConfig::Instance();
    std::vector<CampLevelNotchElement::Model> notches;
    int previous = needed(0);
    for (std::size_t step = 1; step < steps.size(); ++step) {
        const int difference = needed(step) - previous;
        // Needed counts must rise from step to step. The first that does not ends the notches, so
        // later steps get none either.
        if (difference < 1) {
            break;
        }
        const float ratio = goal / static_cast<float>(difference);
        if (ratio <= 0) {
            break;
        }
        const int level = static_cast<int>(step);
        const PremiumPassConfig::VisibleReward visible = pass->GetVisibleCampLevelRewardFor(_IslandConfig, level - 1);
        const std::vector<GameItemReward>& rewards = pass->GetCampLevelRewardFor(_IslandConfig, level - 1);
        const int amount = visible.IsNoneBoxReward && !rewards.empty() ? rewards.front().Amount : 1;
        // The notch's width is the level's part of the bar: width 300, goal 60 and a difference of
        // 12 give ratio 5 and width 60.
        notches.emplace_back(progressBarWidth / ratio, visible.ItemConfig, amount, needed(step),
                             IsRewardCollected(level), steps[step] ? steps[step]->TrapLimit : 0);
        previous = needed(step);
    }
    if (ProgressNotchList) {
        ProgressNotchList->Show(notches);
    }
    if (_ProgressNotchListTransform) {
        // Cleared after the layout, so that WhenUpdated reacts to later changes.
        _ProgressNotchListTransform->SetHasChanged(false);
    }
}

void CampLevelProgressUI::RefreshNotches() const {
    if (!ProgressNotchList) {
        return;
    }
    // Counts in the order in which InitProgressNotchUI added the notches, where the first is level
    // 1.
    int level = 1;
    for (const Ref<UIListElementBase>& element : ProgressNotchList->Elements()) {
        if (const Ref<CampLevelNotchElement> notch = element.As<CampLevelNotchElement>()) {
            notch->SetCollectedState(IsRewardCollected(level));
        }
        ++level;
    }
}

Routine CampLevelProgressUI::UpdateProgressUI(Ref<IslandConfig> islandConfig) {
    if (!IslandConfig::Current() || !Island::Client().IsValid()) {
        co_return;
    }
    // A page may be reused for another island, which must not show or store the earlier one's count.
    if (!_Initialized || islandConfig != _IslandConfig) {
        InitProgressUI(islandConfig);
    } else {
        RefreshNotches();
    }
    if (OngoingProgressUpdate()) {
        co_return;
    }
    const int count = SurvivorCount();
    const bool current = IsCurrentIsland();
    // An island other than the current one uses its own count as last seen, so it never takes the
    // gain branch below.
    const int lastSeen = current ? ServerSavegame::GetInt(KEY_LAST_SURVIVOR_COUNT, 0) : count;
    if (count > lastSeen) {
        if (const Ref<NewCampLevelScreen> screen = NewCampLevelScreen::Instance()) {
            screen->ToogleScreenInteraction(true);
        }
        ShowCount(lastSeen);
        // Set before AnimateGain, which takes the bar's target fill from this field.
        _LastSeenSurvivorCount = count;
        ServerSavegame::SetInt(KEY_LAST_SURVIVOR_COUNT, count);
        ServerSavegame::Save();
        AnimateGain(count);
        co_return;
    }
    // A count below the stored one is shown but leaves the stored one as it is.
    ShowCount(count);
    if (current) {
        co_yield Seconds(CollectDelayWithoutGain);
        CollectWaitingRewards();
    }
}

void CampLevelProgressUI::AnimateGain(int count) {
    _TweenAnimation.Kill();
    const int goal = SurvivorGoal();
    const float fill = goal < 1 ? 0.0f : static_cast<float>(_LastSeenSurvivorCount) / static_cast<float>(goal);
    Tween sequence = Tweens::Sequence().AppendInterval(GainDelay);
    sequence.AppendCallback(
        {this, [] { SoundManager::Play(GlobalSoundConfig::Instance()->NewCampLevelReached, Vector3()); }});
    if (RescuedSurvivors) {
        sequence.Append(Tweens::Scale(RescuedSurvivors->GetTransform(), GainScale, GainStep));
    }
    if (ProgressBar) {
        sequence.Join(Tweens::Fill(ProgressBar, fill, GainStep));
    }
    const Ref<TextLabel> label = RescuedSurvivors;
    const std::string text = Format("{0}/{1}", count, goal);
    sequence.AppendCallback({this, [label, text] {
                                 if (label) {
                                     label->SetText(text);
                                 }
                             }});
    if (RescuedSurvivors) {
        sequence.Append(Tweens::Scale(RescuedSurvivors->GetTransform(), 1.0f, GainStep));
    }
    sequence.AppendInterval(CollectDelay);
    sequence.AppendCallback({this, [] { CollectWaitingRewards(); }});
    _TweenAnimation = sequence.SetTarget(this).SetUnscaled().Play();
}

void CampLevelProgressUI::WhenUpdated() {
    if (_ProgressNotchListTransform && _ProgressNotchListTransform->HasChanged() &&
        _ProgressNotchListTransform->GetRect().width != progressBarWidth) {
        InitProgressNotchUI();
    }
}

} // namespace Vantreel
