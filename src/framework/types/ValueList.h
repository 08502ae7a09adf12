#pragma once

#include "framework/types/ValueArray.h"

namespace Vantreel {

/// A list of at most `N` elements, stored inline. An operation that throws `OutOfRangeError` leaves the elements as
/// they were.
template <class T, int N>
class ValueList {
public:
    int Count() const { return _Count; }
    static constexpr int Capacity() { return N; }

    /// Bounded by the capacity, not by the count.
    T& operator[](int index) { return _Array[index]; }
    const T& operator[](int index) const { return _Array[index]; }

    void Clear() { *this = {}; }

    void Add(T item) {
        _Array[_Count] = std::move(item);
        ++_Count;
    }

    void RemoveAt(int index) {
        CheckIndex(index, _Count);
        for (int next = index + 1; next < _Count; ++next) {
            _Array[next - 1] = std::exchange(_Array[next], T{});
        }
        --_Count;
    }

    /// The last element takes the place of the removed one.
    void RemoveAtUnordered(int index) {
        CheckIndex(index, _Count);
        --_Count;
        _Array[index] = _Array[_Count];
        _Array[_Count] = T{};
    }

    T* begin() { return _Array.begin(); }
    T* end() { return begin() + _Count; }
    const T* begin() const { return _Array.begin(); }
    const T* end() const { return begin() + _Count; }

protected:
    ValueArray<T, N> _Array;
    int _Count = 0;
};

/// The one size that can also be resized and inserted into. Slots that it gives up keep their values until it grows.
template <class T>
class ValueList32 : public ValueList<T, 32> {
public:
    void Resize(int newSize) {
        CheckIndex(newSize, this->Capacity() + 1);
        if (newSize > this->_Count) {
            std::fill(this->end(), this->begin() + newSize, T{});
        }
        this->_Count = newSize;
    }

    /// An index beyond the end fills the gap with default values.
    void Insert(int index, T item) {
        CheckIndex(index, this->Capacity());
        Resize(std::max(index, this->_Count) + 1);
        std::shift_right(this->begin() + index, this->end(), 1);
        this->_Array[index] = std::move(item);
    }

    void RemoveAt(int index) {
        CheckIndex(index, this->_Count);
        std::copy(this->begin() + index + 1, this->end(), this->begin() + index);
        --this->_Count;
    }
};

template <class T>
using ValueList4 = ValueList<T, 4>;
template <class T>
using ValueList8 = ValueList<T, 8>;
template <class T>
using ValueList16 = ValueList<T, 16>;
template <class T>
using ValueList64 = ValueList<T, 64>;
template <class T>
using ValueList128 = ValueList<T, 128>;

} // namespace Vantreel
