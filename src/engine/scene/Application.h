#pragma once

#include <string_view>

namespace Engine {

class Component;

/// The process as the game sees it, and the events that the host passes on to every active component.
class Application {
public:
    /// There is no editor; code that only serves one is inert.
    static constexpr bool IsEditor() { return false; }
    static constexpr bool IsPlaying() { return true; }

    /// Asks the host to end after this frame.
    static void Quit();
    static bool IsQuitRequested();

    /// A change calls `WhenPaused` or `WhenFocused`.
    static void SetPaused(bool paused);
    static bool IsPaused();
    static void SetFocused(bool focused);
    static void ReportLowMemory();

    /// Calls `WhenQuitting`, then destroys and frees every scene object.
    static void Shutdown();

private:
    template <class... Args>
    static void Broadcast(std::string_view name, void (Component::*hook)(Args...), Args... args);
};

} // namespace Engine
