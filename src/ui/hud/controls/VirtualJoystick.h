#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/Vantreel.h"

namespace Engine {
class Collider;
}

namespace Vantreel {

class Zombie;

/// An on-screen pad, and an attack button that aims at the zombie in front of the hero. Nothing moves by the pad.
class VirtualJoystick final : public SceneBehaviour,
                              public IDragHandler,
                              public IPointerDownHandler,
                              public IPointerUpHandler {
    REFLECTED(VirtualJoystick, SceneBehaviour);

public:
    /// From its first frame on.
    static inline Ref<VirtualJoystick> Instance;

    /// The knob; optional.
    Ref<Image> JoystickImage;
    float RunningThreshold = 0.5f;
    float InputScale = 1.0f;
    /// Metres.
    float TargetFindRadius = 3.0f;
    /// Of the largest angle between the hero's facing and a target, about 58 degrees.
    float AttackAngleThresholdCosAngle = 0.52532196f;

    /// On the ground, with z up the screen. At most 1 long, and zero without a finger.
    Vector3 InputDirection;
    std::uint32_t AttackCounter = 0;

    void OnDrag(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    void OnAttackPressed();
    /// Drops the aim.
    void OnSpecial1Pressed();
    /// The second special button has no move.
    void OnSpecial2Pressed() {}

    /// The zombie that is most nearly straight ahead, unless it is much farther off than one found before it.
    Ref<Zombie> FindAttackTarget() const;

private:
    void WhenStarted() override;
    void PlaceKnob(Vector2 position) const;

    /// The overlap query's results; it gives at most so many.
    mutable std::array<Ref<Collider>, 64> _ColliderCache;
};

} // namespace Vantreel
