#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Engine {
class ParticleSystem;
}

namespace Vantreel {

/// A raided camp burns: the fire plays for 30 s of server time after the raid was last noticed, and goes 30 s later.
class IslandRaidFire final : public SceneBehaviour {
    REFLECTED(IslandRaidFire, SceneBehaviour);

public:
    static constexpr double BurnSeconds = 30;
    static constexpr double RemoveAfterSeconds = 60;

    /// The island on which the fire was lit.
    std::string IslandId;
    /// Server time when the raid was last noticed.
    DateTime NoticeTime;
    /// The raided player.
    std::string PlayerID;

    bool MarkedForCleanup() const { return _MarkedForCleanup; }

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenUpdated() override;

    std::vector<Ref<ParticleSystem>> systems;
    bool _MarkedForCleanup = false;
};

} // namespace Vantreel
