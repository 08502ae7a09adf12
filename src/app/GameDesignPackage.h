#pragma once

#include "engine/archive/Zip.h"
#include "engine/json/JsonRecord.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// What the server says of its design data, and what a package's "version.json" says of itself.
struct BalancingDataRevision {
    JSON_RECORD(BalancingDataRevision);

    int BalancingVersion = 0;
    /// Builds of a lower revision may not play.
    int MinimalClientVersion = 0;
};

/// Names the archive that the installed package came from, by its MD5 in upper case.
struct AssetBundleVersion {
    JSON_RECORD(AssetBundleVersion);

    std::string Version;
    /// The MD5 of each installed file, by name, as unpacked from that archive. None for a package installed before
    /// they were kept.
    std::optional<std::map<std::string, std::string>> Checksums;
};

/// The balancing data as the server hands it out: a zip archive of the compressed bundle, its file table and its
/// revision. One package is installed on the device.
namespace GameDesignPackage {

inline constexpr std::string_view ArchiveFilename = "gamedesign.zip";
inline constexpr std::string_view BundleName = "gamedesign";
inline constexpr std::string_view FileTableName = "gamedesign_assetfiletable";

std::string Build(std::string_view bundle, std::string fileTable, const BalancingDataRevision& revision);

/// The package's files, with the bundle decompressed. Throws `FormatError` for a damaged archive, a name that leaves
/// the folder, and a package without a bundle. Safe on any thread.
std::vector<ArchiveEntry> Unpack(std::string_view archive);

/// Replaces the installed package. An interruption leaves the old one or none, never a mixture.
void Install(const std::vector<ArchiveEntry>& files, const std::string& version);

/// The folder of the installed package, or a file in it.
std::filesystem::path GetClientPath(std::string_view postfix = {});

/// Empty when no package is installed, or when one of its files is missing or differs from what was unpacked.
std::string GetCurrentClientVersion();

/// Never when the server names no version.
bool UpdateNeeded(const std::string& serverVersion);

/// Of the installed package; -1 when that cannot be read.
int GetBalancingRevision();

} // namespace GameDesignPackage
} // namespace Vantreel
