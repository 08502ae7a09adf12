#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Errors.h"

namespace Engine {

/// The system lacked for now what a file needs, such as a free descriptor or kernel memory: the same call may succeed
/// once other files have closed.
class ResourceShortageError : public IoError {
public:
    using IoError::IoError;
};

ENUM(EFileAccess, Default, OwnerOnly);
ENUM(ESearchOption, TopDirectoryOnly, AllDirectories);

/// Whole-file operations, usable from any thread. Contents are bytes in a string; every failure is an `IoError`, a
/// `ResourceShortageError` when it may pass.
namespace File {

bool Exists(const std::filesystem::path& path);
std::string ReadAll(const std::filesystem::path& path);

/// Replaces the file in one step, so a reader or a crash sees the old content or the new. Creates missing folders.
void WriteAll(const std::filesystem::path& path, std::string_view bytes, EFileAccess access = EFileAccess::Default);

/// Creates the file and its folders when they are missing.
void Append(const std::filesystem::path& path, std::string_view bytes);

/// Both refuse to replace an existing target.
void Copy(const std::filesystem::path& source, const std::filesystem::path& target);
void Move(const std::filesystem::path& source, const std::filesystem::path& target);

/// A missing file is no failure.
void Delete(const std::filesystem::path& path);

/// A new, empty, owner-only file in the temporary data folder.
std::filesystem::path CreateTemporary();

} // namespace File

/// Folder operations, usable from any thread. Every failure is an `IoError`.
namespace Directory {

bool Exists(const std::filesystem::path& path);

/// Creates missing parents too; an existing folder is no failure.
void Create(const std::filesystem::path& path);

/// Deletes the folder with everything in it; a missing folder is no failure.
void Delete(const std::filesystem::path& path);

/// Refuses to replace an existing target.
void Move(const std::filesystem::path& source, const std::filesystem::path& target);

/// The files whose name matches `pattern` ("*" and "?" are wild), sorted by path.
std::vector<std::filesystem::path> GetFiles(const std::filesystem::path& path, std::string_view pattern = "*",
                                            ESearchOption option = ESearchOption::TopDirectoryOnly);

/// Joins a name that came from outside to a folder. None if the name is empty, is absolute or leaves the folder.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view name);

} // namespace Directory

/// A new owner-only folder under the system's temporary folder, deleted with its contents when this object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _Path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _Path / name; }

private:
    std::filesystem::path _Path;
};

} // namespace Engine
