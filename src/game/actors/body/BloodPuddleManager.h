#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class ParticleSystem;
}

namespace Vantreel {

/// Leaves puddles of blood on the ground: one particle each, and at most one at a time in a cell of two metres.
class BloodPuddleManager {
public:
    BloodPuddleManager() = delete;

    /// Turned at random.
    static void Emit(Vector3 position);
    static void Emit(Vector3 position, Vector3 direction) { Emit(position, Vector3::Angle(Vector3::Right, direction)); }
    /// `rotation` is in degrees.
    static void Emit(Vector3 position, float rotation);

    /// Holds the emitters. It belongs to the scene.
    class BloodPuddleManagerInternal final : public SceneBehaviour {
        REFLECTED(BloodPuddleManagerInternal, SceneBehaviour);

    public:
        static Ref<BloodPuddleManagerInternal> Instance();

        void Emit(Vector3 position, float rotation);

    private:
        void WhenCreated() override;
        Ref<ParticleSystem> EmitterWithRoom() const;

        static inline Ref<BloodPuddleManagerInternal> _Instance;

        /// By cell, the game time until which its puddle lies.
        std::unordered_map<int, float> _Used;
        std::vector<Ref<ParticleSystem>> _ParticleSystems;
    };

private:
    static void OnSceneLoaded();
};

} // namespace Vantreel
