/*
 * Keeps the bar of rescued survivors for the current island and decides when the camp level screen
 * opens or the island ends. UpdateProgressUI sets up the notches once, compares the live count
 * with the one in the server savegame, and either shows it at once or stores it and animates the
 * gain. WhenUpdated checks whether the map is free: below the goal it looks for a new camp level
 * to show, and at the goal it starts the end boss dialogs or finishes the island. Both halves
 * share the last seen count, which UpdateProgressUI sets.
 */
#include "ui/system/progress/IslandProgressUI.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalSoundConfig.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Dbg.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/island/IslandSpawnConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/errors/ErrorResponse.h"
#include "ui/island/NewCampLevelScreen.h"
#include "ui/island/ProgressNotchElement.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/UIList.h"
#include "ui/menus/UIManager.h"

namespace Vantreel {

REFLECT(IslandProgressUI, type) {
    type.FIELD(RescuedSurvivors).FIELD(ProgressBar).FIELD(ProgressLayout).FIELD(ProgressNotchList);
    type.FIELD(progressBarWidth);
}

namespace {

// Seconds of the gain animation.
constexpr float GainDelay = 0.25f;
constexpr float GainGrow = 0.5f;
constexpr float GainShrink = 0.5f;
constexpr float GainScale = 1.5f;

} // namespace

bool IslandProgressUI::OngoingProgressUpdate() const {
    return _TweenAnimation.IsActive() && _TweenAnimation.IsPlaying();
}

bool IslandProgressUI::IsPlayerOnValidIsland() {
    return IslandConfig::Current() && Island::Client().IsValid();
}

int IslandProgressUI::SurvivorGoal() {
    const Ref<IslandConfig> current = IslandConfig::Current();
    return current ? current->RescueSurvivorsGoal : 0;
}

int IslandProgressUI::SurvivorCount() {
    // A progress share of 0.35 and a goal of 40 give 14; without a current island the goal and so
    // the count are 0.
    return Math::RoundToInt(static_cast<double>(PlayerProfile::Client().IslandGoalProgress()) * SurvivorGoal());
}

void IslandProgressUI::ShowCount(int count) const {
    if (RescuedSurvivors) {
        RescuedSurvivors->SetText(Format("{0}/{1}", count, SurvivorGoal()));
    }
}

void IslandProgressUI::SetSurvivors(int survivorCount) {
    _LastSeenSurvivorCount = survivorCount;
    ServerSavegame::SetInt(LastSurvivorCountKey, survivorCount);
    ShowCount(survivorCount);
    const int goal = SurvivorGoal();
    if (goal >= 1 && ProgressBar) {
        ProgressBar->SetFillAmount(static_cast<float>(survivorCount) / static_cast<float>(goal));
    }
}

void IslandProgressUI::InitProgressUI() {
    _Initialized = true;
    if (ProgressNotchList) {
        _ProgressNotchListTransform = ProgressNotchList->GetComponent<RectTransform>();
    }
    InitProgressNotchUI();
    SetSurvivors(ServerSavegame::GetInt(LastSurvivorCountKey, 0));
}

void IslandProgressUI::InitProgressNotchUI() {
    const Ref<IslandConfig> config = Island::Client().Config();
    if (!config || config->SpawnConfigs.empty()) {
        return;
    }
    if (_ProgressNotchListTransform && _ProgressNotchListTransform->GetRect().width > 0) {
        progressBarWidth = _ProgressNotchListTransform->GetRect().width;
    }
    const auto& steps = config->SpawnConfigs;
    const auto needed = [&](std::size_t index) { return steps[index] ? steps[index]->SurvivorsNeeded : 0; };
    const auto goal = static_cast<float>(SurvivorGoal());
    std::vector<ProgressNotchElement::Model> notches;
    int previous = needed(0);
    // The first step's space becomes the left padding, each later step adds a notch as wide as its
    // space, and the last step adds one of width 0. With needs of 0, 10, 25 and 40, goal 40 and
    // width 400, the padding is 100 and the notches are 150, 150 and 0.
    for (std::size_t step = 1; step < steps.size(); ++step) {
        const int difference = needed(step) - previous;
        // A need that does not rise ends the layout, and the closing notch of width 0 is then left
        // out too.
        if (difference <= 0) {
            break;
        }
        const float parts = goal / static_cast<float>(difference);
        if (parts <= 0) {
            break;
        }
        const float space = progressBarWidth / parts;
        if (step == 1) {
            if (ProgressLayout) {
                ProgressLayout->SetPadding({.Left = Math::Round(space)});
            }
        } else {
            notches.emplace_back(space);
        }
        if (step == steps.size() - 1) {
            notches.emplace_back(0.0f);
        }
        previous = needed(step);
    }
    if (ProgressNotchList) {
        ProgressNotchList->Show(notches);
    }
    if (_ProgressNotchListTransform) {
        _ProgressNotchListTransform->SetHasChanged(false);
    }
}

void IslandProgressUI::UpdateProgressUI() {
    if (!IsPlayerOnValidIsland()) {
        return;
    }
    if (!_Initialized) {
        InitProgressUI();
    }
    if (OngoingProgressUpdate()) {
        return;
    }
    const int current = SurvivorCount();
    const int seen = ServerSavegame::GetInt(LastSurvivorCountKey, 0);
    // A stored count above the current one is brought down to it, so later gains are measured from
    // there.
    if (seen >= current) {
        SetSurvivors(current);
        return;
    }
    // The old count is the animation's start. This call also writes it to the field and the
    // savegame, so both get the new count after it.
    SetSurvivors(seen);
    // Stored before the animation, so that leaving the map halfway does not play it again.
    _LastSeenSurvivorCount = current;
    ServerSavegame::SetInt(LastSurvivorCountKey, current);
    ServerSavegame::Save();
    SoundManager::Play(GlobalSoundConfig::Instance()->SurvivorGainedSound, Vector3());
    AnimateSurvivorGainInProgressBar(current);
}

void IslandProgressUI::AnimateSurvivorGainInProgressBar(int currentRescued) {
    _TweenAnimation.Kill();
    const int goal = SurvivorGoal();
    // The caller has already put the new count in the field, so this is the bar's target: 14 of 40
    // gives 0.35.
    const float fill = goal < 1 ? 0.0f : static_cast<float>(_LastSeenSurvivorCount) / static_cast<float>(goal);
    Tween sequence = Tweens::Sequence().AppendInterval(GainDelay);
    if (RescuedSurvivors) {
        sequence.Append(Tweens::Scale(RescuedSurvivors->GetTransform(), GainScale, GainGrow));
    }
    if (ProgressBar) {
        sequence.Join(Tweens::Fill(ProgressBar, fill, GainGrow));
    }
    const std::string text = Format("{0}/{1}", currentRescued, goal);
    const Ref<TextLabel> label = RescuedSurvivors;
    sequence.AppendCallback({this, [label, text] {
                                 if (label) {
                                     label->SetText(text);
                                 }
                             }});
    if (RescuedSurvivors) {
        sequence.Append(Tweens::Scale(RescuedSurvivors->GetTransform(), 1.0f, GainShrink));
    }
    _TweenAnimation = sequence.SetTarget(this).SetUnscaled().Play();
}

void IslandProgressUI::WhenUpdated() {
    if (_ProgressNotchListTransform && _ProgressNotchListTransform->HasChanged() &&
        _ProgressNotchListTransform->GetRect().width != progressBarWidth) {
        InitProgressNotchUI();
    }
    const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance();
    // Nothing opens while the map does not allow interactions or gacha box items wait to be
    // opened.
    if (!IsPlayerOnValidIsland() || !archipelago || !archipelago->InteractionsAllowed() ||
        !PlayerProfile::Client().InstantOpeningGachaBoxItems().empty()) {
        return;
    }
    // Uses the last seen count, not the live one, so a gain counts here after UpdateProgressUI has
    // taken it in.
    if (_LastSeenSurvivorCount < SurvivorGoal()) {
        ShowNewCampLevelIfNeeded();
    } else {
        OnProgressAchieved();
    }
}

void IslandProgressUI::OnProgressAchieved() const {
    const Ref<ArchipelagoView> archipelago = ArchipelagoView::Instance();
    // A last seen count above the live one is out of date, so it must not finish the island.
    if (SurvivorCount() < _LastSeenSurvivorCount || !archipelago || !archipelago->CanFinishIsland()) {
        return;
    }
    const Ref<IslandVisual> visual = IslandVisual::Current();
    // The boss dialogs come first when the fight is switched on and the final phase is not done;
    // without a visual the island is finished directly.
    if (GlobalFeatureToggleConfig::Instance()->EnableEndbossFight && visual && !visual->FinalPhaseDone()) {
        archipelago->PlayIslandEndBossDialogs();
    } else {
        archipelago->IslandIsDone();
    }
}

void IslandProgressUI::ShowNewCampLevelIfNeeded() {
    const Ref<IslandConfig> island = Island::Client().Config();
    const std::string islandId = island ? island->ConfigId() : std::string();
    const int seenLevel = Preferences::GetInt(LastSeenCampLevelKey, -1);
    const bool seenHere = Preferences::GetString(CampLevelSeenForIslandIdKey) == islandId;
    // A level seen on another island does not count here, so the baseline is -1 and any level
    // above it is new.
    const int baseline = seenHere ? seenLevel : -1;
    if (UIManager::IsAnySubMenuActive() || UIManager::ActivePopup()) {
        return;
    }
    const PlayerProfile& profile = PlayerProfile::Client();
    const bool uncollected = !profile.CampLevelRewardsToCollect().empty();
    const int level = profile.CampLevel();
    // Waiting rewards open the screen even when the level has been seen.
    if (!PlayerProfile::ShowCampLevels() || (!uncollected && level == baseline)) {
        return;
    }
    if (uncollected || level > baseline) {
        // With no baseline at level 4 the screen gets 3 as the previous level; with baseline 2 at
        // level 4 it gets 2, covering both steps.
        const int previous = baseline == -1 ? level - 1 : baseline;
        NewCampLevelScreen::Show(NewCampLevelScreen::Model(previous, -1));
        Island::Client().RequestCurrentState({}, [](const Shared<ErrorResponse>& error) {
            Dbg::Error("Error while updating island {0}", error ? error->ToString() : std::string());
        });
    }
    // A level below the baseline opens nothing by itself but is stored too, so the next rise is
    // noticed.
    Preferences::SetInt(LastSeenCampLevelKey, level);
    Preferences::SetString(CampLevelSeenForIslandIdKey, islandId);
}

} // namespace Vantreel
