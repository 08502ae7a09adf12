#pragma once

#include <memory>
#include <optional>

#include "engine/input/WheelPinch.h"

struct SDL_Window;
union SDL_Event;

namespace Host {

/// Who plays: a person, whose input and focus reach the game, or a script, beside which a person can only close it.
enum class EPlayer : bool { Person, Script };

/// The game's window with its OpenGL context, and the source of the player's input.
class Window {
public:
    /// Throws an `Engine::Error` when there is no display or no OpenGL 3.3.
    explicit Window(EPlayer player);

    /// Passes on what has happened since the last call. Call it once before each frame.
    void PumpEvents();
    /// Blocks until something happens.
    void WaitForEvent();
    void Swap();

private:
    /// Keeps the windowing library running.
    struct Library {
        Library();
        Library(const Library&) = delete;
        Library& operator=(const Library&) = delete;
        ~Library();
    };

    void HandlePlayerEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event);
    void ApplySettings();

    EPlayer _Player;
    Library _Library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _Window;
    std::unique_ptr<void, void (*)(void*)> _Context;
    Engine::WheelPinch _Pinch;
    Engine::Vector2 _Pointer;
    bool _IsFingerDown = false;
    std::optional<int> _SwapInterval;
};

} // namespace Host
