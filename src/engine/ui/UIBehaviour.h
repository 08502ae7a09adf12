#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// The base of components on UI objects.
class UIBehaviour : public SceneBehaviour {
    REFLECTED(UIBehaviour, SceneBehaviour);

public:
    /// Throws `InvalidCastError` when the object has a plain transform.
    RectTransform& GetRectTransform() const;

protected:
    UIBehaviour() = default;

    /// A canvas group on the object or above it has become visible or invisible or changed a switch, or the object has
    /// new ancestors. From the object's first frame on, this also comes while it is inactive.
    virtual void WhenCanvasGroupChanged() {}

    /// Stores a value that the layout depends on.
    template <class T>
    void SetLayoutValue(T& field, const std::type_identity_t<T>& value) {
        if (!(field == value)) {
            field = value;
            MarkLayoutDirty();
        }
    }

    void MarkLayoutDirty() const;

private:
    friend class CanvasGroup;
};

/// The first enabled `T` on an object, or null.
template <class T>
T* FindEnabled(const Component& neighbour) {
    for (Component* component : neighbour.GetSceneObject().Components()) {
        if (T* const match = ObjectCast<T>(component); match && match->Enabled()) {
            return match;
        }
    }
    return nullptr;
}

} // namespace Engine
