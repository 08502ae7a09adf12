#pragma once

#include "engine/rendering/Material.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tweens {

/// Changes one colour property of the material itself, and so everything that shares it.
Tween Tint(Ref<Material> target, ShaderProperty property, Color color, float seconds);

} // namespace Engine::Tweens
