/*
 * Shows the number of finished islands as a label and a bar, and animates it when it has risen
 * above the count stored in the server savegame. The first UpdateProgressUI call sets up the
 * notches and shows the stored count; each call then leaves a running animation alone, shows a
 * count that did not rise at once, or stores the new count and animates towards it. WhenUpdated
 * lays the notches out again when their list changes width.
 */
#include "ui/system/progress/GameProgressUI.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/island/ProgressNotchElement.h"
#include "ui/menus/UIList.h"

namespace Vantreel {

REFLECT(GameProgressUI, type) {
    type.FIELD(FinishedIslands).FIELD(ProgressBar).FIELD(ProgressLayout).FIELD(ProgressNotchList);
    type.FIELD(progressBarWidth);
}

namespace {

// Seconds of the gain animation.
constexpr float GainDelay = 0.25f;
constexpr float GainGrow = 0.75f;
constexpr float GainFill = 1.0f;
constexpr float GainShrink = 1.5f;
constexpr float GainScale = 1.5f;

// 3 of 12 gives 0.25; a total of 0 gives 0 rather than a division by zero.
float Share(int count, int total) {
    return total < 1 ? 0.0f : static_cast<float>(count) / static_cast<float>(total);
}

} // namespace

void GameProgressUI::SetFinishedIslandCountManually(int finished) {
    // Initialize resets this to 0, so it has to be set after the first UpdateProgressUI call.
    _ManualFinishedIslandCount = finished;
}

bool GameProgressUI::OngoingProgressUpdate() const {
    return _TweenAnimation.IsActive() && _TweenAnimation.IsPlaying();
}

int GameProgressUI::FinishedCount() const {
    return std::max(PlayerProfile::Client().GetNumberOfFinishedIslands(), _ManualFinishedIslandCount);
}

void GameProgressUI::Initialize() {
    _Initialized = true;
    _ManualFinishedIslandCount = 0;
    if (ProgressNotchList) {
        _ProgressNotchListTransform = ProgressNotchList->GetComponent<RectTransform>();
    }
    InitProgressNotchUI();
    ShowCount(ServerSavegame::GetInt(STORE_ISLAND_COUNT_KEY, 0));
}

void GameProgressUI::ShowCount(int count) {
    _LastSeenIslandCount = count;
    ServerSavegame::SetInt(STORE_ISLAND_COUNT_KEY, count);
    if (FinishedIslands) {
        FinishedIslands->SetText(Format("{0}", count));
    }
    const int total = PlayerProfile::GetNumberOfIslands();
    if (total >= 1 && ProgressBar) {
        ProgressBar->SetFillAmount(Share(count, total));
    }
}

void GameProgressUI::InitProgressNotchUI() {
    // Without a width of its own the list keeps the last known one, 290 by default. 300 over 12
    // islands gives notches of 25.
    if (_ProgressNotchListTransform && _ProgressNotchListTransform->SizeDelta().x > 0) {
        progressBarWidth = _ProgressNotchListTransform->SizeDelta().x;
    }
    const int total = PlayerProfile::GetNumberOfIslands();
    std::vector<ProgressNotchElement::Model> notches;
    for (int island = 0; island < total; ++island) {
        notches.emplace_back(progressBarWidth / static_cast<float>(total));
    }
    if (ProgressNotchList) {
        ProgressNotchList->Show(notches);
    }
    if (_ProgressNotchListTransform) {
        _ProgressNotchListTransform->SetHasChanged(false);
    }
}

void GameProgressUI::UpdateProgressUI() {
    if (!_Initialized) {
        Initialize();
    }
    if (OngoingProgressUpdate()) {
        return;
    }
    const int finished = FinishedCount();
    const int stored = ServerSavegame::GetInt(STORE_ISLAND_COUNT_KEY, 0);
    // A stored count above the real one is lowered here, so that a later gain animates again.
    if (stored >= finished) {
        ShowCount(finished);
        return;
    }
    // Puts the old count on screen as the start of the animation. It also writes that count back,
    // so the new one has to be stored after it.
    ShowCount(stored);
    // Stored before the animation, so that it plays once.
    _LastSeenIslandCount = finished;
    ServerSavegame::SetInt(STORE_ISLAND_COUNT_KEY, finished);
    ServerSavegame::Save();
    AnimateGain(finished);
}

// With label and bar set it takes 2.75 s: 0.25 s wait, growth of 0.75 s alongside a fill of 1 s,
// the new text, then 1.5 s shrinking.
void GameProgressUI::AnimateGain(int finished) {
    _TweenAnimation.Kill();
    Tween sequence = Tweens::Sequence().AppendInterval(GainDelay);
    if (FinishedIslands) {
        sequence.Append(Tweens::Scale(FinishedIslands->GetTransform(), GainScale, GainGrow));
    }
    if (ProgressBar) {
        sequence.Join(
            Tweens::Fill(ProgressBar, Share(_LastSeenIslandCount, PlayerProfile::GetNumberOfIslands()), GainFill));
    }
    const Ref<TextLabel> label = FinishedIslands;
    const std::string text = Format("{0}", finished);
    sequence.AppendCallback({this, [label, text] {
                                 if (label) {
                                     label->SetText(text);
                                 }
                             }});
    if (FinishedIslands) {
        sequence.Append(Tweens::Scale(FinishedIslands->GetTransform(), 1.0f, GainShrink));
    }
    _TweenAnimation = sequence.SetTarget(this).SetUnscaled().Play();
}

void GameProgressUI::WhenUpdated() {
    if (_ProgressNotchListTransform && _ProgressNotchListTransform->HasChanged() &&
        _ProgressNotchListTransform->SizeDelta().x != progressBarWidth) {
        InitProgressNotchUI();
    }
}

} // namespace Vantreel
