#pragma once

#include "engine/content/packing/ContentSources.h"

namespace Engine {

/// What packing gives: the files to ship or, if there are any, the mistakes.
struct PackedContent {
    /// The bytes of each bundle, file table and shipped file, by its path in the folder.
    std::map<std::string, std::string> Files;
    /// "file: place: what is wrong", at most one for each asset.
    std::vector<std::string> Errors;

    /// Writes the files that have changed, and deletes any other that the folder has.
    void WriteTo(const std::filesystem::path& folder) const;
};

/// Checks content by building every asset against the type registry, and sorts it into bundles.
PackedContent PackContent(const ContentFiles& files);

} // namespace Engine
