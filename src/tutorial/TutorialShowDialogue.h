#pragma once

#include "game/session/MentorScreen.h"
#include "tutorial/TutorialArrowId.h"
#include "tutorial/steps/dialogue/TutorialIslandStepFinish.h"

namespace Vantreel {

/// The tutorial step in which the mentor talks to the player. Game time stands still while it shows; it ends when the
/// mentor screen closes, and books its flag one frame later.
class TutorialShowDialogue final : public TutorialIslandStepFinish {
    REFLECTED(TutorialShowDialogue, TutorialIslandStepFinish);

public:
    /// The pages of the plain form.
    std::vector<Ref<LocalizeTextAsset>> LocalizedTexts;
    /// Pages with images; used instead of `LocalizedTexts` when it has an entry.
    std::vector<MentorScreen::DialogueEntry> DialoguesToShow;
    /// The mentor character shown.
    int NpcId = 0;
    bool CharacterOnLeftSide = true;
    /// Another dialogue follows at once: the mentor screen stays in place and the island HUD stays hidden.
    bool HasFollowingDialogue = false;

    bool Run() override;
    void Finish() override;

    /// Of every dialogue step that is loaded, on inactive objects too.
    static void PreloadVoiceOver();

private:
    void ResetRunState() override;
    void Init();
    static void SetIslandHudVisible(bool visible);

    bool _HideIslandHud = true;
    bool _ShowTutorialArrow = false;
    bool _DisableDarkBG = false;
    TutorialArrowId _TutorialArrowToShow = TutorialArrowId::Arrow_Invalid;
    /// Once per device.
    bool _ShowOnlyOnce = false;

    bool _IsInitialized = false;
    std::optional<bool> _Skip = false;
};

} // namespace Vantreel
