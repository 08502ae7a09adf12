#pragma once

#include "framework/content/WeakAssetReference.h"
#include "tutorial/TutorialBase.h"

namespace Vantreel {

class AudioCueConfig;

/// Shows the build phase's queued trap and zombie introductions at once.
class TutorialShowIntroUI final : public TutorialBase {
    REFLECTED(TutorialShowIntroUI, TutorialBase);

public:
    bool Run() override;
    void Finish() override;

private:
    static void TriggerIntroductions();
};

/// Switches the level's lane markings on or off.
class TutorialShowLane final : public TutorialBase {
    REFLECTED(TutorialShowLane, TutorialBase);

public:
    bool ShowLane = false;

    bool Run() override;
    void Finish() override {}
};

/// Points an edge-of-screen notification at an object, even while notifications are switched off.
class TutorialShowNotification final : public TutorialBase {
    REFLECTED(TutorialShowNotification, TutorialBase);

public:
    bool Run() override;
    void Finish() override {}

private:
    Ref<Transform> _Target;
    /// The notification's icon; empty for the template's own.
    WeakAssetReference _Sprite;
};

/// Plays a sound once at the step's place.
class TutorialPlaySound final : public TutorialBase {
    REFLECTED(TutorialPlaySound, TutorialBase);

public:
    WeakAssetReference Sound;

    bool Run() override;
    void Finish() override {}

private:
    void WhenStarted() override;

    Ref<AudioCueConfig> _SoundHandle;
};

/// Reports a named tutorial step to the telemetry.
class TutorialSendStep final : public TutorialBase {
    REFLECTED(TutorialSendStep, TutorialBase);

public:
    std::string tutorialStep;

    bool Run() override;
    void Finish() override;
};

} // namespace Vantreel
