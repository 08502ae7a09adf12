#pragma once

#include <filesystem>
#include <vector>

#include "engine/math/Color.h"

namespace Host {

/// Pixels read back from the graphics device, in rows from the bottom up.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<Engine::Color32> Pixels;

    Engine::Color32 At(int x, int y) const { return Pixels.at(y * Width + x); }
    /// Throws an `IoError` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace Host
