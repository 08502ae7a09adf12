/*
 * Registers the stored fields of buildables and their library, and finds build settings from an
 * asset's type or an entry from its id.
 */
#include "game/building/BuildableConfig.h"

#include "engine/text/Strings.h"
#include "framework/core/Dbg.h"
#include "game/building/Barricade.h"
#include "game/building/BlockerConfig.h"
#include "game/building/TrapConfig.h"

namespace Vantreel {

REFLECT(BuildableConfig, type) {
    type.FIELD(IsStatic).FIELD(NotifyOnDisabled).FIELD(Blocker);
}

REFLECT(BuildableLibrary, type) {
    type.FIELD(Entries);
}

REFLECT(BuildableLibrary::Entry, type) {
    type.FIELD(Config).FIELD(UID).FIELD(Prefab);
}

Ref<BuildableConfig> BuildableConfig::GetBuildableConfig(Ref<DataAsset> entry) {
    // The type of the asset alone decides: a trap without a BuildConfig gives an empty result and
    // is not tried as anything else.
    if (const Ref<TrapConfig> trap = entry.As<TrapConfig>()) {
        return trap->BuildConfig;
    }
    if (const Ref<BarricadeConfig> barricade = entry.As<BarricadeConfig>()) {
        return barricade->BuildConfig;
    }
    return entry.As<BuildableConfig>();
}

void BuildableConfig::Verify() const {
    if (!Blocker) {
        Dbg::Error("Blocker missing. Buildable objects need a valid BlockerConfig (might have no blocker set).");
    }
}

// Searches from the front, so a later duplicate id is never found. The pointer leads into Entries
// and is no longer valid once that list reallocates.
const BuildableLibrary::Entry* BuildableLibrary::GetEntry(std::string_view uid) const {
    const auto found = std::ranges::find_if(
        Entries, [uid](const Entry& entry) { return Strings::CompareIgnoreCase(entry.UID, uid) == 0; });
    return found == Entries.end() ? nullptr : &*found;
}

} // namespace Vantreel
