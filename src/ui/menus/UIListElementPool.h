#pragma once

#include "ui/menus/UIUtils.h"

namespace Vantreel {

/// The copies of a list's template. The first `Count` are shown; the others wait, inactive, to be used again.
template <class T>
class UIListElementPool {
public:
    static constexpr int MaxCapacity = 512;

    /// Without a template the pool stays empty.
    UIListElementPool(Ref<T> elementPrefab, Ref<Transform> contentParent)
        : _ElementPrefab(elementPrefab), _ContentParent(contentParent) {}

    int Count() const { return _Count; }
    int Capacity() const { return static_cast<int>(_Elements.size()); }

    /// Makes or destroys copies. Throws `OutOfRangeError` below `Count` and above `MaxCapacity`.
    void SetCapacity(int capacity) {
        if (capacity < _Count || capacity > MaxCapacity) {
            throw OutOfRangeError(Format("A list that shows {0} elements cannot hold {1}", _Count, capacity));
        }
        Resize(capacity);
    }

    /// Grows to exactly `count` if need be.
    void ShowCount(int count) {
        GrowIfNeeded(count - Capacity());
        for (int index = 0; index < Capacity(); ++index) {
            UIUtils::SetActive(_Elements[index]->GetSceneObject(), index < count);
        }
        _Count = std::clamp(count, 0, Capacity());
    }

    void HideAll() { ShowCount(0); }

    void GrowIfNeeded(int additional) {
        if (additional > 0) {
            SetCapacity(Capacity() + additional);
        }
    }

    void RemoveDestroyedElements() {
        std::erase(_Elements, nullptr);
        _Count = std::min(_Count, Capacity());
    }

    /// Throws `OutOfRangeError` for an element that is not shown.
    Ref<T> operator[](int index) const {
        if (index < 0 || index >= _Count) {
            throw OutOfRangeError(Format("A list that shows {0} elements has no element {1}", _Count, index));
        }
        return _Elements[index];
    }

    /// The shown elements.
    auto begin() const { return _Elements.begin(); }
    auto end() const { return _Elements.begin() + _Count; }

private:
    void Resize(int size) {
        if (!_ElementPrefab) {
            return;
        }
        if (!_ContentParent) {
            throw MissingReferenceError("A list has no content parent");
        }
        while (Capacity() < size) {
            _Elements.push_back(UIUtils::InstantiateUI(_ElementPrefab, _ContentParent));
        }
        for (; Capacity() > size; _Elements.pop_back()) {
            if (const Ref<T> last = _Elements.back()) {
                Destroy(last->GetSceneObject());
            }
        }
    }

    Ref<T> _ElementPrefab;
    Ref<Transform> _ContentParent;
    std::vector<Ref<T>> _Elements;
    int _Count = 0;
};

} // namespace Vantreel
