#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/statemachines/TransitioningActivityState.h"
#include "game/skills/SkillTypes.h"

namespace Vantreel {

class AudioCueConfig;
class LocalizeTextAssigner;
class Skill;
class StateTransitionTween;

/// Shows how far one of the hero's skills has recharged, or else the hero's stamina.
class SkillBar final : public SceneBehaviour {
    REFLECTED(SkillBar, SceneBehaviour);

public:
    ENUM(SkillBarState, CoolDown, Ready, Bounce);

    /// Has no effect while swipes recharge instead of costing stamina.
    bool UseStamina = false;
    Vantreel::SkillTag SkillTag = Vantreel::SkillTag::None;
    /// For stamina, and for a skill with one charge.
    Ref<Image> Filling;
    /// Hidden during the cool-down.
    Ref<SceneObject> Filled;
    /// Fades the canvas group of `Visual` out while there is nothing to wait for.
    bool HideOnReady = false;
    Ref<SceneObject> Visual;
    ActivityStateProperty<SkillBarState> State;
    std::vector<Ref<StateTransitionTween>> BounceTweens;
    Ref<AudioCueConfig> ReadySound;

    /// Shows the bar as ready. It looks its skill up once the session has started, and hides if there is none.
    void Init();
    /// Draws the eye to the bar. Does nothing before `Init`.
    void Bounce();

private:
    void WhenUpdated() override;
    void WhenDestroyed() override;
    void OnSkillRechargingExecutionFail(const SkillRechargingExecutionFailEvent& event);

    bool IsStaminaBar() const;
    int ChargeCount() const;
    bool CountsCharges() const { return _RemainingChargesLabel && ChargeCount() > 1; }
    float FillAmount() const;
    bool IsRecharging() const;

    bool FindSkill();
    void UpdateFills();
    void ShowCoolDown();
    void ShowReady();
    void ShowChargesLeft();
    void Fade(bool isRecharging);
    void OnReady() const;

    /// For a skill with several charges: how many are left, and one image for each.
    Ref<LocalizeTextAssigner> _RemainingChargesLabel;
    std::vector<Ref<Image>> _RemainingChargesFill;
    Ref<CanvasGroup> _Group;

    Shared<Skill> _Skill;
    /// As last shown.
    int _CurrentCharges = -1;
    std::optional<TransitioningActivityState<SkillBarState>> _State;
};

} // namespace Vantreel
