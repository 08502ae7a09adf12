/*
 * Helpers that need no template: a size check for searches, hex text and a hash.
 */
#include "framework/util/ZzzVantreelExtensions.h"

#include "engine/text/Utf.h"

namespace Vantreel::ZzzVantreelExtensions {

void CheckUnchanged(std::size_t sizeBefore, std::size_t sizeNow) {
    // Only the sizes are compared, so replacing an element in place passes.
    if (sizeBefore != sizeNow) {
        throw InvalidOperationError("The collection was changed while it was being searched");
    }
}

std::string ToHexString(std::span<const std::uint8_t> bytes, bool upperCase) {
    const std::string_view digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(2 * bytes.size());
    for (const std::uint8_t byte : bytes) {
        // The high half comes first: 47 is 2 and 15, hence "2f".
        text += digits[byte / 16];
        text += digits[byte % 16];
    }
    return text;
}

std::uint32_t GetFNV1a(std::string_view text) {
    constexpr std::uint32_t FNVOffsetBasis = 2166136261u;
    constexpr std::uint32_t FNVPrime = 16777619u;
    std::uint32_t hash = FNVOffsetBasis;
    for (const char16_t unit : Utf::ToUtf16(text)) {
        // The high byte is mixed in even when it is zero, so "A" hashes as 0x41, 0x00. Unsigned
        // overflow wraps, as the hash requires; changing either step would no longer match stored
        // values.
        hash = (hash ^ (unit & 0xFFu)) * FNVPrime;
        hash = (hash ^ (unit >> 8u)) * FNVPrime;
    }
    return hash;
}

} // namespace Vantreel::ZzzVantreelExtensions
