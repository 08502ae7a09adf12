#pragma once

#include <cstddef>

namespace Engine {

/// How often the calling thread has allocated so far.
std::size_t AllocationCount();

} // namespace Engine
