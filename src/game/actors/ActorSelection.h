#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

class Actor;

/// The actor that the user tapped last. Selection and listeners end with the scene.
class ActorSelection {
public:
    /// Takes the old and the new selection.
    using SelectionChangedDelegate = Callback<void(Ref<Actor>, Ref<Actor>)>;

    /// The hidden component that watches the taps.
    class ActorSelectionInternal final : public SceneBehaviour {
        REFLECTED(ActorSelectionInternal, SceneBehaviour);

    public:
        Ref<Actor> Selection;
        Delegate<void(Ref<Actor>, Ref<Actor>)> SelectionChangedCB;

        static ActorSelectionInternal& Instance();
        static bool HasInstance() { return static_cast<bool>(_Instance); }

    private:
        static void ApplicationStartMethod() { Instance(); }

        void WhenUpdated() override;
        void WhenDestroyed() override { SelectionChangedCB.Clear(); }

        static inline Ref<ActorSelectionInternal> _Instance;
    };

    ActorSelection() = delete;

    static Ref<Actor> Active();
    static void AddListener(SelectionChangedDelegate method);
    static void RemoveListener(const SelectionChangedDelegate& method);
};

} // namespace Vantreel
