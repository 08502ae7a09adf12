#include <SDL2/SDL.h>

#include "engine/core/Errors.h"
#include "engine/device/Browser.h"

namespace Engine {

// The library hands the address to the desktop's own opener in a process of its own, and needs no initialisation.
void OpenInDesktopBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        throw Error(SDL_GetError());
    }
}

} // namespace Engine
