#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// An object and the states in which it is shown.
struct ActivityStatePair {
    REFLECTED_VALUE(ActivityStatePair);

    /// One bit a state; see `BitOf`.
    std::int32_t StateMask = 0;
    Ref<SceneObject> Target;

    /// The value modulo 32, so that -1 is the sign bit.
    static constexpr std::int32_t BitOf(std::int64_t state) { return static_cast<std::int32_t>(1u << (state & 31)); }

    bool IsShownIn(int state) const { return (StateMask & BitOf(state)) != 0; }
};

/// What `ActivityStateProperty` holds, whatever its enum.
struct ActivityStatePropertyBase {
    REFLECTED_VALUE(ActivityStatePropertyBase);

    std::vector<ActivityStatePair> Pairs;

    /// Sets each target's own switch; of two pairs with one target, the later decides.
    void Show(int state) const;
    void HideAll() const;

protected:
    bool ReadTargetsByState(const EnumTable& states, const Json& json, ContentReader& reader);
};

/// The authored rule of which objects are shown in which state of `T`. Content lists the objects by state:
///
///     "StateProperty": {"Idle": ["Icon", "Price"], "Busy": ["Icon", "Spinner"], "SoldOut": "Banner"}
template <NamedEnum T>
struct ActivityStateProperty : ActivityStatePropertyBase {
    REFLECTED_VALUE_TEMPLATE(ActivityStateProperty, ActivityStatePropertyBase) {}

    bool ReadContent(const Json& json, ContentReader& reader) {
        return ReadTargetsByState(EnumTableOf<T>(), json, reader);
    }
};

/// Shows the objects that a property binds to the current state, at once, and hides its others.
/// The property, a field of the same owner, is borrowed.
template <NamedEnum T>
class ActivityState {
public:
    /// Binds nothing: what an owner holds until its fields are loaded.
    ActivityState() = default;

    /// Hides all of the property's objects until the first state is set.
    explicit ActivityState(const ActivityStateProperty<T>& property) : _Property(&property) { property.HideAll(); }
    explicit ActivityState(const ActivityStateProperty<T>&&) = delete;
    ActivityState(const ActivityState&) = default;
    /// A state set before the owner bound its property, as a list sets an element's model before the element's
    /// object first is active, is shown once the binding comes.
    ActivityState& operator=(const ActivityState& bound) {
        const std::optional<T> earlier = _Property ? std::nullopt : _State;
        _Property = bound._Property;
        _State = bound._State;
        if (earlier && !_State && _Property) {
            SetState(*earlier);
        }
        return *this;
    }

    /// Has been built over a property.
    explicit operator bool() const { return _Property != nullptr; }

    /// The enum's zero until one is set.
    T State() const { return _State.value_or(T()); }

    /// Setting the current state again changes nothing.
    void SetState(T state) {
        if (std::exchange(_State, state) != state && _Property) {
            _Property->Show(ToInt(state));
        }
    }

private:
    const ActivityStateProperty<T>* _Property = nullptr;
    std::optional<T> _State;
};

} // namespace Vantreel
