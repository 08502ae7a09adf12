/*
 * Gives both IsMatch overloads a weak definition that reports through NotBuiltYet and answers
 * false, and that yields to an ordinary definition at link time.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "framework/audio/SoundParameter.h"

namespace Vantreel {

REFLECT(SoundParameter, type) {}

[[gnu::weak]] auto SoundParameter::IsMatch(Ref<SoundParameter>) -> bool {
    NotBuiltYet("SoundParameter::IsMatch");
    return {};
}

[[gnu::weak]] auto SoundParameter::IsMatch(Ref<SoundParameter>, const std::vector<Ref<SoundParameter>>&) -> bool {
    NotBuiltYet("SoundParameter::IsMatch");
    return {};
}

} // namespace Vantreel
