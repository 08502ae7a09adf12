#pragma once

#include "engine/physics/PhysicsListeners.h"
#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/core/SeededRandom.h"
#include "framework/effects/EffectHandle.h"
#include "game/session/ITapableFX.h"

namespace Engine {
class Material;
class Mesh;
class MeshFilter;
class Renderer;
} // namespace Engine

namespace Vantreel {

class QualityConfig;
struct QualityChangedSignal;

/// Plays a sprite sheet on its object's material, cell by cell from the top left, row after row.
class SpritesheetAnimator final : public SceneBehaviour {
    REFLECTED(SpritesheetAnimator, SceneBehaviour);

public:
    /// Number of Horizontal sprites.
    int SpriteRangeHorizontal = 1;
    /// Number of Vertical sprites.
    int SpriteRangeVertical = 1;
    /// Seconds each cell is shown.
    float AnimationSpeed = 1.0f;
    /// Without, the object goes after one cycle.
    bool Loop = true;
    bool RandomStartLocation = false;
    /// Whole seconds; above 0, each cycle pauses for up to this long at its middle.
    int RandomLoopingTime = 0;
    /// Seconds by which the start may be put off.
    float RandomDelay = 0.0f;

    int FrameCounter() const { return _FrameCounter; }

private:
    void WhenStarted() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

    /// A sheet without a cell in a row or a column has nothing to show.
    bool HasCells() const { return SpriteRangeHorizontal >= 1 && SpriteRangeVertical >= 1; }
    void Advance();
    void ShowFrame();

    static inline SeededRandom _Random{47};

    int _TotalFrames = 0;
    Ref<Renderer> _Renderer;
    Ref<Material> _Material;
    Vector2 _TextureScale;
    float _CurrentTime = 0.0f;
    int _FrameCounter = 1;
    float _StartDelay = 0.0f;
};

/// Moves and turns its object at constant speeds, or along a sine, for a while.
class VFX_Mover final : public SceneBehaviour {
    REFLECTED(VFX_Mover, SceneBehaviour);

public:
    /// Metres per second.
    float translationSpeedX = 0.0f;
    float translationSpeedY = 1.0f;
    float translationSpeedZ = 0.0f;
    bool localTranslation = true;
    /// Enable a sine curve movement. That simulates a looping movement like up and down.
    bool enableSineTranslation = false;
    /// Seconds of game time per radian of each axis's sine.
    float scaleSineMovementX = 1.0f;
    float scaleSineMovementY = 1.0f;
    float scaleSineMovementZ = 1.0f;
    /// Degrees per second.
    float rotationSpeedX = 90.0f;
    float rotationSpeedY = 0.0f;
    float rotationSpeedZ = 0.0f;
    bool localRotation = true;
    /// Delay all movement start for seconds. Default 0 => start immediately.
    float startAfterSeconds = 0.0f;
    /// Stop all movement after the given value. Default 0 => never stop.
    float stopAfterSeconds = 0.0f;

    bool startTrigger = false;
    bool stopTrigger = false;
    /// The current velocity.
    float resultX = 0.0f;
    float resultY = 0.0f;
    float resultZ = 0.0f;

private:
    void WhenUpdated() override;
};

/// Scrolls the texture of its particle renderer's own material.
class VFX_UVScroller final : public SceneBehaviour {
    REFLECTED(VFX_UVScroller, SceneBehaviour);

public:
    /// Texture widths per second.
    float scrollSpeedU = 0.0f;
    float scrollSpeedV = 0.0f;

private:
    void WhenUpdated() override;
};

/// Water that splashes where a body falls in or a finger taps, one splash at a time.
class WaterSplash final : public SceneBehaviour, public ITriggerListener, public ITapableFX {
    REFLECTED(WaterSplash, SceneBehaviour);

public:
    WeakAssetReference WaterSplashVFX;

    void PlayTapFX(Vector3 position) override;

private:
    void WhenCreated() override;
    void WhenTriggerEntered(Collider& other) override;
    void PlaySplash(Vector3 position, Quaternion rotation);

    EffectHandle _SplashVfxHandle;
};

/// Gives its object the mesh and the material of the active graphics quality.
class QualityMeshFilter final : public SceneBehaviour {
    REFLECTED(QualityMeshFilter, SceneBehaviour);

public:
    Ref<MeshFilter> filter;
    Ref<Renderer> meshRenderer;
    /// One for each quality level, from the lowest; levels beyond the last take the last.
    std::vector<Ref<Mesh>> meshes;
    std::vector<Ref<Material>> materials;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void OnQualityChanged(const QualityChangedSignal& signal);
    void Apply(const QualityConfig* config);
};

} // namespace Vantreel
