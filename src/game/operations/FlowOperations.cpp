/*
 * Steers operation trees by choosing the actor, the branch or the moment for a child list. Most
 * changes travel as altered copies of the context through `OperationConfigStatics::Send`, while a
 * delay hands its list to a buff on `Self`. Operations are shared assets, so what they cache at
 * first use serves later callers too.
 */
#include "game/operations/FlowOperations.h"

#include "framework/content/ContentManager.h"
#include "framework/core/SeededRandom.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "game/actors/Actor.h"
#include "game/operations/BuffConfig.h"
#include "game/operations/FindTargetsConfig.h"
#include "game/skills/VerticalProgression.h"

namespace Vantreel {

namespace {

// Shared by all random choices here. The fixed seed repeats the same draws as long as they are
// made in the same order.
SeededRandom ChoiceRandom{21};

} // namespace

REFLECT(RunOnTarget, type) {
    type.FIELD(OperationList);
}

void RunOnTarget::Apply(const OperationContext& context) {
    // Without a target the new `Self` is empty, and `DispatcherApply` skips the list.
    OperationConfigStatics::Send(OperationList, context.RunOn(context.Target()));
}

REFLECT(ChangeTarget, type) {
    type.FIELD(FindTargets).FIELD(AddHitTag).FIELD(NewHitTag).FIELD(OperationList);
}

void ChangeTarget::Apply(const OperationContext& context) {
    if (!OperationList) {
        return;
    }
    FindTargets->GetTargets(context, _CachedTargets);
    if (AddHitTag) {
        for (const Ref<Actor>& target : _CachedTargets) {
            target->AddHitTag(context.HitTag);
        }
    }

    OperationContext childContext = context;
    // Drawn once, outside the loop: three targets share one new tag instead of getting three.
    if (NewHitTag) {
        childContext.HitTag = HitTag::NewUnique();
    }
    for (const Ref<Actor>& target : _CachedTargets) {
        OperationConfigStatics::Send(OperationList, childContext.SetTarget(target));
    }
}

REFLECT(ProbabilityOperation, type) {
    type.FIELD(Enabled).FIELD(Probability).FIELD(Operations);
}

REFLECT(RandomizeOperationConfig, type) {
    type.FIELD(RandomizeOperationList);
}

// Compares one draw with a running sum. Weights 3 and 1 sort into shares 0.25 and 0.75, so a draw
// of 0.2 picks the first and 0.6 the second. If the weights total 0, the sum stays 0 and nothing
// is sent.
void RandomizeOperationConfig::Apply(const OperationContext& context) {
    if (_Probabilities.empty()) {
        CalculateProbabilities(context.UsedSkill);
    }
    const float draw = ZSystemRandomExtension::Range(ChoiceRandom, 0.0f, 1.0f);
    float sum = 0.0f;
    for (const Chance& chance : _Probabilities) {
        sum += chance.ProbabilityNormalized;
        if (draw < sum) {
            OperationConfigStatics::Send(chance.Operations, context.RunOn(context.Target()));
            return;
        }
    }
}

void RandomizeOperationConfig::CalculateProbabilities(const Shared<Skill>& skill) {
    std::vector<Chance> chances;
    float total = 0.0f;
    for (const Ref<ProbabilityOperation>& entry : RandomizeOperationList) {
        const float weight = VerticalProgressionExtensions::GetProgression(entry->Probability, skill);
        chances.push_back({weight, entry->Operations});
        total += weight;
    }
    for (Chance& chance : chances) {
        chance.ProbabilityNormalized = total > 0.0f ? chance.ProbabilityNormalized / total : 0.0f;
    }
    std::ranges::stable_sort(chances, {}, &Chance::ProbabilityNormalized);
    _Probabilities = std::move(chances);
}

// Overridden because this class reports no child operations, so the base version would preload
// nothing.
void RandomizeOperationConfig::OnPreload() {
    for (const Ref<ProbabilityOperation>& entry : RandomizeOperationList) {
        OperationConfigStatics::Preload(entry->Operations);
    }
}

REFLECT(DelayConfig, type) {
    type.FIELD(Delay).FIELD(OnDelay);
}

void DelayConfig::Apply(const OperationContext& context) {
    context.Self()->AddBuff_FromBuffConfig(GetBuffConfig(), context);
}

// Reads `Delay` and `OnDelay` once; later changes to them do not reach the cached config.
BuffConfig& DelayConfig::GetBuffConfig() {
    if (!_CachedBuffConfig) {
        _CachedBuffConfig = Create<BuffConfig>();
        _CachedBuffConfig->Trigger = EBuffOperationTrigger::Deactivate;
        _CachedBuffConfig->Operations = OnDelay;
        _CachedBuffConfig->Duration = Delay;
        _CachedBuffConfig->AddBahavior = EBuffAddBehavior::Stack;
    }
    return *_CachedBuffConfig;
}

// The config was created at runtime for this operation alone, so it goes with it.
void DelayConfig::WhenDestroyed() {
    ContentManager::Destroy(_CachedBuffConfig);
}

REFLECT(DebugConfig, type) {
    type.FIELD(Text).FIELD(Duration).FIELD(ActorPosition).FIELD(VerticalOffset).FIELD(Color);
}

} // namespace Vantreel
