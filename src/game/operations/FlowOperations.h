#pragma once

#include "framework/types/SkillNumber.h"
#include "game/operations/OperationConfig.h"

namespace Vantreel {

class BuffConfig;
class FindTargetsConfig;

/// Runs a list on the target, which becomes `Self`.
class RunOnTarget final : public OperationConfig {
    REFLECTED(RunOnTarget, OperationConfig);

public:
    Ref<Vantreel::OperationList> OperationList;

    JobBucket GetBucket() const override { return JobBucket::ApplyImmediately; }
    void GetChildOperations(List& result) const override { result.push_back(OperationList); }

private:
    void Apply(const OperationContext& context) override;
};

/// Finds actors, and sends a list once with each of them as the target.
class ChangeTarget final : public OperationConfig {
    REFLECTED(ChangeTarget, OperationConfig);

public:
    Ref<FindTargetsConfig> FindTargets;
    /// Marks them as hit with the incoming tag.
    bool AddHitTag = false;
    /// The list runs under one new tag.
    bool NewHitTag = false;
    Ref<Vantreel::OperationList> OperationList;

    void GetChildOperations(List& result) const override { result.push_back(OperationList); }

private:
    void Apply(const OperationContext& context) override;

    /// Kept for its capacity. The operation is queued, so its own list cannot enter it again.
    std::vector<Ref<Actor>> _CachedTargets;
};

/// One choice of a `RandomizeOperationConfig`.
class ProbabilityOperation final : public DataAsset {
    REFLECTED(ProbabilityOperation, DataAsset);

public:
    /// Not consulted.
    bool Enabled = true;
    /// A weight; the weights need not add up to anything.
    SkillNumber Probability;
    Ref<OperationList> Operations;
};

/// Runs one of several lists on the target. The weights are those of its first use, whoever uses it later.
class RandomizeOperationConfig final : public OperationConfig {
    REFLECTED(RandomizeOperationConfig, OperationConfig);

public:
    std::vector<Ref<ProbabilityOperation>> RandomizeOperationList;

    JobBucket GetBucket() const override { return JobBucket::ApplyImmediately; }

private:
    struct Chance {
        float ProbabilityNormalized;
        Ref<OperationList> Operations;
    };

    void Apply(const OperationContext& context) override;
    void OnPreload() override;
    void CalculateProbabilities(const Shared<Skill>& skill);

    /// Least likely first.
    std::vector<Chance> _Probabilities;
};

/// Sends a list later. The wait is a buff on `Self`, and ends with that actor's other buffs.
class DelayConfig final : public OperationConfig {
    REFLECTED(DelayConfig, OperationConfig);

public:
    /// Seconds.
    SkillNumber Delay{1.0f};
    Ref<OperationList> OnDelay;

    void GetChildOperations(List& result) const override { result.push_back(OnDelay); }

private:
    void Apply(const OperationContext& context) override;
    void WhenDestroyed() override;
    BuffConfig& GetBuffConfig();

    Ref<BuffConfig> _CachedBuffConfig;
};

/// A designer's note in an operation tree. The game does not show it.
class DebugConfig final : public OperationConfig {
    REFLECTED(DebugConfig, OperationConfig);

public:
    ENUM(EActor, Self, LastSelf, Originator, Target, SkillAimTarget);

    std::string Text = "Test!";
    float Duration = 3.0f;
    EActor ActorPosition = EActor::Self;
    float VerticalOffset = 2.0f;
    Engine::Color Color = Engine::Color::White;

private:
    void Apply(const OperationContext&) override {}
};

} // namespace Vantreel
