/*
 * Counts _Seconds down by frame time, announces the numbers 3, 2 and 1, and then starts the
 * fight's session. StartTime either starts the session at once, when the countdown is skipped, or
 * launches a coroutine that calls CountDown at the end of each frame. Both ways go through
 * FinishCountDown before SessionStart.
 */
#include "ui/hud/ActionIntro.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/CoroutineManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/session/GS_Action.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/system/TextNotification.h"

namespace Vantreel {

namespace {

constexpr int HighestNumber = 3;

void Announce(std::string text) {
    TextNotification::Show(
        {std::move(text), TextNotificationDuration::Normal, TextNotificationSize::Normal, true, false});
}

} // namespace

REFLECT(ActionIntro, type) {
    type.FIELD(CountDownSounds).FIELD(CountDownGoSound).FIELD(Speed).FIELD(SkipCountdown).FIELD(_Seconds);
}

void ActionIntro::StartTime() {
    if (!SkipCountdown) {
        // The HUD may be inactive, and then runs no routine of its own.
        CoroutineManager::StartSafeCoroutine(SessionRunnerTimer());
        return;
    }
    FinishCountDown();
    GS_Action::Instance()->SessionStart();
    SetEnabled(false);
}

Routine ActionIntro::SessionRunnerTimer() {
    co_yield EndOfFrame;
    while (const Ref<GS_Action> action = GS_Action::Instance()) {
        if (!SkipCountdown && !action->IsActiveAndEnabled()) {
            co_return;
        }
        if (SkipCountdown || CountDown()) {
            FinishCountDown();
            action->SessionStart();
            co_return;
        }
        co_yield EndOfFrame;
    }
}

bool ActionIntro::CountDown() {
    const float secondsBefore = _Seconds;
    // At the default 2 counts a second, the starting 4 lasts two seconds, and 3 appears after half
    // a second.
    _Seconds -= Time::DeltaTime() * Speed;
    // Tested before the numbers, so a frame from 1.5 to -0.1 ends the count without showing 1.
    if (_Seconds <= 0.0f) {
        return true;
    }

    // A frame that passes several numbers shows the smallest.
    for (int number = 1; number <= HighestNumber; ++number) {
        // From 3.2 to 1.9, number 1 is not reached, 2 is shown and the loop stops before 3.
        if (HasTimePastShowCountDown(number, secondsBefore)) {
            break;
        }
    }
    return false;
}

bool ActionIntro::HasTimePastShowCountDown(int time, float secondsBefore) const {
    const auto mark = static_cast<float>(time);
    // Landing exactly on a number counts as passing it: 3.2 to 3.0 shows 3, and the next frame,
    // which begins at 3.0, does not repeat it.
    if (secondsBefore <= mark || _Seconds > mark) {
        return false;
    }
    Announce(std::to_string(time));
    SoundManager::Play(CountDownSounds, Vector3::Zero);
    return true;
}

void ActionIntro::FinishCountDown() {
    // The flag is set even when skipping, so a later call stays silent too.
    if (std::exchange(_Finished, true) || SkipCountdown) {
        return;
    }
    Announce(Localize(GlobalLocalizationConfigs::Instance()->TextNotification_ActionIntroFinishText));

    const GameItemConfigIdentifier heroId = PlayerProfile::Client().SelectedHeroId();
    if (heroId.IsValid() && GameItemsLibrary::Instance().GetItem(heroId)) {
        SoundManager::Play(CountDownGoSound, Vector3::Zero);
    }
}

} // namespace Vantreel
