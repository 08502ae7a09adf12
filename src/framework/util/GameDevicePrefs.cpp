/*
 * Reads and writes two savegame texts, each under its own fixed key in the preferences, passing
 * the text through without looking at it.
 */
#include "framework/util/GameDevicePrefs.h"

#include "engine/storage/Preferences.h"

namespace Vantreel::GameDevicePrefs {
namespace {

// Changing either key would leave texts stored under the old one unread.
constexpr std::string_view IslandSavegameKey = "IslandSavegame";
constexpr std::string_view TrapSavegameKey = "my_savegame";

} // namespace

std::string GetIslandSavegameString() {
    return Preferences::GetString(IslandSavegameKey);
}

void SetIslandSavegameString(std::string_view savegame) {
    Preferences::SetString(IslandSavegameKey, savegame);
}

std::string GetTrapSavegameString() {
    return Preferences::GetString(TrapSavegameKey);
}

void SetTrapSavegameString(std::string_view savegame) {
    Preferences::SetString(TrapSavegameKey, savegame);
}

} // namespace Vantreel::GameDevicePrefs
