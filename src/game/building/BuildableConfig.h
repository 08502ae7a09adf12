#pragma once

#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class BlockerConfig;

/// How one kind of trap or barricade is built.
class BuildableConfig final : public DataAsset {
    REFLECTED(BuildableConfig, DataAsset);

public:
    /// The player can neither select nor move it.
    bool IsStatic = false;
    /// An arrow points at it when it breaks during the fight.
    bool NotifyOnDisabled = true;
    Ref<BlockerConfig> Blocker;

    /// That of a trap's or a barricade's configuration, or the asset itself; empty for anything else.
    static Ref<BuildableConfig> GetBuildableConfig(Ref<DataAsset> entry);

    /// Logs what a designer got wrong.
    void Verify() const;
};

/// A list of buildables by id.
class BuildableLibrary final : public DataAsset {
    REFLECTED(BuildableLibrary, DataAsset);

public:
    /// One buildable.
    struct Entry {
        REFLECTED_VALUE(Entry);

        Ref<DataAsset> Config;
        std::string UID;
        WeakAssetReference Prefab;
    };

    std::vector<Entry> Entries;

    int Count() const { return static_cast<int>(Entries.size()); }
    const Entry& operator[](int index) const { return Entries.at(static_cast<std::size_t>(index)); }
    /// The first with that id, whatever its case; null without one.
    const Entry* GetEntry(std::string_view uid) const;
    /// Always empty: a template does not lead back to its entry.
    std::string GetUID(Ref<SceneObject> /*prefab*/) const { return {}; }
};

} // namespace Vantreel
