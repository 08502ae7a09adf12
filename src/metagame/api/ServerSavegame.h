#pragma once

#include "framework/Vantreel.h"
#include "network/rest/RestCallbacks.h"

namespace Vantreel {

/// Flags and counters that follow the player from device to device: a key-value document on the game server, with a
/// copy on the device. Until `Load` has been called, every use logs an error and reads give their default.
class ServerSavegame {
public:
    ServerSavegame() = delete;

    /// Present once the player has chosen a name.
    static constexpr std::string_view PlayernameSavegameKey = "PlayernameChanged";

    /// Reads the device's copy at once, then takes the server's if that has a higher version or none. `onSuccess` runs
    /// after each of the two. Nothing is uploaded until the server's copy has been seen.
    static Shared<RestResponse<>> Load(Callback<void()> onSuccess = {}, ErrorResponseCallback onFail = {});
    static bool IsValid();

    /// Writes the device's copy and uploads any changes; offline that counts as success. With automatic sync on, the
    /// upload is left to that and neither callback runs.
    static void Save(Callback<void()> onSuccess = {}, Callback<void()> onFail = {});

    static bool HasKey(std::string_view key);

    // A text that is no number logs an error and gives the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static bool GetBool(std::string_view key, bool defaultValue = false) { return GetInt(key, defaultValue) != 0; }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});

    // These change only the document in memory.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
};

} // namespace Vantreel
