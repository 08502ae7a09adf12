#pragma once

#include "engine/Core.h"
#include "tutorial/TutorialActionsCollection.h"
#include "tutorial/TutorialBase.h"

namespace Vantreel {

/// A plain script of tutorial steps on the children of one object, run by the game's own collection runner.
class TutorialScript {
public:
    explicit TutorialScript(std::string name = "Script");

    /// A step on a new child object, in child order.
    template <class T>
    Ref<T> Add(std::string name) const {
        return SceneObject::Create(std::move(name), &Runner->GetTransform())->template AddComponent<T>();
    }

    void Start() const { Runner->StartTutorial(); }
    bool IsRunning() const { return Runner->IsRunning(); }

    Ref<TutorialActionsCollection> Runner;
};

/// A field of a step as content writes it, private ones included.
template <class Field, class Step>
Field& AuthoredField(Step& step, std::string_view name) {
    const FieldInfo* field = Step::StaticType().FindField(name);
    if (!field) {
        throw InvalidOperationError(Format("No field {0}", name));
    }
    return *static_cast<Field*>(field->Address(static_cast<void*>(&step)));
}

/// Loads the savegame and clears every tutorial flag, so that steps can book theirs.
void ClearTutorialFlags();

} // namespace Vantreel
