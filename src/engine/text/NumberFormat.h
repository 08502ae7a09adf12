#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

class Culture;

// The number formats behind `Format` and `ToText`, which are what other code calls.

/// `bits` is the value widened to 64 bits; `bytes` is its own size, which hexadecimal output keeps to.
std::string FormatInteger(std::uint64_t bits, int bytes, bool isSigned, std::string_view format,
                          const Culture& culture);
std::string FormatReal(double value, bool isSingle, std::string_view format, const Culture& culture);

} // namespace Engine
