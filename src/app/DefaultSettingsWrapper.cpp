#include "app/DefaultSettingsWrapper.h"

namespace Vantreel {

void DefaultSettingsWrapper::SetPlayerId(const std::string&) {
    NotBuiltYet("DefaultSettingsWrapper::SetPlayerId");
}

void DefaultSettingsWrapper::SetPlayerName(const std::string&) {
    NotBuiltYet("DefaultSettingsWrapper::SetPlayerName");
}

} // namespace Vantreel
