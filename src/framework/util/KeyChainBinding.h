#pragma once

#include "framework/Vantreel.h"

/// The enciphered credential file and its two locations. An empty path stands for a location that is not there.
namespace Vantreel::KeyChainBinding {

struct KeyChainData {
    std::string ApplicationKey;
    std::string Data;
};

std::filesystem::path GetAndroidContextInternalFilesDir();
std::filesystem::path GetAndroidExternalStorageDirectory();

/// Empty for a missing copy and, after an error line, for one that cannot be read. An unreadable copy is put aside
/// beside it, and the latest copy put aside that can be read again takes the place of a missing one.
KeyChainData GetKeyChainDataAndroid(const std::filesystem::path& path);

/// Replaces the copy in one step, readable by its owner only. A failure is logged and gives false.
bool SetKeyChainDataAndroid(std::string_view applicationKey, std::string_view data, const std::filesystem::path& path);
/// Deletes both copies and whatever was put aside.
void DeleteKeyChainDataAndroid();

// The same for the single copy under the persistent data folder.
KeyChainData GetKeyChainData();
bool SetKeyChainData(std::string_view applicationKey, std::string_view data);
void DeleteKeyChainData();

} // namespace Vantreel::KeyChainBinding
