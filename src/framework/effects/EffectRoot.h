#pragma once

#include "framework/content/IPoolableGameObjectHandler.h"
#include "framework/effects/AbstractEffectController.h"

namespace Vantreel {

ENUM(EffectState, None, PlayingDelay, Playing, StoppingDelay, Stopping, Stopped, Resetted);
ENUM(EffectUpdateMode, Normal, UnscaledTime);

/// The clock of an effect, on the root of its template. It calls the controllers on and below its object, and in the
/// end hands the object back to its pool. One that is placed in a scene stays, and can be played again.
class EffectRoot final : public SceneBehaviour, public IPoolableGameObjectHandler {
    REFLECTED(EffectRoot, SceneBehaviour);

public:
    static constexpr int NoHandle = -1;

    /// Seconds of playing, unless it is looping.
    float Duration = 1.0f;

    /// Seconds before the controllers hear of a play, and of a stop as authored.
    float StartDelay = 0.0f;
    float StopDelay = 0.0f;

    /// Seconds that the controllers get to fade out.
    float StopDuration = 0.5f;
    bool Looping = false;
    EffectUpdateMode UpdateMode = EffectUpdateMode::Normal;

    /// For `IsVisible`; the radius in metres.
    bool CullingEnabled = true;
    float CullingRadius = 2.5f;

    /// Shown over the user interface, and so not bent with the horizon.
    bool UIEffect = false;

    /// Emptied at the end of each play.
    EffectParameterCollection Parameters;

    /// Tells the uses of a pooled instance apart.
    int Handle() const { return _Handle; }
    EffectState State() const { return _State; }
    float DeltaTime() const;

    /// Ignored unless the effect is idle.
    void Play();
    void Play(const EffectParameterCollection& parameters);
    void Stop(bool stopAsAuthored);

    /// Whether the main camera would show an effect of these settings there. It can be asked of a template.
    bool IsVisible(Vector3 position) const;

    void OnGetPoolableGameObjectEventInfo(PoolableGameObjectInfo& info) override;
    void OnPoolableGameObjectEvent(const PoolableGameObjectEventArgs& args) override;

private:
    /// A controller's place in one of the call lists.
    struct CallBinding {
        int HierarchyDepth = 0;
        EffectCallOrder MethodCallOrder = EffectCallOrder::None;
        Ref<AbstractEffectController> Controller;

        /// The smaller is called first.
        int SortKey() const;
    };
    using CallList = std::vector<CallBinding>;

    void WhenUpdated() override;
    void WhenLateUpdated() override;

    void InitializeEffect();
    void InitializeController(AbstractEffectController& controller,
                              std::vector<Ref<AbstractEffectController>>& waiting);
    void ResetEffect();
    void PlayEffect();
    void StopEffect(bool stopAsAuthored);
    void Expire();
    void Finish();
    void Enter(EffectState state, float duration);
    bool IsIdle() const { return _State == EffectState::None || _State == EffectState::Resetted; }
    bool UpdatesControllers() const;

    int _Handle = NoHandle;
    EffectState _State = EffectState::None;
    float _RemainingStateDuration = 0.0f;
    CallList _ResetHandlers, _PlayHandlers, _StopHandlers, _UpdateHandlers, _LateUpdateHandlers;
    Ref<AbstractGameObjectPool> _OwnerPool;
    bool _IsInitialized = false;
};

} // namespace Vantreel
