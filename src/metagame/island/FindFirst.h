#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The first of a list of handles whose object the predicate accepts, or an empty one. Empty handles are passed over.
template <class Handle>
Handle FindFirst(const std::vector<Handle>& handles, auto accepts) {
    const auto found = std::ranges::find_if(handles, [&](const Handle& each) { return each && accepts(*each); });
    return found == handles.end() ? Handle() : *found;
}

} // namespace Vantreel
