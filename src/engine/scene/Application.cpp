/*
 * Holds the quit, pause and focus flags and passes host events to the components. The setters
 * broadcast only when the value changes, so repeating a state calls no hook. `Shutdown` first lets
 * components react while the scenes still stand, then takes the scenes down.
 */
#include "engine/scene/Application.h"

#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Destruction.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

bool isQuitRequested = false;
bool isPaused = false;
bool isFocused = true;

} // namespace

template <class... Args>
void Application::Broadcast(std::string_view name, void (Component::*hook)(Args...), Args... args) {
    for (const Ref<Component>& component : FindObjectsOfType<Component>()) {
        // An earlier hook in this loop may have destroyed the component. A disabled one is still
        // called, since the test asks only whether its creation has begun.
        if (component && component->IsCreated()) {
            Guarded(name, component.Get(), [&] { (component.Get()->*hook)(args...); });
        }
    }
}

void Application::Quit() {
    isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return isQuitRequested;
}

void Application::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) != paused) {
        Broadcast("WhenPaused", &Component::WhenPaused, paused);
    }
}

bool Application::IsPaused() {
    return isPaused;
}

void Application::SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) != focused) {
        Broadcast("WhenFocused", &Component::WhenFocused, focused);
    }
}

void Application::ReportLowMemory() {
    Broadcast("WhenLowOnMemory", &Component::WhenLowOnMemory);
}

void Application::Shutdown() {
    Broadcast("WhenQuitting", &Component::WhenQuitting);
    HttpClient::Quit();
    // Level objects say farewell to the kept services, and those may in turn create a last object in a level.
    Scene::Open("", ELoadMode::Single);
    Scene::Persistent().DestroyObjects();
    // Closes the empty level opened above, along with anything that the persistent objects created
    // in it while they were destroyed.
    Scene::Active().Close();
    Destruction::FinishFrame();
}

} // namespace Engine
