#pragma once

#include "engine/scene/Object.h"

#include <span>

namespace Engine {

/// Ends objects in two phases, so that nothing is freed under running code: first the hooks of everything that goes
/// together, and the memory only at the end of the frame.
class Destruction {
public:
    static void Doom(Object& object);

    /// Runs the hooks of `objects` and of all that depends on them, then makes their handles test as missing.
    static void Run(std::vector<Object*> objects);

    /// Destroys what is doomed or due, and frees what is destroyed and no longer pinned.
    static void FinishFrame();

private:
    static void Enlist(Object& object, std::vector<Object*>& batch);
    static void EnlistDependents(Object& object, std::vector<Object*>& batch);
    static void FreeUnpinned();
};

} // namespace Engine
