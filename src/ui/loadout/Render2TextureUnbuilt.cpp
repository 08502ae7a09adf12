/*
 * Registers the stage and its link without fields; the lifecycle overrides and the set-up reset
 * only pass their names to `NotBuiltYet`.
 */
#include "ui/loadout/Render2Texture.h"

namespace Vantreel {

REFLECT(Render2Texture, type) {}
REFLECT(Render2TextureLink, type) {}

void Render2Texture::WhenCreated() {
    NotBuiltYet("Render2Texture::WhenCreated");
}

void Render2Texture::WhenEnabled() {
    NotBuiltYet("Render2Texture::WhenEnabled");
}

void Render2Texture::WhenDisabled() {
    NotBuiltYet("Render2Texture::WhenDisabled");
}

void Render2Texture::ResetRenderSetup() {
    NotBuiltYet("Render2Texture::ResetRenderSetup");
}

} // namespace Vantreel
