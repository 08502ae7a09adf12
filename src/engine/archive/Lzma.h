#pragma once

#include <string>
#include <string_view>

/// LZMA data behind the classic 13-byte header (properties and length). Usable from any thread.
namespace Engine::Lzma {

std::string Compress(std::string_view bytes);

/// Damaged, cut-off or absurdly large data is a `FormatError`.
std::string Decompress(std::string_view compressed);

} // namespace Engine::Lzma
