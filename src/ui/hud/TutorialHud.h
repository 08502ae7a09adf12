#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The bars of a tutorial's cutscene. It swallows touches during the cutscene, and closes itself afterwards.
class TutorialHud final : public UIMenu<TutorialHud> {
    REFLECTED(TutorialHud, UIMenu<TutorialHud>);

public:
    /// Its canvas group is faded.
    Ref<SceneObject> CutsceneBars;

    static void StartCutscene(bool skipFadeIn);
    static void StopCutscene();

private:
    void WhenUpdated() override;

    Ref<CanvasGroup> BarsGroup() const;
    void StartCutsceneFadeIn(bool skipFadeIn);
    void StartCutsceneFadeOut() { _CutsceneTargetAlpha = 0.0f; }
    void UpdateCutsceneFade();
    void BlockTouches(bool block) const;

    float _CutsceneTargetAlpha = 0.0f;
};

} // namespace Vantreel
