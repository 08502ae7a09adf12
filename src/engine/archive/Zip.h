#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One file of an archive.
struct ArchiveEntry {
    /// A relative path with "/" between its parts.
    std::string Name;
    std::string Content;

    bool operator==(const ArchiveEntry&) const = default;
};

/// Zip archives, usable from any thread. A damaged or absurdly large archive, or one that holds a link, is a
/// `FormatError`.
namespace Zip {

/// The same entries always give the same bytes: no clock time goes into the archive.
std::string Write(std::span<const ArchiveEntry> entries);

/// The archive's files in their stored order, without folder entries.
std::vector<ArchiveEntry> Read(std::string_view archive);

/// Unpacks over whatever the folder holds. Writes nothing if any entry is damaged or would land outside the folder.
void Extract(const std::filesystem::path& archive, const std::filesystem::path& folder);

} // namespace Zip

} // namespace Engine
