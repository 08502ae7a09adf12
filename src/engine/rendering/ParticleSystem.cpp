/*
 * Simulates particles on the CPU and turns the living ones into textured quads. Each frame an
 * unpaused system hands the frame time to `Advance`, which ages, moves and removes particles, then
 * lets `AdvanceEmission` turn rate and burst into whole particles through `Emit`. Emitting and
 * pausing are separate flags: a pause freezes the whole system, while a stop ends only the
 * emission. The renderer reads the system on its own object and rebuilds its quads at each
 * `Collect`. Its bounds and its quads both go through `ParticleSpace`, so they agree on place and
 * size.
 */
#include "engine/rendering/ParticleSystem.h"

#include "engine/rendering/Camera.h"
#include "engine/time/Time.h"

namespace Engine {

REFLECT(ParticleSystem, type) {
    type.Requires<ParticleRenderer>();
    type.FIELD(Duration).FIELD(Looping).FIELD(AutoStart).FIELD(EmissionEnabled).FIELD(SubEmittersEnabled);
    type.FIELD(Burst).FIELD(Rate).FIELD(MaxParticles).FIELD(Radius).FIELD(Spread);
    type.FIELD(StartLifetime).FIELD(StartSpeed).FIELD(StartSize).FIELD(StartRotation).FIELD(Variation).FIELD(Growth);
    type.FIELD(StartColor).FIELD(EndColor).FIELD(Gravity).FIELD(WorldSpace);
}

REFLECT(ParticleRenderer, type) {
    type.FIELD(Flat);
}

namespace {

/// The share of its life after which a particle without an end colour begins to fade.
constexpr float FadeStart = 0.6f;

// Painted on first use and then shared by the renderers that need it.
Ref<Texture> SoftDot() {
    static Ref<Texture> dot;
    if (!dot) {
        dot = Texture2D::Paint({32, 32}, {{.Disc = Vector3(16, 16, 12), .Blur = 8}});
    }
    return dot;
}

Color ColorAt(const ParticleSystem& system, float progress) {
    if (system.EndColor) {
        return Color::Lerp(system.StartColor, *system.EndColor, progress);
    }
    // The interpolation runs backwards, from 1 down to `FadeStart`: at progress 0.8 it gives (0.8
    // - 1) / (0.6 - 1) = 0.5, half the starting alpha, and at the end of life 0.
    return system.StartColor.WithAlpha(system.StartColor.a * Math::InverseLerp(1, FadeStart, progress));
}

/// Places the particles of one system in the world.
class ParticleSpace {
public:
    // World-space particles were already transformed at birth, so they get the identity here. The
    // object's scale applies to the size in both cases; it is taken from x alone, and without its
    // sign, so that a mirrored object does not turn sizes negative.
    explicit ParticleSpace(const ParticleSystem& system)
        : _ToWorld(system.WorldSpace ? Matrix4x4::Identity : system.GetTransform().LocalToWorldMatrix()),
          _Scale(std::abs(system.GetTransform().WorldScale().x)),
          _Growth(system.Growth) {}

    Vector3 PositionOf(const ParticleSystem::Particle& particle) const {
        return _ToWorld.MultiplyPoint3x4(particle.Position);
    }

    float SizeOf(const ParticleSystem::Particle& particle) const {
        // With a `Growth` of 3, a particle halfway through its life is drawn at twice its starting
        // size. The division relies on `Emit` refusing lifetimes of 0 or less.
        return particle.Size * _Scale * Math::Lerp(1, _Growth, particle.Age / particle.Lifetime);
    }

private:
    Matrix4x4 _ToWorld;
    float _Scale;
    float _Growth;
};

} // namespace

std::vector<Ref<ParticleSystem>> ParticleSystem::Reached(EChildSystems children) {
    return children == EChildSystems::Include ? GetComponentsInChildren<ParticleSystem>() : std::vector{Ref(this)};
}

void ParticleSystem::Play(EChildSystems children) {
    for (const Ref<ParticleSystem>& system : Reached(children)) {
        system->_IsPaused = false;
        // A system that still emits is only unpaused and keeps its place in the cycle. One that
        // has stopped begins a new cycle, even while older particles are alive.
        if (!system->_IsEmitting) {
            system->StartCycle();
        }
    }
}

void ParticleSystem::Pause(EChildSystems children) {
    for (const Ref<ParticleSystem>& system : Reached(children)) {
        system->_IsPaused = true;
    }
}

void ParticleSystem::Stop(EChildSystems children) {
    for (const Ref<ParticleSystem>& system : Reached(children)) {
        system->_IsEmitting = false;
    }
}

void ParticleSystem::Simulate(float seconds, bool restart) {
    if (restart) {
        _Particles.clear();
        StartCycle();
    }
    // Calls `Advance` directly, so it also moves a system that is paused. The pause set afterwards
    // keeps `WhenUpdated` from adding frame time until the next `Play`.
    Advance(seconds);
    _IsPaused = true;
}

void ParticleSystem::Emit(int count) {
    // With 180 of 200 particles alive, a request for 50 adds 20. If `MaxParticles` was lowered
    // below the living count, `room` is negative and nothing is added.
    for (int room = std::min(count, MaxParticles - ParticleCount()); room > 0 && StartLifetime > 0; --room) {
        _Particles.push_back(NewParticle());
    }
}

void ParticleSystem::WhenEnabled() {
    if (AutoStart) {
        Play(EChildSystems::Skip);
    }
}

void ParticleSystem::WhenUpdated() {
    if (!_IsPaused) {
        Advance(Time::DeltaTime());
    }
}

void ParticleSystem::WhenDisabled() {
    // Without this, `Play` on the next activation would take the system for one still emitting and
    // would not start a new cycle.
    _IsEmitting = false;
    _Particles.clear();
}

void ParticleSystem::StartCycle() {
    _IsEmitting = true;
    _CycleTime = 0;
    // The burst waits for the next step, by when whoever started the system has also placed it.
    _ParticlesDue = static_cast<float>(Burst);
}

// Old particles are moved and removed before new ones are added. That frees room under
// `MaxParticles` within the same step, and new particles show first at their starting place with
// age 0. After the removal each age is below its lifetime, so progress stays below 1.
void ParticleSystem::Advance(float seconds) {
    for (Particle& particle : _Particles) {
        particle.Age += seconds;
        // Works on the stored velocity: for a system that is not in world space, down is the
        // object's own -y.
        particle.Velocity.y -= Gravity * seconds;
        particle.Position += particle.Velocity * seconds;
    }
    std::erase_if(_Particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (_IsEmitting) {
        AdvanceEmission(seconds);
    }
}

void ParticleSystem::AdvanceEmission(float seconds) {
    // Fractions carry over: a rate of 10 over 0.25 s makes 2.5 due, of which 2 are emitted now and
    // 0.5 waits. Without looping, only time inside the cycle counts: at 0.9 s of a 1 s cycle, a
    // step of 0.25 s adds just 0.1 s of emission.
    _ParticlesDue += Rate * (Looping ? seconds : Math::Clamp(Duration - _CycleTime, 0, seconds));
    const int count = Math::SaturateToInt(_ParticlesDue);
    _ParticlesDue -= static_cast<float>(count);
    // The count has already been taken off what is due, so particles missed while emission is off
    // are dropped, not saved up.
    if (EmissionEnabled) {
        Emit(count);
    }

    _CycleTime += seconds;
    if (_CycleTime >= Duration) {
        _IsEmitting = Looping;
        _CycleTime -= Duration;
        // Due at the next step of a looping system. One that has just ended ignores it, since
        // `StartCycle` overwrites the amount.
        _ParticlesDue += static_cast<float>(Burst);
    }
}

// The draws come in a fixed order, so reordering these lines changes how a given seed looks. A
// `Variation` of 0.4 gives factors between 0.6 and 1, drawn separately for speed and size. The
// size is left unscaled even in world space, because `ParticleSpace` scales it when drawing.
ParticleSystem::Particle ParticleSystem::NewParticle() {
    constexpr float AnyDirection = 180;
    Particle particle{.Position = DrawDirection(AnyDirection), .Rotation = StartRotation, .Lifetime = StartLifetime};
    particle.Position *= Radius * Draw();
    particle.Velocity = DrawDirection(Spread);
    particle.Velocity *= StartSpeed * (1 - Variation * Draw());
    particle.Size = StartSize * (1 - Variation * Draw());
    if (WorldSpace) {
        particle.Position = GetTransform().TransformPoint(particle.Position);
        particle.Velocity = GetTransform().TransformVector(particle.Velocity);
    }
    return particle;
}

/// From a generator of its own, so that looks never disturb the numbers that play depends on.
float ParticleSystem::Draw() {
    if (!_Random) {
        // Systems without a seed get 1, 2, 3 and so on in the order of their first draw, so they
        // differ from one another.
        static int unseededSystems = 0;
        SetRandomSeed(++unseededSystems);
    }
    return static_cast<float>(_Random->NextDouble());
}

Vector3 ParticleSystem::DrawDirection(float maxDegrees) {
    // Equal steps of height cover equal areas of a sphere, so an even draw of the height spreads
    // directions evenly over the cap. 180 degrees gives heights from 1 to -1, the full sphere; 90
    // gives 1 to 0, the upper half.
    const float height = Math::Lerp(1, std::cos(maxDegrees * Math::Deg2Rad), Draw());
    // Rounding could push the difference just below 0, where the root would be NaN.
    const float outward = std::sqrt(std::max(1 - height * height, 0.0f));
    const float heading = 2 * Math::Pi * Draw();
    return {outward * std::cos(heading), height, outward * std::sin(heading)};
}

Bounds ParticleRenderer::GetBounds() const {
    // Starts as a point at the object, so a system without particles still has a place.
    Bounds bounds(GetTransform().Position(), Vector3::Zero);
    if (const Ref<ParticleSystem> system = GetComponent<ParticleSystem>()) {
        const ParticleSpace space(*system);
        for (const ParticleSystem::Particle& particle : system->Particles()) {
            bounds.Encapsulate(Bounds(space.PositionOf(particle), Vector3::One * space.SizeOf(particle)));
        }
    }
    return bounds;
}

void ParticleRenderer::Collect(const Camera& camera, std::vector<DrawItem>& items) {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) {
        return;
    }
    const Vector3 right = Flat ? Vector3::Right : camera.GetTransform().Right();
    const Vector3 up = Flat ? Vector3::Forward : camera.GetTransform().Up();
    // For flat particles this is the cross product of forward and right, which points straight up.
    const Vector3 normal = Vector3::Cross(up, right);
    const ParticleSpace space(*system);

    _Quads.Clear();
    for (const ParticleSystem::Particle& particle : system->Particles()) {
        const Vector3 center = space.PositionOf(particle);
        const Color color = ColorAt(*system, particle.Age / particle.Lifetime);
        const float angle = particle.Rotation * Math::Deg2Rad;
        // Holds cosine and sine times half the size, which makes `across` and `along` the half
        // edges of the turned quad. At angle 0 and size 0.3 they are 0.15 along `right` and 0.15
        // along `up`.
        const Vector2 turn = Vector2(std::cos(angle), std::sin(angle)) * (space.SizeOf(particle) / 2);
        const Vector3 across = right * turn.x - up * turn.y;
        const Vector3 along = right * turn.y + up * turn.x;
        const int first = _Quads.AddVertex(center - across - along, normal, {0, 0}, color);
        _Quads.AddVertex(center - across + along, normal, {0, 1}, color);
        _Quads.AddVertex(center + across + along, normal, {1, 1}, color);
        _Quads.AddVertex(center + across - along, normal, {1, 0}, color);
        _Quads.AddQuad(first, first + 1, first + 2, first + 3);
    }
    const Ref<Material> material = SharedMaterial();
    // The vertices are already in world space, so the placement stays the identity. The item
    // points at `_Quads`, which is a member so that it outlives this call.
    AddSubMeshes({.Shape = &_Quads, .Image = material && material->MainTexture() ? nullptr : SoftDot().Get()}, items);
}

} // namespace Engine
