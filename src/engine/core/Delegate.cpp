/*
 * Compares callbacks by their stored parts, and holds the instantiation of `Delegate<void()>` that
 * the header declares extern.
 */
#include "engine/core/Delegate.h"

#include <algorithm>

namespace Engine {

bool CallbackBase::operator==(const CallbackBase& other) const {
    return _Owner == other._Owner && _Target == other._Target && _Closure == other._Closure &&
           std::ranges::equal(_Function, other._Function);
}

template class Delegate<void()>;

} // namespace Engine
