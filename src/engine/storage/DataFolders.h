#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

/// Where the application's files lie. Readable from any thread.
namespace Engine::DataFolders {

/// Chooses the folder that holds everything the application writes. Until then that is a scratch folder which goes
/// with the process, so a test never touches a player's data.
void SetRoot(const std::filesystem::path& root);
std::filesystem::path Root();

/// Private files that outlive the run. Like the other writable folders it is created on first use.
std::filesystem::path Persistent();
std::filesystem::path Temporary();

/// The device's shared storage; none while it is not mounted (`DeviceFacts::IsExternalStorageMounted`).
std::optional<std::filesystem::path> ExternalStorage();

/// The installed application; by default the folder of the running program.
std::filesystem::path Application();
void SetApplication(const std::filesystem::path& folder);

/// The shipped bundles; by default "content" beside the application's folder.
std::filesystem::path StreamingAssets();
void SetStreamingAssets(const std::filesystem::path& folder);

/// The folder of the streaming assets that holds the pages which the game's links open, shipped as they are.
inline constexpr std::string_view DocumentsFolder = "Documents/";

} // namespace Engine::DataFolders
