#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// Throws `OutOfRangeError` unless `index` lies from 0 to `count` - 1.
void CheckIndex(std::ptrdiff_t index, std::ptrdiff_t count);

/// A fixed row of slots, stored inline, so that its owner can be copied without allocating.
template <class T, int N>
class ValueArray {
public:
    static constexpr int Length = N;

    T& operator[](int index) {
        CheckIndex(index, N);
        return _Slots[index];
    }
    const T& operator[](int index) const {
        CheckIndex(index, N);
        return _Slots[index];
    }

    void Clear() { _Slots.fill(T{}); }

    T* begin() { return _Slots.data(); }
    T* end() { return begin() + N; }
    const T* begin() const { return _Slots.data(); }
    const T* end() const { return begin() + N; }

private:
    std::array<T, N> _Slots{};
};

template <class T>
using ValueArray4 = ValueArray<T, 4>;
template <class T>
using ValueArray8 = ValueArray<T, 8>;
template <class T>
using ValueArray16 = ValueArray<T, 16>;
template <class T>
using ValueArray32 = ValueArray<T, 32>;
template <class T>
using ValueArray64 = ValueArray<T, 64>;
template <class T>
using ValueArray128 = ValueArray<T, 128>;

} // namespace Vantreel
