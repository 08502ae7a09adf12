/*
 * Builds, unpacks, installs and checks the game design package. Unpack turns archive bytes into a
 * checked list of files without touching the disk. Install writes that list to a temporary folder,
 * with a checksum for each file, and then swaps the folder in. GetCurrentClientVersion later
 * hashes the installed files against those checksums, and UpdateNeeded compares its answer with
 * the server's version.
 */
#include "app/GameDesignPackage.h"

#include "engine/archive/Crypto.h"
#include "engine/archive/Lzma.h"
#include "engine/json/JsonBinding.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "framework/core/Dbg.h"
#include "network/json/GameJson.h"

namespace Vantreel {
namespace {

constexpr std::string_view CompressedBundleName = "gamedesign.bundle.7z";
constexpr std::string_view RevisionFileName = "version.json";
constexpr std::string_view VersionFileName = "gamedesign.version";

std::filesystem::path GetClientTempPath() {
    return DataFolders::Persistent() / "gamedata_temp";
}

/// The first file of the installed package that is not as it was unpacked. A package without checksums is taken for
/// damaged: nothing tells whether it is whole.
std::optional<std::string> FindDamagedFile(const AssetBundleVersion& installed) {
    if (!installed.Checksums) {
        // Takes the place of a file name; the caller only puts it in a warning and then reports no
        // installed version.
        return "no checksums";
    }
    for (const auto& [name, checksum] : *installed.Checksums) {
        // The names come from a file on disk, so each is resolved against the package folder
        // again, and one that leads outside it counts as damaged.
        const auto path = Directory::PathInside(GameDesignPackage::GetClientPath(), name);
        if (!path || !File::Exists(*path) || Md5::HexDigest(File::ReadAll(*path)) != checksum) {
            return name;
        }
    }
    return std::nullopt;
}

} // namespace

JSON_MEMBERS(BalancingDataRevision, json) {
    json.MEMBER(BalancingVersion, "BalancingVersion");
    json.MEMBER(MinimalClientVersion, "MinimalClientVersion");
}

JSON_MEMBERS(AssetBundleVersion, json) {
    json.MEMBER(Version, "Version");
    json.MEMBER(Checksums, "Checksums");
}

std::string GameDesignPackage::Build(std::string_view bundle, std::string fileTable,
                                     const BalancingDataRevision& revision) {
    const std::vector<ArchiveEntry> files = {
        {std::string(CompressedBundleName), Lzma::Compress(bundle)},
        {std::string(FileTableName), std::move(fileTable)},
        {std::string(RevisionFileName), GameJson::SerializeObject(revision, false)},
    };
    return Zip::Write(files);
}

std::vector<ArchiveEntry> GameDesignPackage::Unpack(std::string_view archive) {
    std::vector<ArchiveEntry> files = Zip::Read(archive);
    for (const ArchiveEntry& file : files) {
        // Only the name is tested here, as nothing is written yet. Install resolves the same names
        // against its work folder and calls value() on the result, so it relies on this check.
        if (!Directory::PathInside(BundleName, file.Name)) {
            throw FormatError("gamedesign package holds a file outside its folder: " + file.Name);
        }
    }
    // An archive may also carry the bundle uncompressed under BundleName, and then this block is
    // skipped.
    if (const auto compressed = std::ranges::find(files, CompressedBundleName, &ArchiveEntry::Name);
        compressed != files.end()) {
        std::string bundle = Lzma::Decompress(compressed->Content);
        if (bundle.empty()) {
            throw FormatError("gamedesign package uncompressed but gamedesign.bundle.7z couldn't be uncompressed");
        }
        // Removing both names first leaves exactly one bundle entry, the decompressed one, even if
        // the archive held both forms. The content was extracted before this because erasing
        // invalidates the iterator.
        std::erase_if(files, [](const ArchiveEntry& file) {
            return file.Name == CompressedBundleName || file.Name == BundleName;
        });
        files.push_back({std::string(BundleName), std::move(bundle)});
    }
    if (std::ranges::count(files, BundleName, &ArchiveEntry::Name) == 0) {
        throw FormatError("gamedesign package holds no bundle");
    }
    return files;
}

void GameDesignPackage::Install(const std::vector<ArchiveEntry>& files, const std::string& version) {
    const std::filesystem::path workFolder = GetClientTempPath();
    // Leftovers of an interrupted install would otherwise be moved in with the new files.
    Directory::Delete(workFolder);
    // The map has to be present from the start, because the loop writes through the optional.
    AssetBundleVersion installed{version, std::map<std::string, std::string>()};
    for (const ArchiveEntry& file : files) {
        File::WriteAll(Directory::PathInside(workFolder, file.Name).value(), file.Content);
        installed.Checksums->insert_or_assign(file.Name, Md5::HexDigest(file.Content));
    }
    File::WriteAll(workFolder / VersionFileName, GameJson::Serialize(installed));

    // The version goes first, so that a half-deleted package does not pass for a whole one.
    File::Delete(GetClientPath(VersionFileName));
    Directory::Delete(GetClientPath());
    // The new files are complete by now, so a stop between the deletion and this move leaves no
    // package, and UpdateNeeded then asks for a download of whatever version the server names.
    Directory::Move(workFolder, GetClientPath());
}

std::filesystem::path GameDesignPackage::GetClientPath(std::string_view postfix) {
    const std::filesystem::path folder = DataFolders::Persistent() / "gamedata";
    return postfix.empty() ? folder : folder / postfix;
}

// Reads and hashes each listed file on every call, so the cost grows with the package. A version
// file that cannot be parsed is logged and gives the same empty result as no package.
std::string GameDesignPackage::GetCurrentClientVersion() {
    try {
        const std::filesystem::path file = GetClientPath(VersionFileName);
        if (!File::Exists(file)) {
            return {};
        }
        const auto installed = GameJson::Deserialize<AssetBundleVersion>(File::ReadAll(file));
        if (const auto damaged = FindDamagedFile(installed)) {
            Dbg::Warning("The installed game design package is damaged ({0}), so it is downloaded again.", *damaged);
            return {};
        }
        return installed.Version;
    } catch (const std::exception& exception) {
        Dbg::Error("Exception while checking game data {0}", exception);
        return {};
    }
}

bool GameDesignPackage::UpdateNeeded(const std::string& serverVersion) {
    // The empty server version is tested first, which spares the hashing. The comparison is exact,
    // so the same digest in another letter case counts as a new version.
    return !serverVersion.empty() && GetCurrentClientVersion() != serverVersion;
}

// Reads the revision file directly, without looking at the checksums. Whether the read throws or
// yields nothing, the answer is -1, and nothing is logged.
int GameDesignPackage::GetBalancingRevision() {
    try {
        const std::string text = File::ReadAll(GetClientPath(RevisionFileName));
        return text.empty() ? -1 : GameJson::Deserialize<BalancingDataRevision>(text).BalancingVersion;
    } catch (const std::exception&) {
        return -1;
    }
}

} // namespace Vantreel
