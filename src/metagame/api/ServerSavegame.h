#pragma once

#include "network/rest/RestCallbacks.h"

namespace Vantreel {

/// The player's key-value store on the server.
class ServerSavegame {
public:
    /// Present once the player has chosen a name.
    static constexpr std::string_view PlayernameSavegameKey = "PlayernameChanged";

    static Shared<RestResponse<>> Load(Callback<void()> onSuccess = {}, ErrorResponseCallback onFail = {});
    static bool HasKey(std::string_view key);
    /// It has been loaded.
    static bool IsValid();
    static void Save(Callback<void()> onSuccess = {}, Callback<void()> onFail = {});

    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteAll();
};

} // namespace Vantreel
