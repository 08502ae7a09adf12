#pragma once

#include "game/skills/effects/AbstractSkillEffectController.h"

namespace Vantreel {

/// Shows the recharge bar of the trap that is the effect's target, for as long as the effect lasts.
class TrapStateEffectController final : public AbstractSkillEffectController {
    REFLECTED(TrapStateEffectController, AbstractSkillEffectController);

public:
    void InitializeEffect(InitializeEffectArgs& args) override { args.PlayOrder = EffectCallOrder::Low; }
    void PlayEffect() override;
};

} // namespace Vantreel
