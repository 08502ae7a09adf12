#pragma once

#include "ui/menus/UIMenu.h"
#include "ui/system/IntroTrapZombieScreen.h"

namespace Vantreel {

class BuildableManager;

/// The HUD of the build phase.
class TrapPlacingHUD final : public UIMenu<TrapPlacingHUD> {
    REFLECTED(TrapPlacingHUD, UIMenu<TrapPlacingHUD>);

public:
    /// The build phase takes its editor from here.
    Ref<BuildableManager> BuildManager;
    Ref<SceneObject> OpenTrapMenuButtonRoot;

    /// Shows whose camp this is, and queues the introductions of new traps.
    void InitHUDState();
    /// `maxTraps` is -1 without a limit.
    void UpdateCampCount(int trapCount, int maxTraps);
    /// Of the traps that need a decision.
    void UpdateInvalidCount(int count);
    void SetActionButtonBusy(bool isBusy);
    void SetButtonsInteractable(bool enable);
    void SetResourceBarActive(bool value);

    void AddIntroModel(IntroTrapZombieScreen::Model model);
    const std::vector<IntroTrapZombieScreen::Model>& GetIntroModels() const { return _IntroModels; }

private:
    std::vector<IntroTrapZombieScreen::Model> _IntroModels;
};

} // namespace Vantreel
