#pragma once

#include <cstdint>

namespace Engine {

class DataAsset;

/// An estimate, in bytes, of an asset's pixels or geometry. Other assets have no bulk data and count as 0.
std::int64_t RuntimeMemorySize(const DataAsset& asset);

} // namespace Engine
