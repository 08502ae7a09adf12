/*
 * Lets an effect change the world around it while it plays: the time scale, the game camera and
 * the wind. The time and camera controllers reset a clock on play and compare it with their period
 * on each update, so playing again starts the period afresh. The wind controller acts once, on
 * play.
 */
#include "game/skills/effects/WorldEffectControllers.h"

#include "app/config/GlobalSoundConfig.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Globals.h"
#include "framework/effects/EffectRoot.h"
#include "framework/rendering/Wind.h"
#include "framework/signals/Signal.h"
#include "framework/util/TimeScaleManager.h"
#include "game/session/CameraCenterAndZoom.h"
#include "game/session/GS_Action.h"

namespace Vantreel {

namespace {

constexpr float MinTimeScale = 0.1f;
constexpr float MaxTimeScale = 3.0f;
/// At time scale 1.
constexpr float SnapshotTransitionSeconds = 0.5f;

} // namespace

REFLECT(TimeScaleEffectController, type) {
    type.FIELD(TimeScale).FIELD(Period);
}

void TimeScaleEffectController::InitializeEffect(InitializeEffectArgs& args) {
    args.PlayOrder = args.UpdateOrder = EffectCallOrder::Normal;
    // A configured 0 becomes 0.1, and a 5 becomes 3.
    TimeScale = Math::Clamp(TimeScale, MinTimeScale, MaxTimeScale);
    Signal<GS_ActionFinishedSignal>::Event += {this, &TimeScaleEffectController::OnActionFinished};
}

void TimeScaleEffectController::PlayEffect() {
    _Elapsed = 0.0f;
    SoundManager::Play(Globals<GlobalSoundConfig>::Instance()->SlowMotion, GetTransform().Position());
}

void TimeScaleEffectController::UpdateEffect() {
    _Elapsed += Root->DeltaTime();
    // The period includes its start but not its end. The scale is added anew on each update in
    // between. At scale 0.5 the snapshot gets 0.25 seconds.
    if (_Elapsed >= Period.Min() && _Elapsed < Period.Max()) {
        TimeScaleManager::AddScale(TimeScale);
        SoundManager::Snapshot("SlowMotion", TimeScale * SnapshotTransitionSeconds);
    }
}

void TimeScaleEffectController::OnActionFinished(const GS_ActionFinishedSignal&) {
    // Stops the root, and so the whole effect, not this controller alone.
    Root->Stop(false);
}

REFLECT(ZoomAndCenterEffectController, type) {
    type.FIELD(Period).FIELD(UpdateTarget).FIELD(ZoomInFactor).FIELD(ZoomInByDistance);
}

void ZoomAndCenterEffectController::InitializeEffect(InitializeEffectArgs& args) {
    args.PlayOrder = args.StopOrder = args.UpdateOrder = EffectCallOrder::Normal;
}

void ZoomAndCenterEffectController::PlayEffect() {
    _Elapsed = 0.0f;
    _HasActivated = false;
    _HasDeactivated = false;
}

void ZoomAndCenterEffectController::UpdateEffect() {
    _Elapsed += Root->DeltaTime();
    // Both calls repeat on later updates, and their flags let them act once per play. If a single
    // step leaps over the whole period, say from 0.9 to 2.5 past 1 to 2, both act in this order.
    if (_Elapsed > Period.Min()) {
        Activate();
    }
    if (_Elapsed > Period.Max()) {
        Deactivate();
    }
}

/// The effect goes on updating while it fades out, and must not zoom in once it has been stopped.
void ZoomAndCenterEffectController::Activate() {
    const Ref<CameraCenterAndZoom> camera = CameraCenterAndZoom::Instance;
    // The mark is set even without a camera, so there is one try per play.
    if (std::exchange(_HasActivated, true) || _HasDeactivated || !camera) {
        return;
    }
    if (ZoomInByDistance) {
        camera->ActivateWithDistance(UpdateTarget, ZoomInFactor);
    } else {
        camera->Activate(UpdateTarget, ZoomInFactor);
    }
}

void ZoomAndCenterEffectController::Deactivate() {
    if (!std::exchange(_HasDeactivated, true) && CameraCenterAndZoom::Instance) {
        CameraCenterAndZoom::Instance->Deactivate();
    }
}

REFLECT(WindEffectController, type) {
    type.FIELD(Animation);
}

void WindEffectController::PlayEffect() {
    if (const Ref<Wind> wind = Wind::Instance()) {
        wind->AnimateMultiplier(Animation);
    }
}

} // namespace Vantreel
