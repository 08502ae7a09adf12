/*
 * Drives the figure from its update. Without a trap it stops its effect and destroys itself, in
 * the fight it has the trap remove it, and otherwise it has the trap position it and keeps the
 * effect going.
 */
#include "game/building/Mechanic.h"

#include "framework/effects/EffectManager.h"
#include "game/building/Trap.h"
#include "game/session/GS_Action.h"
#include "game/session/GameMain.h"

namespace Vantreel {

REFLECT(Mechanic, type) {
    type.FIELD(MyTrap).FIELD(UpgradingFX);
}

void Mechanic::Kill() {
    MyTrap = nullptr;
    HideVFX();
}

void Mechanic::HideVFX() {
    _IsFXPlaying = false;
    _UpgradingFX.Stop(true);
}

void Mechanic::WhenUpdated() {
    if (!MyTrap) {
        Kill();
        Destroy(this);
        return;
    }
    if (GameMain::IsActive<GS_Action>()) {
        MyTrap->DestroyMechanic();
        return;
    }
    MyTrap->UpdateMechanic();
    // Once an effect plays, the flag prevents a second one until HideVFX clears it.
    if (!_IsFXPlaying) {
        ShowVFX();
    }
}

void Mechanic::ShowVFX() {
    if (!MyTrap || UpgradingFX.IsNullOrEmpty()) {
        return;
    }
    // A failed instance is tried again in the next frame.
    _UpgradingFX = EffectManager::CreateInstance(UpgradingFX, Vector3::Zero, Quaternion::Identity);
    if (_UpgradingFX.SetParent(MyTrap->GetTransform())) {
        _UpgradingFX.Play();
        _IsFXPlaying = true;
    }
}

} // namespace Vantreel
