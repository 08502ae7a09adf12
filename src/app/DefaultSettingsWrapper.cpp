/*
 * Writes three strings to the preferences, each under its own fixed key. Ids and names pass
 * through a helper that drops empty values, so a blank never replaces what an earlier call stored.
 */
#include "app/DefaultSettingsWrapper.h"

#include "engine/storage/Preferences.h"

namespace Vantreel::DefaultSettingsWrapper {
namespace {

constexpr std::string_view ClientVersionKey = "default_curr_version_pref";
constexpr std::string_view PlayerIdKey = "default_user_id_pref";
constexpr std::string_view PlayerNameKey = "default_user_name_pref";

void StoreUnlessEmpty(std::string_view key, const std::string& value) {
    if (!value.empty()) {
        Preferences::SetString(key, value);
    }
}

} // namespace

void SetData(const Data& data) {
    StoreUnlessEmpty(ClientVersionKey, data.ClientVersion);
    StoreUnlessEmpty(PlayerIdKey, data.PlayerId);
    StoreUnlessEmpty(PlayerNameKey, data.PlayerName);
}

// Unlike the setters below, this one writes an empty value too.
void SetClientVersion(const std::string& clientVersion) {
    Preferences::SetString(ClientVersionKey, clientVersion);
}

void SetPlayerId(const std::string& playerId) {
    std::string compact = playerId;
    // Dashes go before the test for emptiness, so an id of nothing but dashes is ignored; "ab-12"
    // becomes "ab12".
    std::erase(compact, '-');
    StoreUnlessEmpty(PlayerIdKey, compact);
}

void SetPlayerName(const std::string& playerName) {
    StoreUnlessEmpty(PlayerNameKey, playerName);
}

} // namespace Vantreel::DefaultSettingsWrapper
