/*
 * Passes the first quit request on to the application and ignores repeats until the start hook
 * clears the flag.
 */
#include "framework/core/ApplicationUtils.h"

#include "engine/scene/Application.h"
#include "framework/core/Hooks.h"

namespace Vantreel {

HOOK(ApplicationStartMethod, ApplicationUtils::OnApplicationStartMethod);

void ApplicationUtils::OnApplicationStartMethod() {
    _IsQuitting = false;
}

void ApplicationUtils::Quit(std::string_view /*reason*/) {
    if (!std::exchange(_IsQuitting, true)) {
        Application::Quit();
    }
}

} // namespace Vantreel
