/*
 * Opens an SDL window with an OpenGL context and turns SDL's events into engine input, focus
 * changes and quit requests. PumpEvents drains the queue, lets the handlers act on the events if a
 * person plays, and then brings the swap interval, the screen saver and a script's window size in
 * line with the engine's settings. For a script, events other than the request to quit are
 * dropped. _Pointer and _IsFingerDown outlast the single event: they make the left button a touch
 * and the wheel a pinch at the pointer.
 */
#include "harrowfen/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/rendering/DebugLines.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/Screen.h"
#include "engine/scene/Application.h"

namespace Host {
namespace {

using namespace Engine;

constexpr int SmallestWidth = 480;
constexpr int SmallestHeight = 300;
constexpr SDL_Keycode DebugLinesKey = SDLK_F3;

constexpr std::array<std::pair<SDL_Keycode, EKey>, 9> Keys{{
    {SDLK_ESCAPE, EKey::Escape},
    {SDLK_RETURN, EKey::Return},
    {SDLK_KP_ENTER, EKey::Return},
    {SDLK_BACKSPACE, EKey::Backspace},
    {SDLK_SPACE, EKey::Space},
    {SDLK_LEFT, EKey::Left},
    {SDLK_RIGHT, EKey::Right},
    {SDLK_UP, EKey::Up},
    {SDLK_DOWN, EKey::Down},
}};

template <class T>
T* Require(T* created, std::string_view what) {
    if (!created) {
        throw Error("cannot get " + std::string(what) + ": " + SDL_GetError());
    }
    return created;
}

/// Without a display the library falls back on drivers that show nothing; only a user who asks for one gets it.
bool HasFallenBack() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

SDL_Window* OpenWindow(EPlayer player) {
    // SDL reads these attributes as it creates the window and the context, so they come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    // The window needs no depth buffer, since GlDevice draws into targets of its own and only
    // resolves the finished picture here.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | (player == EPlayer::Person ? SDL_WINDOW_RESIZABLE : 0);
    return SDL_CreateWindow("Harrowfen", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                            Screen::Height(), flags);
}

void ReportGraphics() {
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    GraphicsFacts& graphics = Device::Facts().Graphics;
    graphics.Api = EGraphicsApi::OpenGLCore;
    graphics.DeviceName = text(GL_RENDERER);
    graphics.Vendor = text(GL_VENDOR);
    graphics.Version = text(GL_VERSION);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &graphics.MaxTextureSize);
}

/// The middle of a window pixel, whose rows count from the top.
Vector2 ToScreen(int x, int y) {
    // At a height of 300, y = 0 gives 299.5 and y = 299 gives 0.5.
    return {static_cast<float>(x) + 0.5f, static_cast<float>(Screen::Height() - y) - 0.5f};
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    if (event.keysym.sym == DebugLinesKey && isDown && !event.repeat) {
        DebugLines::SetShown(!DebugLines::AreShown());
    }
    for (const auto& [code, key] : Keys) {
        if (code != event.keysym.sym) {
            continue;
        }
        if (!isDown) {
            InputFeed::KeyUp(key);
        } else if (!event.repeat) {
            InputFeed::KeyDown(key);
        }
    }
}

} // namespace

Window::Library::Library() {
    const bool hasStarted = SDL_Init(SDL_INIT_VIDEO) == 0;
    // HasFallenBack may run only once SDL has started, as the driver's name is null before that
    // and no string_view can be made of null.
    if (!hasStarted || HasFallenBack()) {
        // A constructor that throws gets no destructor call, so SDL is shut down here.
        SDL_Quit();
        throw Error("there is no display to open a window on (try --headless --offline, or xvfb-run)");
    }
}

Window::Library::~Library() {
    SDL_Quit();
}

// _Library is built before _Window only because the class declares it first; in another order a
// window would be asked for before SDL_Init.
Window::Window(EPlayer player)
    : _Player(player),
      _Window(Require(OpenWindow(player), "a window"), &SDL_DestroyWindow),
      _Context(Require(SDL_GL_CreateContext(_Window.get()), "OpenGL 3.3"), &SDL_GL_DeleteContext) {
    if (player == EPlayer::Person) {
        SDL_SetWindowMinimumSize(_Window.get(), SmallestWidth, SmallestHeight);
        ReportGraphics();
    }
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (_Player == EPlayer::Person) {
            HandlePlayerEvent(event);
        }
    }
    if (!Application::IsPaused()) {
        _Pinch.Advance();
    }
    ApplySettings();
}

void Window::WaitForEvent() {
    // Given null, SDL leaves the event in the queue for the next PumpEvents.
    SDL_WaitEvent(nullptr);
}

void Window::Swap() {
    SDL_GL_SwapWindow(_Window.get());
}

void Window::HandlePlayerEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT:
        HandleWindowEvent(event);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        HandleMouseButton(event);
        break;
    case SDL_MOUSEMOTION:
        _Pointer = ToScreen(event.motion.x, event.motion.y);
        InputFeed::TouchMove(_Pointer);
        break;
    case SDL_MOUSEWHEEL:
        if (!_IsFingerDown && !Application::IsPaused()) {
            _Pinch.Turn(event.wheel.preciseY, _Pointer);
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        InputFeed::TypeText(event.text.text);
        break;
    case SDL_APP_LOWMEMORY:
        Application::ReportLowMemory();
        break;
    default:
        break;
    }
}

void Window::HandleWindowEvent(const SDL_Event& event) {
    // Only a person's events come here, so the resizing that ApplySettings does for a script is
    // not fed back into Screen.
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        Screen::SetResolution(event.window.data1, event.window.data2);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Application::SetPaused(false);
        Application::SetFocused(true);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The button may be let go over another window, so the touch is cancelled now. A release
        // that still arrives finds _IsFingerDown false and is dropped.
        if (std::exchange(_IsFingerDown, false)) {
            InputFeed::TouchCancel();
        }
        Application::SetFocused(false);
        Application::SetPaused(true);
    }
}

void Window::HandleMouseButton(const SDL_Event& event) {
    const bool isDown = event.button.state == SDL_PRESSED;
    // Other buttons leave _IsFingerDown alone, because || stops before the exchange. For the left
    // one the exchange stores the new state, and an event that changes nothing is dropped.
    if (event.button.button != SDL_BUTTON_LEFT || std::exchange(_IsFingerDown, isDown) == isDown) {
        return;
    }
    _Pointer = ToScreen(event.button.x, event.button.y);
    if (isDown) {
        InputFeed::TouchDown(_Pointer);
    } else {
        InputFeed::TouchUp(_Pointer);
    }
}

void Window::ApplySettings() {
    const int interval = _Player == EPlayer::Person ? QualitySettings::VerticalSyncCount : 0;
    // _SwapInterval starts empty, which equals no number, so the first call sets the interval and
    // later ones pass on only a change. A script gets 0, so its swaps do not wait for the screen's
    // refresh.
    if (std::exchange(_SwapInterval, interval) != interval) {
        SDL_GL_SetSwapInterval(interval);
    }
    if (Device::KeepsScreenAwake()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
    // A person's window tells the screen its size; a script's has the size that the script gives the screen.
    if (_Player == EPlayer::Script) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(_Window.get(), &width, &height);
        if (width != Screen::Width() || height != Screen::Height()) {
            SDL_SetWindowSize(_Window.get(), Screen::Width(), Screen::Height());
        }
    }
}

} // namespace Host
