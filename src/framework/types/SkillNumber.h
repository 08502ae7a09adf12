#pragma once

#include "framework/types/Range.h"
#include "framework/types/VerticalProgressionCurve.h"

namespace Vantreel {

/// A skill's tunable number, with a boost and the curve by which the skills scale it for an item's level.
/// Content may write just its `Default`.
struct SkillNumber {
    REFLECTED_VALUE(SkillNumber);

    Range Default;
    /// The factor for each boost level.
    float Boost = 1.0f;
    bool HasBoost = false;
    VerticalProgressionCurve VerticalProgression = VerticalProgressionCurve::None;

    constexpr SkillNumber() = default;
    constexpr explicit SkillNumber(float value) : Default(value) {}
    constexpr SkillNumber(float min, float max) : Default(min, max) {}
    constexpr explicit SkillNumber(Range both) : Default(both) {}
    constexpr SkillNumber(Range defaultRange, float boost) : Default(defaultRange), Boost(boost), HasBoost(true) {}

    /// Takes the arguments of a constructor, and overwrites every field.
    template <class... Arguments>
    void Set(Arguments... arguments) {
        *this = SkillNumber(arguments...);
    }

    float Min() const { return Default.Min(); }
    float Max() const { return Default.Max(); }

    /// A boosted single value is a span, so drawing from it advances the generator.
    Range GetRange(int boostLevel) const;
    float Single(int boostLevel) const { return GetRange(boostLevel).Single(); }
    int SingleInt(int boostLevel) const { return GetRange(boostLevel).SingleInt(); }
    float Random(int boostLevel) const { return GetRange(boostLevel).Random(); }
    int RandomInt(int boostLevel) const { return GetRange(boostLevel).RandomInt(); }

    /// These keep the progression and drop the boost.
    SkillNumber MathMin(float min) const;
    SkillNumber MathMax(float max) const;
    SkillNumber MathClamp(float min, float max) const { return MathMax(min).MathMin(max); }

    /// The unboosted lower bound; as an integer it is truncated, not rounded.
    explicit operator float() const { return Default.Single(); }
    explicit operator int() const;
    friend bool operator==(const SkillNumber&, const SkillNumber&) = default;

    std::string ToString() const;
    bool ReadContent(const Json& json, ContentReader& reader) { return Default.ReadContent(json, reader); }
};

/// Marks, for designers, a skill number that must be a single value. It has no effect in play.
struct RangesNotAllowed {};

} // namespace Vantreel
