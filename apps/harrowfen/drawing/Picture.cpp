/*
 * Writes a picture as an RGB PNG, dropping alpha and turning the rows the right way up.
 */
#include "harrowfen/drawing/Picture.h"

#include <stb/stb_image_write.h>

namespace Host {

void Picture::SavePng(const std::filesystem::path& file) const {
    constexpr int Channels = 3;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(Pixels.size() * Channels);
    // PNG starts with the top row, which is stored last: with a height of 3, the rows go out as 2,
    // 1, 0.
    for (int y = Height - 1; y >= 0; --y) {
        for (int x = 0; x < Width; ++x) {
            const Engine::Color32 pixel = At(x, y);
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    if (!stbi_write_png(file.c_str(), Width, Height, Channels, bytes.data(), Width * Channels)) {
        throw Engine::IoError("cannot write " + file.string());
    }
}

} // namespace Host
