#pragma once

#include "tutorial/TutorialActionRunner.h"

namespace Vantreel {

/// A scripted cutscene, such as the intro of a level. Several cutscenes of a level play one after the other by their
/// order; a level intro plays once per player and level outside the tutorial, and never on a camp visit.
class ScriptedCutscene final : public TutorialActionRunner {
    REFLECTED(ScriptedCutscene, TutorialActionRunner);

public:
    /// The savegame key of the list of hashes of the intros that the player has seen.
    static constexpr std::string_view PlayedLevelIntrosKey = "LevelIntroPlayed";
    /// The order allowed to play before any cutscene has lowered it.
    static constexpr int NoCutsceneOrder = 10;

    /// Start the steps in the build phase instead of the fight.
    bool StartInOverviewMode = false;
    bool IsLevelIntro = true;
    /// Where the camera looks when the cutscene starts; its height is ignored.
    Ref<Transform> CameraStartLookAt;

    /// A level intro is playing.
    static bool IsLevelIntroActive();
    /// Bit n is set while a cutscene of order n waits or plays.
    static int CutsceneOrderBitmask() { return _CutsceneOrderBitmask; }
    /// The order allowed to play now.
    static int NextCutsceneOrder() { return _NextCutsceneOrder; }

    /// The hash under which an intro is remembered: FNV-1a over the UTF-16 units of "{scene}_{object}".
    static std::uint32_t IntroHash(std::string_view sceneName, std::string_view objectName);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenUpdated() override;
    Routine StartCutscene();
    /// Outside the tutorial an intro plays unless the player visits a camp or has seen it.
    bool MustPlayIntro() const;
    void MarkIntroPlayed() const;
    std::uint32_t OwnHash() const;
    /// Lets the next waiting cutscene play.
    void ReleaseOrder();
    static void OnSceneUnloading();

    bool _HideCompanionButton = false;
    /// Orders the cutscenes of one level, from 0 to 7.
    int _Order = 3;

    static inline bool _IsLevelIntroActive = false;
    static inline int _CutsceneOrderBitmask = 0;
    static inline int _NextCutsceneOrder = NoCutsceneOrder;
};

} // namespace Vantreel
