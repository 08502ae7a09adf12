#pragma once

#include "engine/math/Random.h"
#include "engine/rendering/Geometry.h"
#include "engine/rendering/Renderer.h"

namespace Engine {

/// Whether a call on a particle system also reaches the systems below it.
enum class EChildSystems : bool { Skip, Include };

/// Emits short-lived specks around its object's up axis. Its `ParticleRenderer` draws them.
class ParticleSystem final : public Component {
    REFLECTED(ParticleSystem, Component);

public:
    struct Particle {
        Vector3 Position;
        Vector3 Velocity;
        float Size;
        float Rotation;
        float Lifetime;
        float Age;
    };

    /// One cycle of emission, in seconds.
    float Duration = 1;
    bool Looping = false;
    /// Plays whenever the object is activated.
    bool AutoStart = true;
    bool EmissionEnabled = true;
    /// Kept for the game to read.
    bool SubEmittersEnabled = false;
    /// Particles at the start of each cycle, and particles a second.
    int Burst = 0;
    float Rate = 0;
    int MaxParticles = 200;

    /// Particles start within this many metres of the object, and leave at up to `Spread` degrees from its up axis.
    float Radius = 0;
    float Spread = 180;
    float StartLifetime = 1;
    float StartSpeed = 1;
    float StartSize = 0.3f;
    /// In degrees.
    float StartRotation = 0;
    /// The share by which the speed and size of a particle may fall short of the values above.
    float Variation = 0.4f;
    /// The factor by which a particle has grown when it ends.
    float Growth = 1;
    Color StartColor = Color::White;
    /// By default a particle keeps its colour and fades out late.
    std::optional<Color> EndColor;
    /// Downwards, in m/s².
    float Gravity = 0;
    /// Otherwise the particles move with the object.
    bool WorldSpace = true;

    bool IsPlaying() const { return _IsEmitting && !_IsPaused; }
    bool IsPaused() const { return _IsPaused; }
    int ParticleCount() const { return static_cast<int>(_Particles.size()); }
    std::span<const Particle> Particles() const { return _Particles; }

    /// Starts a cycle, or goes on after a pause.
    void Play(EChildSystems children = EChildSystems::Include);
    void Pause(EChildSystems children = EChildSystems::Include);
    /// Ends the emission; the particles live on.
    void Stop(EChildSystems children = EChildSystems::Include);
    /// Advances this system alone by hand and leaves it paused. A restart first clears it and starts a cycle.
    void Simulate(float seconds, bool restart);
    /// Adds particles now, as far as `MaxParticles` allows.
    void Emit(int count);
    void SetRandomSeed(int seed) { _Random.emplace(seed); }

private:
    void WhenEnabled() override;
    void WhenUpdated() override;
    void WhenDisabled() override;

    std::vector<Ref<ParticleSystem>> Reached(EChildSystems children);
    void StartCycle();
    void Advance(float seconds);
    void AdvanceEmission(float seconds);
    Particle NewParticle();
    float Draw();
    Vector3 DrawDirection(float maxDegrees);

    std::vector<Particle> _Particles;
    std::optional<Random> _Random;
    float _CycleTime = 0;
    float _ParticlesDue = 0;
    bool _IsEmitting = false;
    bool _IsPaused = false;
};

/// Draws the particles of the system on its object, as soft dots unless its material has a texture.
class ParticleRenderer final : public Renderer {
    REFLECTED(ParticleRenderer, Renderer);

public:
    /// The particles lie on the ground instead of facing the camera.
    bool Flat = false;

    Bounds GetBounds() const override;
    void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

private:
    ParticleRenderer() : Renderer(Shader::Transparent()) {}

    Geometry _Quads;
};

} // namespace Engine
