#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Trackable.h"

namespace Vantreel {
class Actor;
struct ZombieKillsEvent;
} // namespace Vantreel

namespace Host {

/// What a run has seen of a fight: the zombies killed and a digest of every actor's position and health in every
/// frame of it, which two runs share exactly when they have played the same fight.
class FightRecord final : public Engine::Trackable {
public:
    FightRecord();
    ~FightRecord() override;
    FightRecord(const FightRecord&) = delete;
    FightRecord& operator=(const FightRecord&) = delete;

    /// Call after each frame of the fight.
    void AddFrame();

    int Kills() const { return _Kills; }
    /// Eight hexadecimal digits; those of no frame at all until the fight has begun.
    std::string Digest() const;

private:
    void OnKill(const Vantreel::ZombieKillsEvent& signal);

    std::int32_t _Digest = 0;
    int _Kills = 0;
    // Kept between frames, so that a frame allocates nothing once they have grown.
    std::vector<Engine::Ref<Vantreel::Actor>> _Actors;
    std::string _Bytes;
};

} // namespace Host
