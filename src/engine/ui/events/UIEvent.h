#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A handler that content has wired to a control.
struct EventBinding {
    REFLECTED_VALUE(EventBinding);

    /// A component or a scene object. Without one, the nearest component on or above the control that has the handler.
    Ref<Object> Target;
    std::string Method;
    /// For a handler that takes an int, float, bool or string. Without it a handler gets the event's own value.
    std::optional<std::string> Argument;

    /// The short form: "EXTERN_OnPlay" or "EXTERN_OnTab(2)".
    bool ReadContent(const Json& json, ContentReader& reader);

    /// The object whose handler would be called; empty when there is none.
    Ref<Object> FindReceiver(const Component& sender) const;
    /// Does nothing when the target is gone, and logs an error when nothing has the handler.
    void Call(const Component& sender, const std::type_info* valueType, void* value) const;
};

/// The authored half of a `UIEvent`. Content gives one binding or a list of them.
struct UIEventBase {
    REFLECTED_VALUE(UIEventBase);

    std::vector<EventBinding> Bindings;

    bool ReadContent(const Json& json, ContentReader& reader);
    void CallBindings(const Component& sender, const std::type_info* valueType = nullptr, void* value = nullptr) const;
};

/// What a control announces, with at most one value: first to the handlers that content has wired to it, then to the
/// listeners added at run time. Copies of the control keep only the former.
template <class... Value>
struct UIEvent : UIEventBase {
    Delegate<void(Value...)> Listeners;

    void operator+=(Callback<void(Value...)> listener) { Listeners += std::move(listener); }
    void operator-=(const Callback<void(Value...)>& listener) { Listeners -= listener; }
    /// The authored bindings stay.
    void RemoveAllListeners() { Listeners.Clear(); }

    /// `sender` is the component that has the event.
    void Invoke(const Component& sender, Value... value) const {
        if constexpr (sizeof...(Value) == 0) {
            CallBindings(sender);
        } else {
            (CallBindings(sender, &typeid(Value), const_cast<std::remove_cvref_t<Value>*>(&value)), ...);
        }
        Listeners(value...);
    }
};

/// As a field, every event is just its authored half, which lies at its start.
template <class... Value>
struct ValueTraits<UIEvent<Value...>> : ValueTraits<UIEventBase> {};

} // namespace Engine
