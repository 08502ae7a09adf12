/*
 * Creates the hero's weapons, holds them still on request and works out the direction of a throw.
 * SetUpWeapons clones the spawn item's model into the right hand and, if there is such an
 * attachment point, the left, then sends the main weapon's buffs. Animation events drive the rest:
 * they lock or unlock the weapons and set `_Swing`, which WeaponDirection reads later. While a
 * lock lasts, HoldLockedWeapons has to be called repeatedly to put the weapons back at the saved
 * poses.
 */
#include "game/actors/hero/Hero.h"

#include "app/config/GlobalHashStrings.h"
#include "framework/effects/AttachmentPoint.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "game/actors/hero/Weapon.h"
#include "game/actors/hero/WeaponConfig.h"
#include "metagame/items/BaseGameItemConfig.h"

namespace Vantreel {

void Hero::SetUpWeapons() {
    // A prepared companion has its weapons already, but could take no buffs while it was hidden.
    if (!_Weapon) {
        CreateWeapons();
    }
    // Tested again because CreateWeapons can return without having made a weapon.
    if (_Weapon) {
        _Weapon->SendBuffs(*this);
    }
}

void Hero::CreateWeapons() {
    const Ref<BaseGameItemConfig> item = _HeroSpawnArgs.value().WeaponItem;
    const Ref<SceneObject> model = item ? item->Default()->ItemPrefab().Load<SceneObject>() : nullptr;
    const Ref<AttachmentPoint> rightHand = FindAttachmentPoint(GlobalHashStrings::Weapon_RightHash);
    // Without a model or a right hand neither weapon is made. The left hand is optional, and its
    // weapon is a second clone of the same model.
    if (!model || !rightHand) {
        return;
    }
    _Weapon = CreateWeapon(*model, *rightHand, true);
    if (const Ref<AttachmentPoint> leftHand = FindAttachmentPoint(GlobalHashStrings::Weapon_LeftHash)) {
        _WeaponThecond = CreateWeapon(*model, *leftHand, false);
    }
}

Ref<Weapon> Hero::CreateWeapon(SceneObject& model, AttachmentPoint& point, bool isMain) {
    const Ref<Weapon> original = model.GetComponent<Weapon>();
    // Tested on the original, before anything is cloned, so a model without a weapon or a config
    // leaves no object behind.
    if (!original || !original->Config) {
        return nullptr;
    }
    const Ref<Weapon> weapon = Instantiate(original, Vector3::Zero, Quaternion::Identity);
    AddRenderers(weapon->GetSceneObject());
    weapon->Config->Preload();
    return weapon->Equip(*this, point, isMain, *_HeroSpawnArgs->WeaponItem) ? weapon : nullptr;
}

void Hero::SetLockWeapon(bool lock) {
    // A second lock must not get through, since it would overwrite the saved poses. A lock also
    // needs an animation override that still runs: at frame 100 an override until 100 is accepted
    // and one until 99 is refused. Unlocking has no such condition.
    if (lock == _LockWeapon || (lock && AnimationOverridenUntilFrame < Time::FrameCount())) {
        return;
    }
    _LockWeapon = lock;
    for (const auto& [weapon, pose] : {std::pair(_Weapon, &_LockedWeaponPose), {_WeaponThecond, &_LockedWeaponPose2}}) {
        if (!weapon) {
            continue;
        }
        Transform& transform = weapon->GetTransform();
        if (lock) {
            *pose = {transform.Position(), transform.Rotation()};
        } else {
            // The weapon is still a child of its attachment point, so a zero local pose puts it
            // back in the hand.
            transform.SetLocalPosition(Vector3::Zero);
            transform.SetLocalRotation(Quaternion::Identity);
        }
    }
}

void Hero::HoldLockedWeapons() {
    // The lock ends with the animation override, even if no unlock event arrives. This comes first
    // so that an expired pose is not applied once more.
    if (AnimationOverridenUntilFrame < Time::FrameCount()) {
        SetLockWeapon(false);
    }
    if (_LockWeapon && _Weapon) {
        _Weapon->GetTransform().SetPositionAndRotation(_LockedWeaponPose.Position, _LockedWeaponPose.Rotation);
    }
    if (_LockWeapon && _WeaponThecond) {
        _WeaponThecond->GetTransform().SetPositionAndRotation(_LockedWeaponPose2.Position, _LockedWeaponPose2.Rotation);
    }
}

void Hero::OnAnimationEvent(const std::string& text) {
    constexpr std::pair<std::string_view, ESwing> Swings[] = {
        {"Swing_Left", ESwing::Left},
        {"Swing_Right", ESwing::Right},
        {"Swing_Down", ESwing::Down},
        {"Swing_Up", ESwing::Up},
    };

    if (text == "LockWeapon" || text == "UnlockWeapon") {
        SetLockWeapon(text == "LockWeapon");
    }
    for (const auto& [name, swing] : Swings) {
        if (text == name) {
            _Swing = swing;
        }
    }
}

Vector3 Hero::WeaponDirection() const {
    /// The parts of a throw along the hero's axes.
    struct Throw {
        float Forward;
        float MinRight, MaxRight;
        float MinLift, MaxLift;
    };
    constexpr Throw Downwards{0.5f, -0.2f, 0.2f, 1.0f, 2.0f};
    constexpr Throw Upwards{0.5f, -0.2f, 0.2f, 3.5f, 4.5f};
    constexpr Throw Sideways{1.0f, 1.3f, 1.8f, 0.75f, 1.75f};

    // Sideways also serves any swing other than up and down. For those two the side does not
    // matter, as their range of -0.2 to 0.2 is symmetric.
    const Throw& shape = _Swing == ESwing::Down ? Downwards : _Swing == ESwing::Up ? Upwards : Sideways;
    const Vector3 side = _Swing == ESwing::Left ? -GetTransform().Right() : GetTransform().Right();
    Vector3 direction = GetTransform().Forward() * shape.Forward +
                        side * ZSystemRandomExtension::Range(_Random, shape.MinRight, shape.MaxRight);
    // Replaces the height and does not add to it, so a tilt of the hero's axes has no effect on
    // the lift. For a level hero, Downwards with no sideways part and a lift of 1.0 gives 0.5
    // forward and 1.0 up, about 0.45 and 0.89 once normalised.
    direction.y = ZSystemRandomExtension::Range(_Random, shape.MinLift, shape.MaxLift);
    return direction.Normalized();
}

} // namespace Vantreel
