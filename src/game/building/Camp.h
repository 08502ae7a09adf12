#pragma once

#include "game/actors/Actor.h"
#include "game/actors/ActorConfig.h"

namespace Vantreel {

class FindTargetsConfig;
class GameItemConfig;

/// The design of a camp. Its models are the stages of the fence.
class CampConfig final : public ActorConfig {
    REFLECTED(CampConfig, ActorConfig);

public:
    /// Finds the zombies that have reached the gate.
    Ref<FindTargetsConfig> Trigger;
};

/// What the player defends. Its skill kills the zombies that reach it, at the cost of the health that all camps share.
class Camp final : public Actor {
    REFLECTED(Camp, Actor);

public:
    Ref<CampConfig> GetCampConfig() const { return Config().As<CampConfig>(); }
    bool IsCamp() const override { return true; }

private:
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

    int FenceVariation() const;
    void ShowFence();
    Routine Watch();
    void Tick();

    /// Older scenes still carry it; the actor's own config is the one used.
    Ref<CampConfig> ObsoleteCampConfig;
    /// The item whose level chooses the fence.
    Ref<GameItemConfig> _VisualizationReferenceItemConfig;
    Shared<Skill> _Skill;
    std::vector<Ref<Actor>> _TriggerResult;
};

} // namespace Vantreel
