#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The components that wait for their start, and those that override a per-frame hook.
/// A component without such a hook costs nothing in a frame.
class HookLists {
public:
    /// Called whenever a component becomes enabled. It leaves the lists by itself.
    static void Enter(Component& component);

    static void RunStarts();

    /// Starts what waits for that, then calls one hook by class order and, within a class, creation order.
    /// A component that joins during the pass is first called in the next one.
    static void Run(EFrameHooks hook);

private:
    struct Entry;
    struct List;
    struct State;

    static void Refresh(List& list);
};

} // namespace Engine
