#pragma once

#include "engine/storage/File.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Copies and deletes the files of one folder by name pattern. Failures are `IoError`s.
namespace FileUtils {

inline constexpr std::string_view TempFileTag = ".temp_";

/// Copies under a temporary name and then renames, so that no half-written file bears the final name. Fails on an
/// existing target unless `cleanDestPath` removes the matching files first.
void SafeCopy(const std::filesystem::path& sourcePath, std::string_view sourceName,
              const std::filesystem::path& destPath, bool cleanDestPath);

void Delete(const std::filesystem::path& path, std::string_view searchPattern);

} // namespace FileUtils

/// Operations on whole folders. Failures are `IoError`s.
namespace IOUtils {

/// Packs the matching files into a new temporary file, which the caller deletes.
std::filesystem::path CreateTarFromDirectory(const std::filesystem::path& directoryPath, std::string_view searchPattern,
                                             ESearchOption searchOption = ESearchOption::AllDirectories);

/// Fails for a path that does not exist.
bool IsDirectory(const std::filesystem::path& path);

} // namespace IOUtils

} // namespace Vantreel
