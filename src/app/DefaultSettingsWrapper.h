#pragma once

#include "framework/Vantreel.h"

/// The client's version and the player's id and name in the device settings, where the system's settings show them.
namespace Vantreel::DefaultSettingsWrapper {

struct Data {
    std::string ClientVersion;
    std::string PlayerId;
    std::string PlayerName;
};

/// Stores the values that are not empty, as they are.
void SetData(const Data& data);

void SetClientVersion(const std::string& clientVersion);

// Both ignore an empty value.

/// Stored without its dashes.
void SetPlayerId(const std::string& playerId);
void SetPlayerName(const std::string& playerName);

} // namespace Vantreel::DefaultSettingsWrapper
