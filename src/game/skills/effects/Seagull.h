#pragma once

#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/core/SeededRandom.h"
#include "framework/statemachines/StateHandler.h"

namespace Engine {
class Animator;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Vantreel {

/// A bird of the scenery. It idles at its spot, flies off when its time is up, when the hero comes too close in a fight
/// or when the player taps it while building, hides, and comes back to its spot once nobody looks there. A tap beside
/// it makes it hop.
class Seagull final : public SceneBehaviour {
    REFLECTED(Seagull, SceneBehaviour);

public:
    /// The take-off sound.
    WeakAssetReference AudioCue;
    /// The feathers, at the take-off and at each tap on the flying bird.
    WeakAssetReference Effect;
    /// Played when the fourth tap brings the bird down.
    WeakAssetReference DeathEffect;

    const std::string& StateName() const { return _StateHandler.StateName(); }

private:
    void WhenStarted() override;
    void WhenUpdated() override;

    void EnterIdle();
    void UpdateIdle();
    void EnterEscape();
    void UpdateEscape();
    void EnterWait();
    void LeaveWait();
    void UpdateWait();
    void EnterJump();
    void UpdateJump();

    /// Whether this frame's gesture is a tap that lands within `radius` metres of the bird, as the screen shows it.
    bool IsTapped(float radius) const;
    bool IsOriginVisible() const;
    /// A tap only scares the bird while the player builds.
    static bool IsBuilding();
    static void Scare();

    static inline SeededRandom _Random{50};

    Ref<Transform> _Bone;
    Ref<Animator> _Animator;
    StateHandler _StateHandler;
    Vector3 _Origin;
    float _Acceleration = 0.0f;
    Ref<SkinnedMeshRenderer> _Renderer;
    float _MoveSpeed = 0.0f;
    /// Degrees per second.
    float _RotateSpeed = 0.0f;
    float _EscapeTimer = 0.0f;
    float _WaitTimer = 0.0f;
    int _Health = 0;
    /// Metres per second upwards.
    float _JumpAccel = 0.0f;
    /// Degrees per second.
    float _JumpRotation = 0.0f;
};

} // namespace Vantreel
