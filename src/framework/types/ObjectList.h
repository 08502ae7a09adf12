#pragma once

#include "engine/core/Delegate.h"
#include "framework/types/ObjectHandle.h"

namespace Vantreel {

/// Which slots of an `ObjectList` are taken, and under which magic numbers. Slot 0 never is.
class SlotTable {
public:
    int SlotCount() const { return static_cast<int>(_Magic.size()); }
    bool IsOccupied(int slot) const { return slot < SlotCount() && _Magic[slot] > 0; }
    bool IsValid(ObjectHandleBase handle) const;

    /// The slot that was freed last, or a new one. Throws `InvalidOperationError` when 32767 are taken.
    ObjectHandleBase Take();
    void Free(int slot);
    /// The magic numbers go on counting, so earlier handles stay invalid.
    void Clear();

private:
    static constexpr std::int16_t InvalidIndex = std::numeric_limits<std::int16_t>::min();

    /// Of a free slot, the negated index of the next free one.
    std::vector<std::int16_t> _Magic{0};
    std::int16_t _FirstFreeElement = InvalidIndex;
    int _CurrentMagic = 1;
};

/// Live objects under handles that tell when their object has left, even if its slot has a new one.
template <class T>
class ObjectList {
public:
    /// Visits the occupied slots in ascending order, up to the last one that existed when it began. The list may
    /// change meanwhile.
    class Enumerator {
    public:
        using value_type = Ref<T>;
        using difference_type = std::ptrdiff_t;

        explicit Enumerator(const ObjectList& list) : _List(&list), _End(list._Slots.SlotCount()) { ++*this; }

        Ref<T> operator*() const { return _List->_Data.at(_Slot); }
        Enumerator& operator++() {
            do {
                ++_Slot;
            } while (_Slot < _End && !_List->_Slots.IsOccupied(_Slot));
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _Slot >= _End; }

    private:
        const ObjectList* _List;
        int _Slot = 0;
        int _End;
    };

    /// Both run before the list changes, and an exception from them leaves it unchanged.
    Delegate<void(Ref<T>)> OnAdd;
    Delegate<void(Ref<T>)> OnRemove;

    ObjectHandle<T> Add(Ref<T> value) {
        OnAdd(value);
        const ObjectHandleBase handle = _Slots.Take();
        _Data.resize(_Slots.SlotCount());
        _Data[handle.Index()] = value;
        return {handle.Index(), handle.Magic()};
    }

    bool Remove(ObjectHandle<T> handle) {
        if (!IsValid(handle)) {
            return false;
        }
        OnRemove(_Data[handle.Index()]);
        // A listener may have removed it already.
        if (IsValid(handle)) {
            _Data[handle.Index()] = nullptr;
            _Slots.Free(handle.Index());
        }
        return true;
    }

    void Clear() {
        for (const Ref<T> value : *this) {
            OnRemove(value);
        }
        _Data.clear();
        _Slots.Clear();
    }

    bool IsValid(ObjectHandle<T> handle) const { return _Slots.IsValid(handle.Handle); }
    /// Empty for a handle that is not valid.
    Ref<T> operator[](ObjectHandle<T> handle) const { return IsValid(handle) ? _Data[handle.Index()] : nullptr; }

    Enumerator begin() const { return Enumerator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::vector<Ref<T>> _Data;
    SlotTable _Slots;
};

} // namespace Vantreel
