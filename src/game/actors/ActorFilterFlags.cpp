/*
 * Decides whether an actor passes a named condition, by finding the flag's row in a table of small
 * predicates and calling it. Some predicates compare the actor with those in the operation context
 * and others ask the actor alone, while the boost check looks at neither and compares the camp's
 * items with a count shared by all actors. The hit tags at the end live in a table for each actor,
 * created at the first tag, that reuses its entries instead of growing.
 */
#include "game/actors/Actor.h"

#include "game/level/LevelInstance.h"
#include "metagame/items/CampItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "tutorial/TutorialTracker.h"

namespace Vantreel {

namespace {

using Context = OperationContext;

constexpr float LowHealthFraction = 0.3f;

/// A condition that filters name by the `ScriptedFilter` asset of the same name.
struct ScriptedFilterFlag {
    ScriptedFilter::Value Flag;
    bool (*Passes)(const Actor& actor, const Context& context);
};

std::span<const ScriptedFilterFlag> ScriptedFilterFlags() {
    // Static, because the span that is returned only points into this array and must outlive the
    // call.
    static const ScriptedFilterFlag flags[] = {
        {"SkillAimTarget", [](const Actor& actor, const Context& context) { return context.SkillAimTarget == &actor; }},
        {"Originator", [](const Actor& actor, const Context& context) { return context.Originator == &actor; }},
        {"Self", [](const Actor& actor, const Context& context) { return context.Self() == &actor; }},
        {"LastSelf", [](const Actor& actor, const Context& context) { return context.LastSelf() == &actor; }},
        {"HitTagged", [](const Actor& actor, const Context& context) { return actor.HasHitTag(context.HitTag); }},
        {"Player", [](const Actor& actor, const Context&) { return actor.IsPlayer(); }},
        {"InComa", [](const Actor& actor, const Context&) { return actor.IsComa(); }},
        {"Indestructible", [](const Actor& actor, const Context&) { return actor.IsIndestructible(); }},
        {"KnockedDown", [](const Actor& actor, const Context&) { return actor.IsKnockedDown(); }},
        // A share, so that exactly 30 per cent is not low, as a product rounded up would make it.
        {"LowHealth", [](const Actor& actor, const Context&) { return actor.NormalizedHealth() < LowHealthFraction; }},
        {"CarryWeight", [](const Actor& actor, const Context&) { return actor.CanCarryMoreWeight(); }},
        {"InCombat", [](const Actor& actor, const Context&) { return actor.InCombat(); }},
        {"IsBoosted", [](const Actor& actor, const Context&) { return actor.IsBoosted(); }},
        {"IsBoostAmountChanged", [](const Actor&, const Context&) { return Actor::IsBoostAmountChanged(); }},
    };
    return flags;
}

// An item counts once even when both conditions hold, so boosting an item that already has level 1
// leaves the count as it was.
int CountBoostedCampItems(const std::string& campId) {
    const auto isBoosted = [](const Shared<CampItem>& item) { return item->BoostLevel > 0 || item->IsBoosting(); };
    return static_cast<int>(std::ranges::count_if(PlayerProfile::Client().GetCampItems(campId), isBoosted));
}

} // namespace

bool Actor::FilterFlagPasses(ScriptedFilter::Value assetFlag, const OperationContext& opContext) const {
    const auto flags = ScriptedFilterFlags();
    // A flag without a row in the table fails for every actor.
    const auto found = std::ranges::find(flags, assetFlag, &ScriptedFilterFlag::Flag);
    return found != flags.end() && found->Passes(*this, opContext);
}

bool Actor::FilterFlagPasses(ScriptedFilter::Value assetFlag) const {
    return FilterFlagPasses(assetFlag, OperationContext::None);
}

// The first call that gets as far as counting stores the count as the baseline and so returns
// false. With a baseline of 2, a later count of 3 gives true, and a return to 2 gives false again,
// as the baseline is not moved here.
bool Actor::IsBoostAmountChanged() {
    if (TutorialTracker::IsSet(ETutorialFlags::FinishedTutorialBoostTrapStarted)) {
        return true;
    }
    const Ref<LevelInstance> level = LevelInstance::Instance();
    if (!level) {
        return false;
    }
    const int boosted = CountBoostedCampItems(level->CurrentLevelGUID());
    if (!_BoostAmount) {
        _BoostAmount = boosted;
    }
    return boosted != *_BoostAmount;
}

// A tag that is known gets a new frame in its own entry, so it never takes up two. A new tag
// overwrites the entry that was refreshed longest ago.
void Actor::AddHitTag(HitTag hitTag) {
    const std::optional<int> known = FindHitTagIndex(hitTag);
    if (!_HitTags) {
        _HitTags.emplace(HitTagTable{});
    }
    HitTagInternal& entry =
        known ? (*_HitTags)[*known] : *std::ranges::min_element(*_HitTags, {}, &HitTagInternal::LastRefreshFrame);
    entry = {Time::FrameCount(), hitTag};
}

std::optional<int> Actor::FindHitTagIndex(HitTag hitTag) const {
    if (!_HitTags) {
        return std::nullopt;
    }
    const auto found = std::ranges::find(*_HitTags, hitTag, &HitTagInternal::Tag);
    return found != _HitTags->end() ? std::optional(static_cast<int>(found - _HitTags->begin())) : std::nullopt;
}

} // namespace Vantreel
