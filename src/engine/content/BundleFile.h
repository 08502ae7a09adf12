#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Engine {

/// What a bundle file holds.
struct BundleFile {
    /// The expanded description of each asset, by path, in binary JSON that is not read until the asset is wanted.
    std::map<std::string, std::string, std::less<>> Descriptions;
    /// The GUID of each asset that those refer to weakly, by path.
    std::map<std::string, std::string, std::less<>> Guids;

    std::string ToBytes() const;
    /// Throws `FormatError` for bytes that are truncated, changed or not a bundle.
    static BundleFile FromBytes(std::string_view bytes);
};

} // namespace Engine
