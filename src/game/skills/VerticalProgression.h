#pragma once

#include "framework/types/SkillNumber.h"

namespace Vantreel {

class ConfigWithVerticalProgression;
class Skill;

/// How design numbers grow with an item's level. Levels count from 0; one beyond a curve takes its last factor, and a
/// negative one is not scaled.
namespace VerticalProgressionExtensions {

/// Replaces the configuration's curves with those of lines such as "Hero_Damage_1;1;1.5;2.25". A line that cannot be
/// read throws `FormatError` and leaves them as they were.
void ImportVerticalProgressionCSV(ConfigWithVerticalProgression& config, std::span<const std::string> lines,
                                  bool cleanUpIdentityCuvers);

/// Draws the number at the skill's boost level and scales it by the skill's curve or, failing that, its owner's.
float GetProgression(const SkillNumber& field, const Skill& skill);
/// Without a skill the number is neither boosted nor scaled.
float GetProgression(const SkillNumber& field, const Shared<Skill>& skill);
/// For display the number's unboosted minimum is scaled in place of a draw.
float GetProgression(const SkillNumber& field, const ConfigWithVerticalProgression& config, int level, int boost,
                     bool forDisplay);

} // namespace VerticalProgressionExtensions

} // namespace Vantreel
