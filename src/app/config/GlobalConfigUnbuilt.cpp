/*
 * Weak definitions of GlobalConfig's methods, which give way to strong ones at link time; each
 * reports its name, and Instance returns an empty reference.
 */
#include "app/config/GlobalConfig.h"

namespace Vantreel {

REFLECT(GlobalConfig, type) {}

[[gnu::weak]] auto GlobalConfig::Instance() -> Ref<GlobalConfig> {
    NotBuiltYet("GlobalConfig::Instance");
    return {};
}

[[gnu::weak]] void GlobalConfig::PreloadVFX() const {
    NotBuiltYet("GlobalConfig::PreloadVFX");
}

[[gnu::weak]] void GlobalConfig::Verify() const {
    NotBuiltYet("GlobalConfig::Verify");
}

} // namespace Vantreel
