/*
 * Runs one effect through its states and passes each step on to the controllers below it.
 * `InitializeEffect` binds the enabled controllers once into sorted call lists. `Play` and `Stop`
 * choose the next state, while `WhenLateUpdated` counts `_RemainingStateDuration` down and lets
 * `Expire` move on when it runs out. `Finish` hands the object back to its pool, or resets it in
 * place if it has none. Pool events set and clear `_Handle`, by which an `EffectHandle` tells one
 * use from the next.
 */
#include "framework/effects/EffectRoot.h"

#include "engine/rendering/Camera.h"
#include "framework/content/AbstractGameObjectPool.h"
#include "framework/core/Dbg.h"

namespace Vantreel {
namespace {

/// Controllers can add further controllers, so the initialisation needs a bound.
constexpr int MaxControllers = 101;

/// Outweighs any call order.
constexpr int SortKeyPerLevel = 1000;

/// The share of the view by which an effect may lie outside it.
constexpr float ViewportMargin = 0.05f;

bool IsInView(float viewportCoordinate) {
    return viewportCoordinate >= -ViewportMargin && viewportCoordinate <= 1.0f + ViewportMargin;
}

// The root itself has depth 0 and its direct child 1.
int DepthBelow(const Transform& root, Ref<Transform> transform) {
    int depth = 0;
    for (; transform && transform != &root; transform = transform->Parent()) {
        ++depth;
    }
    return depth;
}

template <class... Args>
void CallAll(const auto& bindings, void (AbstractEffectController::*operation)(Args...), Args... arguments) {
    for (const auto& binding : bindings) {
        // A controller that is gone since it was bound is skipped.
        if (AbstractEffectController* const controller = binding.Controller.Get()) {
            (controller->*operation)(arguments...);
        }
    }
}

} // namespace

REFLECT(EffectRoot, type) {
    type.FIELD(Duration).FIELD(StartDelay).FIELD(StopDelay).FIELD(StopDuration).FIELD(Looping).FIELD(UpdateMode);
    type.FIELD(CullingEnabled).FIELD(CullingRadius).FIELD(UIEffect);
}

// Smaller keys run first: shallower controllers before deeper ones, and at equal depth the higher
// call order first. An order value of 10 gives 990 at depth 1 and 1990 at depth 2.
int EffectRoot::CallBinding::SortKey() const {
    return HierarchyDepth * SortKeyPerLevel - ToInt(MethodCallOrder);
}

float EffectRoot::DeltaTime() const {
    return UpdateMode == EffectUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
}

bool EffectRoot::IsVisible(Vector3 position) const {
    if (!CullingEnabled) {
        return true;
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return false;
    }
    // Height is ignored and the far edge is tested: with the effect at (0, 4, 10), the camera at
    // (0, 8, 0) and a radius of 2, the point is (0, 0, 12).
    const Vector3 ground = position.WithY(0.0f);
    const Vector3 awayFromCamera = (ground - camera->GetTransform().Position().WithY(0.0f)).Normalized();
    const Vector3 viewport = camera->WorldToViewportPoint(ground + awayFromCamera * CullingRadius);
    return IsInView(viewport.x) && IsInView(viewport.y);
}

void EffectRoot::OnGetPoolableGameObjectEventInfo(PoolableGameObjectInfo& info) {
    using enum PoolableGameObjectEventIds;
    info.SubscribeIds = Created | Acquired | Returned;
}

void EffectRoot::OnPoolableGameObjectEvent(const PoolableGameObjectEventArgs& args) {
    switch (args.EventId) {
    case PoolableGameObjectEventId::Created:
        _OwnerPool = args.Pool;
        InitializeEffect();
        break;
    case PoolableGameObjectEventId::Acquired:
        _Handle = args.AcquireId;
        break;
    case PoolableGameObjectEventId::Returned:
        ResetEffect();
        break;
    default:
        break;
    }
}

void EffectRoot::InitializeEffect() {
    // The flag is set before the work, so a second call, from the pool or from `Play`, returns at
    // once.
    if (std::exchange(_IsInitialized, true)) {
        return;
    }
    auto waiting = GetComponentsInChildren<AbstractEffectController>(EInactive::Include);
    for (const Ref<AbstractEffectController>& controller : waiting) {
        controller->Root = this;
    }
    for (int taken = 0; !waiting.empty(); ++taken) {
        // After 101 controllers the rest stay unbound, but the lists are still sorted and the
        // effect is reset.
        if (taken == MaxControllers) {
            Dbg::Error(this, "EffectRoot: Infinite loop detected in '{0}', aborting.", Name());
            break;
        }
        AbstractEffectController& controller = *waiting.back();
        waiting.pop_back();
        if (controller.Enabled()) {
            InitializeController(controller, waiting);
        }
    }
    for (CallList* list : {&_ResetHandlers, &_PlayHandlers, &_StopHandlers, &_UpdateHandlers, &_LateUpdateHandlers}) {
        std::ranges::stable_sort(*list, {}, &CallBinding::SortKey);
    }
    ResetEffect();
}

void EffectRoot::InitializeController(AbstractEffectController& controller,
                                      std::vector<Ref<AbstractEffectController>>& waiting) {
    InitializeEffectArgs args{waiting};
    // Controllers added during the initialisation missed the loop that set `Root`.
    controller.Root = this;
    controller.InitializeEffect(args);
    // A controller can switch itself off while initialising, and is then not bound.
    if (!controller.Enabled()) {
        return;
    }
    const int depth = DepthBelow(GetTransform(), controller.GetTransform());
    const auto bind = [&](CallList& list, EffectCallOrder order) {
        if (order != EffectCallOrder::None) {
            list.push_back({depth, order, controller});
        }
    };
    bind(_ResetHandlers, args.ResetOrder);
    bind(_PlayHandlers, args.PlayOrder);
    bind(_StopHandlers, args.StopOrder);
    bind(_UpdateHandlers, args.UpdateOrder);
    bind(_LateUpdateHandlers, args.LateUpdateOrder);
}

void EffectRoot::Play(const EffectParameterCollection& parameters) {
    // Tested before the copy, so that a running effect keeps its parameters.
    if (!IsIdle()) {
        return;
    }
    // The initialisation ends with a reset, which would empty the parameters again.
    InitializeEffect();
    Parameters.Copy(parameters);
    Play();
}

void EffectRoot::Play() {
    if (!IsIdle()) {
        return;
    }
    InitializeEffect();
    GetSceneObject().SetActive(true);
    if (StartDelay > 0.0f) {
        Enter(EffectState::PlayingDelay, StartDelay);
    } else {
        PlayEffect();
    }
}

void EffectRoot::Stop(bool stopAsAuthored) {
    const bool isDelayed = stopAsAuthored && StopDelay > 0.0f;
    if (_State == EffectState::PlayingDelay) {
        // No controller has played yet, so without a delay there is nothing to stop and the effect
        // ends at once.
        isDelayed ? Enter(EffectState::StoppingDelay, 0.0f) : Finish();
    } else if (_State == EffectState::Playing) {
        isDelayed ? Enter(EffectState::StoppingDelay, StopDelay) : StopEffect(stopAsAuthored);
    }
}

void EffectRoot::Enter(EffectState state, float duration) {
    _State = state;
    _RemainingStateDuration = duration;
}

void EffectRoot::PlayEffect() {
    // Infinity stays infinite as time is taken off, so a loop does not expire.
    Enter(EffectState::Playing, Looping ? Math::Infinity : Duration);
    CallAll(_PlayHandlers, &AbstractEffectController::PlayEffect);
}

void EffectRoot::StopEffect(bool stopAsAuthored) {
    // Read before `Enter` overwrites it. With 3 seconds left and a `StopDuration` of 1, stopping
    // as authored takes 4. A playing loop has infinite time left, so it counts as 0, or stopping
    // would not end.
    const float timeLeft = Looping ? 0.0f : _RemainingStateDuration;
    Enter(EffectState::Stopping, stopAsAuthored ? timeLeft + StopDuration : 0.0f);
    CallAll(_StopHandlers, &AbstractEffectController::StopEffect, stopAsAuthored);
}

void EffectRoot::Finish() {
    if (_OwnerPool) {
        // The pool's `Returned` event leads to `ResetEffect`, which the other branch has to call
        // itself.
        _OwnerPool->Return(GetSceneObject());
    } else {
        _State = EffectState::Stopped;
        ResetEffect();
    }
}

void EffectRoot::ResetEffect() {
    // Handlers run while the parameters and the handle are still there. Clearing `_Handle` then
    // ends the use for everyone who holds a handle to it.
    CallAll(_ResetHandlers, &AbstractEffectController::ResetEffect);
    _Handle = NoHandle;
    Enter(EffectState::Resetted, 0.0f);
    Parameters.Clear();
}

bool EffectRoot::UpdatesControllers() const {
    // Controllers go on playing during `StoppingDelay`, but have not begun in `PlayingDelay`.
    return _State == EffectState::Playing || _State == EffectState::StoppingDelay || _State == EffectState::Stopping;
}

void EffectRoot::WhenUpdated() {
    if (UpdatesControllers()) {
        CallAll(_UpdateHandlers, &AbstractEffectController::UpdateEffect);
    }
}

void EffectRoot::WhenLateUpdated() {
    _RemainingStateDuration -= DeltaTime();
    // Time runs out before the late handlers are called, so an effect that starts playing here
    // gets its first late update in the same frame.
    if (_RemainingStateDuration <= 0.0f) {
        Expire();
    }
    if (UpdatesControllers()) {
        CallAll(_LateUpdateHandlers, &AbstractEffectController::LateUpdateEffect);
    }
}

void EffectRoot::Expire() {
    switch (_State) {
    case EffectState::PlayingDelay:
        PlayEffect();
        break;
    case EffectState::Playing:
        // An effect that ends by itself takes the authored way, with `StopDelay` and
        // `StopDuration`.
        Stop(true);
        break;
    case EffectState::StoppingDelay:
        StopEffect(true);
        break;
    case EffectState::Stopping:
        Finish();
        break;
    default:
        break;
    }
}

} // namespace Vantreel
