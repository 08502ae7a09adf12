#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class AudioCueConfig;

/// Counts 3, 2, 1 and then starts the fight's session.
class ActionIntro final : public SceneBehaviour {
    REFLECTED(ActionIntro, SceneBehaviour);

public:
    Ref<AudioCueConfig> CountDownSounds;
    Ref<AudioCueConfig> CountDownGoSound;
    /// Counts a second.
    float Speed = 2.0f;
    /// The session starts without a text or a sound. It also cuts a running count short.
    bool SkipCountdown = false;

    void StartTime();
    /// Shows the start text, once.
    void FinishCountDown();

private:
    Routine SessionRunnerTimer();
    /// True when the count has run out.
    bool CountDown();
    bool HasTimePastShowCountDown(int time, float secondsBefore) const;

    /// In counts, not in seconds of the clock.
    float _Seconds = 4.0f;
    bool _Finished = false;
};

} // namespace Vantreel
