/*
 * Weak fallbacks for the build settings, which give way to ordinary definitions at link time. Each
 * function calls NotBuiltYet with its own name.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "game/building/BuildableConfig.h"

namespace Vantreel {

REFLECT(BuildableConfig, type) {}

[[gnu::weak]] auto BuildableConfig::GetBuildableConfig(Ref<DataAsset>) -> Ref<BuildableConfig> {
    NotBuiltYet("BuildableConfig::GetBuildableConfig");
    return {};
}

[[gnu::weak]] void BuildableConfig::Verify() const {
    NotBuiltYet("BuildableConfig::Verify");
}

REFLECT(BuildableLibrary, type) {}

REFLECT(BuildableLibrary::Entry, type) {}

// The null result looks to callers just like an id that is not in the library.
[[gnu::weak]] auto BuildableLibrary::GetEntry(std::string_view) const -> const Entry* {
    NotBuiltYet("BuildableLibrary::GetEntry");
    return {};
}

} // namespace Vantreel
