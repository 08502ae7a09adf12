#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class Actor;
class BuffConfig;

/// The buffs that lie on an agent while one of its behaviours is active.
namespace BehaviourBuffs {

void Add(Actor& actor, std::span<const Ref<BuffConfig>> buffs);
/// Ends every buff of their categories, whoever applied it.
void Cancel(Actor& actor, std::span<const Ref<BuffConfig>> buffs);

} // namespace BehaviourBuffs

} // namespace Vantreel
