/*
 * Keeps a set of layers as the bits of one integer, so union, intersection and complement are
 * single operations. The implicit constructor lets the operators return plain bits.
 */
#pragma once

#include <cstdint>

namespace Engine {

/// A set of the layers 0 to 31, one bit each.
struct LayerMask {
    // Layer 31 is the sign bit, so a negative value is a valid mask.
    std::int32_t Value = 0;

    static constexpr int LayerCount = 32;
    static const LayerMask Nothing, Everything;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::int32_t bits) : Value(bits) {}

    /// The mask of the given layer numbers: `LayerMask::Of(22, 26)`.
    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        // Needs at least one layer, as an empty fold over `|` does not compile.
        return (Bit(static_cast<int>(layers)) | ...);
    }

    constexpr bool Contains(int layer) const { return (Value & Bit(layer)) != 0; }

    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return a.Value | b.Value; }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return a.Value & b.Value; }
    friend constexpr LayerMask operator~(LayerMask mask) { return ~mask.Value; }
    constexpr LayerMask& operator|=(LayerMask other) { return *this = *this | other; }
    constexpr LayerMask& operator&=(LayerMask other) { return *this = *this & other; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;

private:
    // A number outside 0 to 31 gives no bit, so `Of` ignores it and `Contains` is false; shifting
    // by it would be undefined.
    static constexpr std::int32_t Bit(int layer) { return layer >= 0 && layer < LayerCount ? 1 << layer : 0; }
};

inline constexpr LayerMask LayerMask::Nothing{0};
inline constexpr LayerMask LayerMask::Everything{~0};

} // namespace Engine
