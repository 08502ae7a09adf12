/*
 * Builds a colour tween by binding a material's getter and setter for one property to the general
 * Tint.
 */
#include "engine/tween/MaterialTweens.h"

namespace Engine::Tweens {

Tween Tint(Ref<Material> target, ShaderProperty property, Color color, float seconds) {
    return Tint(target, std::bind_front(&Material::GetColor, target, property),
                std::bind_front(&Material::SetColor, target, property), color, seconds);
}

} // namespace Engine::Tweens
