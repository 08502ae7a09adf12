/*
 * Drives small scene effects from engine callbacks: sprite sheets, moving objects, scrolling
 * textures, water splashes and meshes chosen by graphics quality. The components do not call one
 * another. The animator's start prepares a material copy and the cell size, which its updates then
 * use to show cell after cell. Animators draw from one shared generator with a fixed seed, so a
 * draw by one changes what the next one gets.
 */
#include "game/skills/effects/VisualEffectComponents.h"

#include "app/config/QualityConfig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/scene/Instantiate.h"
#include "framework/content/ContentManager.h"
#include "framework/effects/EffectManager.h"
#include "framework/signals/Signal.h"
#include "game/actors/body/Ragdoll.h"

namespace Vantreel {

namespace {

/// What a body that has fallen into water meets.
constexpr float WaterDrag = 9.11f;
/// A random start delay is drawn in this many even steps.
constexpr int DelaySteps = 1000;

} // namespace

REFLECT(SpritesheetAnimator, type) {
    type.FIELD(SpriteRangeHorizontal).FIELD(SpriteRangeVertical).FIELD(AnimationSpeed).FIELD(Loop);
    type.FIELD(RandomStartLocation).FIELD(RandomLoopingTime).FIELD(RandomDelay);
}

REFLECT(VFX_Mover, type) {
    type.FIELD(translationSpeedX).FIELD(translationSpeedY).FIELD(translationSpeedZ).FIELD(localTranslation);
    type.FIELD(enableSineTranslation).FIELD(scaleSineMovementX).FIELD(scaleSineMovementY).FIELD(scaleSineMovementZ);
    type.FIELD(rotationSpeedX).FIELD(rotationSpeedY).FIELD(rotationSpeedZ).FIELD(localRotation);
    type.FIELD(startAfterSeconds).FIELD(stopAfterSeconds);
}

REFLECT(VFX_UVScroller, type) {
    type.FIELD(scrollSpeedU).FIELD(scrollSpeedV);
}

REFLECT(WaterSplash, type) {
    type.FIELD(WaterSplashVFX);
}

REFLECT(QualityMeshFilter, type) {
    type.FIELD(filter).FIELD(meshRenderer).FIELD(meshes).FIELD(materials);
}

void SpritesheetAnimator::WhenStarted() {
    _TotalFrames = SpriteRangeHorizontal * SpriteRangeVertical;
    _Renderer = GetComponent<Renderer>();
    // Checked before the cell size is worked out, as that divides by both ranges.
    if (!_Renderer || !HasCells()) {
        return;
    }
    _Renderer->SetEnabled(true);
    // The offset is moved on a copy, so other objects that share the material are not affected.
    // WhenDestroyed disposes of the copy.
    if (const Ref<Material> shared = _Renderer->SharedMaterial()) {
        _Material = Instantiate(shared);
        _Renderer->SetSharedMaterial(_Material);
    }
    _TextureScale = {1.0f / static_cast<float>(SpriteRangeHorizontal), 1.0f / static_cast<float>(SpriteRangeVertical)};
    if (_Material) {
        _Material->SetTextureScale(MainTextureProperty, _TextureScale);
    }
    _StartDelay = static_cast<float>(_Random.Next(0, DelaySteps + 1)) / DelaySteps * RandomDelay;
    _CurrentTime = _StartDelay * AnimationSpeed;
    if (RandomStartLocation) {
        _FrameCounter = _Random.Next(0, SpriteRangeHorizontal) * _Random.Next(0, SpriteRangeVertical);
        ShowFrame();
    }
}

void SpritesheetAnimator::WhenUpdated() {
    if (!_Renderer || !HasCells()) {
        return;
    }
    _CurrentTime -= Time::DeltaTime();
    if (_CurrentTime > 0.0f) {
        return;
    }
    if (!_Renderer->Enabled()) {
        _Renderer->SetEnabled(true);
    }
    // Set before Advance, which may replace it with a pause. Overshoot is dropped and an update
    // advances one cell at most: with 0.01 seconds a cell and 0.03 an update, cells last 0.03.
    _CurrentTime = AnimationSpeed;
    Advance();
}

// The counter runs from 1 to the total and then back to 1. In a sheet of 4 by 4, count 16 lies one
// full texture height below cell 0, so a repeating texture shows the first cell there.
void SpritesheetAnimator::Advance() {
    const int old = std::exchange(_FrameCounter, _FrameCounter + 1);
    if (old >= _TotalFrames) {
        if (!Loop) {
            Destroy(GetSceneObject());
            _Renderer->SetEnabled(false);
        }
        _FrameCounter = 1;
    }
    // With 16 cells the pause falls on count 8. Hiding the renderer makes ShowFrame return, so
    // that cell is skipped and the next step goes on with 9.
    if (_FrameCounter == _TotalFrames / 2 && RandomLoopingTime != 0) {
        _CurrentTime = static_cast<float>(_Random.Next(0, RandomLoopingTime));
        _Renderer->SetEnabled(false);
    }
    ShowFrame();
}

// In a sheet of 4 by 4, count 6 is column 2 of row 1, which gives the offset (0.5, -0.5).
void SpritesheetAnimator::ShowFrame() {
    if (!_Renderer->Enabled() || !_Material) {
        return;
    }
    const int column = _FrameCounter % SpriteRangeHorizontal;
    const int row = _FrameCounter / SpriteRangeHorizontal;
    // Rows are counted from the top of the sheet.
    _Material->SetTextureOffset(MainTextureProperty, {_TextureScale.x * static_cast<float>(column),
                                                      _TextureScale.y * static_cast<float>(-row - 1)});
}

void SpritesheetAnimator::WhenDestroyed() {
    Destroy(std::exchange(_Material, nullptr));
}

void VFX_Mover::WhenUpdated() {
    const float delta = Time::DeltaTime();
    const float time = Time::GameTime();
    // The sine shapes the speed, not the position. It runs on game time, so movers with equal
    // scales swing in step whenever they were created. A scale of 1 takes about 6.28 seconds for a
    // full swing.
    if (enableSineTranslation) {
        resultX = std::sin(time / scaleSineMovementX) * translationSpeedX;
        resultY = std::sin(time / scaleSineMovementY) * translationSpeedY;
        resultZ = std::sin(time / scaleSineMovementZ) * translationSpeedZ;
    } else {
        resultX = translationSpeedX;
        resultY = translationSpeedY;
        resultZ = translationSpeedZ;
    }

    // Uses the public field itself as the clock. At 0.02 seconds an update, 0.05 falls to 0.03,
    // 0.01 and -0.01, so the third call returns true; 0 is over at once.
    const auto countDown = [delta](float& seconds) {
        if (seconds <= 0.0f) {
            return true;
        }
        seconds -= delta;
        return seconds <= 0.0f;
    };
    if (!startTrigger) {
        startTrigger = countDown(startAfterSeconds);
    }
    if (!startTrigger) {
        return;
    }
    // A mover without a time to stop runs for good.
    if (stopAfterSeconds > 0.0f && countDown(stopAfterSeconds)) {
        stopTrigger = true;
        Destroy(this);
        return;
    }
    Transform& transform = GetTransform();
    transform.Translate(Vector3{resultX, resultY, resultZ} * delta, localTranslation ? ESpace::Self : ESpace::World);
    transform.Rotate(Vector3{rotationSpeedX, rotationSpeedY, rotationSpeedZ} * delta,
                     localRotation ? ESpace::Self : ESpace::World);
}

void VFX_UVScroller::WhenUpdated() {
    const Ref<ParticleRenderer> renderer = GetComponent<ParticleRenderer>();
    const Ref<Material> material = renderer ? renderer->GetMaterial() : nullptr;
    if (!material) {
        return;
    }
    const float time = Time::GameTime();
    // Worked out from the time rather than added up, so no rounding error gathers. The remainder
    // keeps its sign: a speed of -0.25 gives -0.25 after 5 seconds.
    material->SetTextureOffset(MainTextureProperty,
                               {std::fmod(time * scrollSpeedU, 1.0f), std::fmod(time * scrollSpeedV, 1.0f)});
}

void WaterSplash::WhenCreated() {
    if (!WaterSplashVFX.IsNullOrEmpty()) {
        ContentManager::LoadAsync<SceneObject>(WaterSplashVFX);
    }
}

void WaterSplash::WhenTriggerEntered(Collider& other) {
    if (const Ref<Rigidbody> body = other.GetComponent<Rigidbody>()) {
        body->Drag = WaterDrag;
    }
    // Several limbs of one ragdoll can enter, so the mark sits on the ragdoll and only the first
    // limb splashes.
    const Ref<Ragdoll> ragdoll = other.GetComponentInParent<Ragdoll>();
    if (ragdoll && !ragdoll->PlayedWaterSplash) {
        ragdoll->PlayedWaterSplash = true;
        const Transform& limb = other.GetTransform();
        PlaySplash(limb.Position(), limb.Rotation());
    }
}

void WaterSplash::PlayTapFX(Vector3 position) {
    PlaySplash(position, Quaternion::Identity);
}

void WaterSplash::PlaySplash(Vector3 position, Quaternion rotation) {
    // The handle is about to be replaced, and without it nothing here could stop the old splash.
    _SplashVfxHandle.Stop(true);
    _SplashVfxHandle = {};
    if (!WaterSplashVFX.IsNullOrEmpty()) {
        _SplashVfxHandle = EffectManager::CreateInstance(WaterSplashVFX, position, rotation);
        _SplashVfxHandle.Play();
    }
}

void QualityMeshFilter::WhenCreated() {
    if (!filter) {
        filter = GetComponent<MeshFilter>();
    }
    if (!meshRenderer) {
        meshRenderer = GetComponent<Renderer>();
    }
}

void QualityMeshFilter::WhenStarted() {
    // Later changes arrive through the signal; the quality that is already active has to be
    // fetched once.
    Signal<QualityChangedSignal>::Event += {this, &QualityMeshFilter::OnQualityChanged};
    Apply(QualityConfig::IsActive() ? &*QualityConfig::Active() : nullptr);
}

void QualityMeshFilter::WhenDestroyed() {
    Signal<QualityChangedSignal>::Event -= {this, &QualityMeshFilter::OnQualityChanged};
}

void QualityMeshFilter::OnQualityChanged(const QualityChangedSignal& signal) {
    Apply(signal.Config ? &*signal.Config : nullptr);
}

void QualityMeshFilter::Apply(const QualityConfig* config) {
    // Without a configuration the level is -1, and the mesh and the material stay as they are.
    const int level = config ? ToInt(config->DefaultQuality) : -1;
    if (level < 0) {
        return;
    }
    // Callers must rule out an empty list, whose size minus 1 would wrap around. With three
    // entries, level 4 takes index 2.
    const auto pick = [level](const auto& list) {
        return list[std::min(static_cast<std::size_t>(level), list.size() - 1)];
    };
    if (!meshes.empty() && filter) {
        filter->SharedMesh = pick(meshes);
    }
    if (!materials.empty() && meshRenderer) {
        meshRenderer->SetMaterial(pick(materials));
    }
}

} // namespace Vantreel
