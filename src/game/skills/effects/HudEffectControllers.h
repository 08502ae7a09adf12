#pragma once

#include "engine/rendering/Sprite.h"
#include "framework/content/WeakAssetReference.h"
#include "game/skills/effects/AbstractSkillEffectController.h"

namespace Vantreel {

class BuffCategoryConfig;

/// Shows the target's stacks of a buff category on the HUD's defence meter.
class ActorBuffCategoryEffectController final : public AbstractSkillEffectController {
    REFLECTED(ActorBuffCategoryEffectController, AbstractSkillEffectController);

public:
    Ref<BuffCategoryConfig> Category;
    WeakAssetReference Icon;

    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override;
    void UpdateEffect() override;
    void StopEffect(bool) override { _ShownCount.reset(); }

private:
    Ref<Sprite> _Icon;
    Ref<Actor> _Actor;
    std::optional<int> _ShownCount;
};

/// Moves its object onto a canvas that covers the screen.
class CanvasEffectController final : public AbstractEffectController {
    REFLECTED(CanvasEffectController, AbstractEffectController);

public:
    ENUM(ETargetCanvas, None, PlayerHUD);

    ETargetCanvas TargetCanvas = ETargetCanvas::PlayerHUD;

    /// The canvas that all such effects share, made whenever it is missing.
    static Ref<Transform> PlayerHUD();

    void InitializeEffect(InitializeEffectArgs& args) override { args.PlayOrder = EffectCallOrder::Highest; }
    void PlayEffect() override;

private:
    static inline Ref<Transform> _PlayerHUD;
};

} // namespace Vantreel
