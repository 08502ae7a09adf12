#pragma once

#include "framework/effects/AbstractEffectController.h"

namespace Engine {
class ParticleSystem;
} // namespace Engine

namespace Vantreel {

/// Starts and stops the particle system on its object, and steps it by hand in an effect on unscaled time. The pool
/// adds it to every system of a template.
class ParticleEffectController final : public AbstractEffectController {
    REFLECTED(ParticleEffectController, AbstractEffectController);

public:
    /// The hidden component that stops all systems together, at the next physics step. It dies with its scene.
    class ParticleEffectControllerInternal final : public SceneBehaviour {
        REFLECTED(ParticleEffectControllerInternal, SceneBehaviour);

    public:
        static ParticleEffectControllerInternal& Instance();
        static bool HasInstance();

        void Stop(Ref<ParticleSystem> system);
        void CancelStop(Ref<ParticleSystem> system);

    private:
        void WhenFixedUpdated() override;

        std::vector<Ref<ParticleSystem>> _List;
    };

    void InitializeEffect(InitializeEffectArgs& args) override;
    void PlayEffect() override;
    void UpdateEffect() override;
    void StopEffect(bool stopAsAuthored) override;

private:
    bool IsUnscaled() const;

    /// Marks the shared material, and so holds for all its users from then on.
    void DisableCurvatureForUIEffects() const;

    Ref<ParticleSystem> _ParticleSystem;
};

} // namespace Vantreel
