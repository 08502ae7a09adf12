/*
 * Gives the non-virtual public functions of AbstractSoundEffect weak definitions, which yield to
 * strong ones at link time. Each passes its own name to NotBuiltYet and does no audio work. The
 * warning is turned off because nothing here touches the private recursion counters.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "framework/audio/AbstractSoundEffect.h"

namespace Vantreel {

REFLECT(AbstractSoundEffect, type) {}

// The empty braces make the result false, which callers read as no recursion error.
[[gnu::weak]] auto AbstractSoundEffect::HasRecursionError(Ref<AbstractSoundEffect>) -> bool {
    NotBuiltYet("AbstractSoundEffect::HasRecursionError");
    return {};
}

[[gnu::weak]] void AbstractSoundEffect::Reset() {
    NotBuiltYet("AbstractSoundEffect::Reset");
}

[[gnu::weak]] void AbstractSoundEffect::Peek(AudioClipConfigList&) {
    NotBuiltYet("AbstractSoundEffect::Peek");
}

[[gnu::weak]] auto AbstractSoundEffect::Next() -> bool {
    NotBuiltYet("AbstractSoundEffect::Next");
    return {};
}

[[gnu::weak]] void AbstractSoundEffect::Advance() {
    NotBuiltYet("AbstractSoundEffect::Advance");
}

[[gnu::weak]] void AbstractSoundEffect::CreatePool() {
    NotBuiltYet("AbstractSoundEffect::CreatePool");
}

[[gnu::weak]] void AbstractSoundEffect::CollectAudioClipConfigs(AudioClipConfigList&) {
    NotBuiltYet("AbstractSoundEffect::CollectAudioClipConfigs");
}

} // namespace Vantreel
