#pragma once

#include "engine/json/Json.h"

#include <filesystem>

namespace Vantreel {

/// Loads the design data from a folder of packed content, and gives it in the JSON form that the server reads.
Engine::Json ExportServerDesign(const std::filesystem::path& packedFolder);

} // namespace Vantreel
