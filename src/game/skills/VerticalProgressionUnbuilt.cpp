/*
 * Weak definitions of the progression functions, which give way to strong ones at link time.
 * Called themselves, they report their name to `NotBuiltYet`, and the configuration passed to the
 * import stays unchanged.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/skills/VerticalProgression.h"

namespace Vantreel {

[[gnu::weak]] void VerticalProgressionExtensions::ImportVerticalProgressionCSV(ConfigWithVerticalProgression&,
                                                                               std::span<const std::string>, bool) {
    NotBuiltYet("VerticalProgressionExtensions::ImportVerticalProgressionCSV");
}

[[gnu::weak]] auto VerticalProgressionExtensions::GetProgression(const SkillNumber&, const Skill&) -> float {
    NotBuiltYet("VerticalProgressionExtensions::GetProgression");
    // Zero, not the neutral factor 1, so a product with this result would be zero too. The three
    // overloads also share one message.
    return {};
}

[[gnu::weak]] auto VerticalProgressionExtensions::GetProgression(const SkillNumber&, const Shared<Skill>&) -> float {
    NotBuiltYet("VerticalProgressionExtensions::GetProgression");
    return {};
}

[[gnu::weak]] auto VerticalProgressionExtensions::GetProgression(const SkillNumber&,
                                                                 const ConfigWithVerticalProgression&, int, int, bool)
    -> float {
    NotBuiltYet("VerticalProgressionExtensions::GetProgression");
    return {};
}

} // namespace Vantreel
