#pragma once

#include "framework/Vantreel.h"

/// The two savegame texts of the device's key-value store.
namespace Vantreel::GameDevicePrefs {

std::string GetIslandSavegameString();
void SetIslandSavegameString(std::string_view savegame);

std::string GetTrapSavegameString();
void SetTrapSavegameString(std::string_view savegame);

} // namespace Vantreel::GameDevicePrefs
