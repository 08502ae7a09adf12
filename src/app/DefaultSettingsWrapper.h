#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The player's id and name in the device settings. An empty value is ignored.
namespace DefaultSettingsWrapper {

void SetPlayerId(const std::string& playerId);
void SetPlayerName(const std::string& playerName);

} // namespace DefaultSettingsWrapper

} // namespace Vantreel
