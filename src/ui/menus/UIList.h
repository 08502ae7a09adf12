#pragma once

#include "ui/menus/UIListElement.h"
#include "ui/menus/UIListElementPool.h"

namespace Vantreel {

/// A list's pool of copies of one template, placed by the layout components of the content parent.
template <class T>
class PooledList : public UIBase {
    REFLECTED_TEMPLATE(PooledList, UIBase) { type.FIELD(ElementPrefab).FIELD(ContentParent).FIELD(PreviewCount); }

public:
    Ref<T> ElementPrefab;
    Ref<RectTransform> ContentParent;
    int PreviewCount = 5;

    /// Until the list has its pool, these read 0 and setting them does nothing.
    int Count() const { return _ElementPool ? _ElementPool->Count() : 0; }
    int Capacity() const { return _ElementPool ? _ElementPool->Capacity() : 0; }

    void SetCount(int count) {
        if (_ElementPool) {
            _ElementPool->ShowCount(count);
        }
    }

    void SetCapacity(int capacity) {
        if (_ElementPool) {
            _ElementPool->SetCapacity(capacity);
        }
    }

    /// Null until the list has its pool.
    UIListElementPool<T>* GetChildren() { return _ElementPool ? &*_ElementPool : nullptr; }

    /// The shown elements, in order; valid until the count changes.
    std::span<const Ref<T>> Elements() const {
        return _ElementPool ? std::span<const Ref<T>>(*_ElementPool) : std::span<const Ref<T>>();
    }

    void CreatePreview() override {
        SetCount(0);
        CreatePool();
        SetCount(PreviewCount);
    }

protected:
    void CreatePool() { _ElementPool.emplace(ElementPrefab, ContentParent); }

    std::optional<UIListElementPool<T>> _ElementPool;
};

/// Shows a number of copies of a plain template.
class UISimpleList final : public PooledList<Transform> {
    REFLECTED(UISimpleList, PooledList<Transform>);

    void WhenCreated() override;
};

/// Shows one element for each model, at once or revealed one by one in game time.
class UIList final : public PooledList<UIListElementBase> {
    REFLECTED(UIList, PooledList<UIListElementBase>);

    template <class Model, class Models>
    using ModelOf = std::conditional_t<std::is_void_v<Model>, std::ranges::range_value_t<Models>, Model>;

public:
    /// How many elements are made, and shown, before the first `Show`.
    int InitialCapacity = 5;

    /// `Model` is the element's model type, by default that of the collection's items. Throws `ArgumentError` when the
    /// template takes another, and `OutOfRangeError` for more models than a pool can hold.
    template <class Model = void, std::ranges::sized_range Models>
    void Show(const Models& models) {
        using Item = ModelOf<Model, Models>;
        if (!PrepareFor<Item>()) {
            return;
        }
        SetCount(static_cast<int>(std::ranges::size(models)));
        for (int index = 0; const auto& model : models) {
            dynamic_cast<UIListElement<Item>&>(*(*_ElementPool)[index++]).SetModelFromList(model);
        }
        BeginTransition();
    }

    /// An absent collection hides all elements and starts no reveal.
    template <class Model = void, std::ranges::sized_range Models>
    void Show(const std::optional<Models>& models) {
        if (models) {
            Show<Model>(*models);
        } else if (PrepareFor<ModelOf<Model, Models>>()) {
            SetCount(0);
        }
    }

    /// Whether the next `Show` reveals the elements one by one.
    void SetTransitionEnabled(bool enabled) { _ElementsWithTransition = enabled; }
    bool HasActiveTransition() const { return _IsTransitioning; }

    /// Shows all elements now, and switches the reveal off for every later `Show`.
    void ForceEndTrasitions();

private:
    class RevealScope;

    void WhenCreated() override;
    void WhenEnabled() override;

    /// False without a template.
    template <class Model>
    bool PrepareFor() {
        return Prepare(typeid(Model), ElementPrefab.template Is<UIListElement<Model>>());
    }

    bool Prepare(const std::type_info& modelType, bool isSupported);
    void Init();
    void BeginTransition();
    void ShowDelayed();
    Routine Reveal();
    bool IsElementTransitioning(int index) const;

    void EnableElements(bool active);
    void EnableLayout(bool enabled) const;
    void LayOutAllElements();

    bool _ElementsWithTransition = false;
    /// Seconds of game time before the first element, and before each further one.
    float _FirstElementDelay = 0.0f;
    float _ElementEnableDelay = 0.0f;
    /// Each element also waits for the transition of the one before.
    bool _ElementsWaitOnTransition = false;

    /// Off during a reveal, so that the elements do not shift each other as they appear.
    std::vector<Ref<Component>> _LayoutController;
    bool _ShowDelayedOnEnable = false;
    bool _IsTransitioning = false;
};

} // namespace Vantreel
