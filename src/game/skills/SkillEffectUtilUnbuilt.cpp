/*
 * Defines `SkillEffectPlayArgs::At` and the `SkillEffectUtil` functions as weak ones that call
 * `NotBuiltYet` with their own name, and that give way to ordinary definitions in the same link.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {

[[gnu::weak]] auto SkillEffectPlayArgs::At(Vector3, const OperationContext&) -> SkillEffectPlayArgs {
    NotBuiltYet("SkillEffectPlayArgs::At");
    return {};
}

[[gnu::weak]] auto SkillEffectUtil::Play(EffectHandle&, const WeakAssetReference&, const SkillEffectPlayArgs&) -> bool {
    NotBuiltYet("SkillEffectUtil::Play");
    // Reports that nothing was played, should `NotBuiltYet` return; the caller's handle is left as
    // it was.
    return {};
}

[[gnu::weak]] auto SkillEffectUtil::PlayOneShot(const WeakAssetReference&, const SkillEffectPlayArgs&) -> bool {
    NotBuiltYet("SkillEffectUtil::PlayOneShot");
    return {};
}

[[gnu::weak]] void SkillEffectUtil::Preload(const WeakAssetReference&) {
    NotBuiltYet("SkillEffectUtil::Preload");
}

} // namespace Vantreel
