#pragma once

namespace Engine {

/// The one instance of a service's private state: made on first use and never destroyed, so that it can be used from
/// any static initialiser or destructor.
template <class State>
State& Immortal() {
    static State* const instance = new State();
    return *instance;
}

} // namespace Engine
