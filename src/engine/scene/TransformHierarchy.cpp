/*
 * Keeps the tree of transforms and the order of siblings. A place in it is stored twice, as the
 * _Parent pointer and as an entry in one ordered list: the parent's _Children or, for a root, the
 * _Roots of its scene. Siblings() picks that list, so relinking and reordering treat roots and
 * children alike. SetParent relinks first and sends the notices last, when both records agree
 * again.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace Engine {

Transform& Transform::Root() const {
    return _Parent ? _Parent->Root() : const_cast<Transform&>(*this);
}

// A transform counts as its own child here, so SetParent refuses a transform as its own parent by
// the same test.
bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_Parent && _Parent->IsChildOf(ancestor));
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw OutOfRangeError(Name() + " has no child " + std::to_string(index));
    }
    return *_Children[index];
}

std::vector<Ref<Transform>> Transform::Children() const {
    return {_Children.begin(), _Children.end()};
}

// Matches one name and leaves the rest to that child: "Arm/Hand" looks for "Arm" here and for
// "Hand" in it. If that fails, the next child called "Arm" is tried.
Ref<Transform> Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : _Children) {
        if (child->Name() != path.substr(0, slash) || child->GetSceneObject().IsDoomed()) {
            continue;
        }
        if (const auto found = slash == std::string_view::npos ? Ref(child) : child->Find(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

std::vector<Transform*>* Transform::Siblings() const {
    if (_Parent) {
        return &_Parent->_Children;
    }
    const Ref<Scene> scene = GetSceneObject()._Scene;
    return scene ? &scene->_Roots : nullptr;
}

// Siblings() reads _Parent and _Scene, so the old list must be left before these change and the
// new one joined after. Only a root stores its scene.
void Transform::Link(Transform* parent, Ref<Scene> scene) {
    if (std::vector<Transform*>* siblings = Siblings()) {
        std::erase(*siblings, this);
    }
    _Parent = parent;
    GetSceneObject()._Scene = parent ? nullptr : scene;
    if (std::vector<Transform*>* siblings = Siblings()) {
        siblings->push_back(this);
    }
    MarkMoved();
}

void Transform::SetParent(Ref<Transform> parent, EKeep keep) {
    Transform* const oldParent = _Parent;
    if (parent.Get() == oldParent || IsDestroyed()) {
        return;
    }
    // A loop in the tree would make Root() and IsChildOf() recurse without end.
    if (parent && parent->IsChildOf(*this)) {
        throw ArgumentError(Name() + " cannot become its own descendant");
    }
    // Has to be read before Link changes the parent.
    const Placement world = World();
    Link(parent.Get(), GetSceneObject().GetScene());
    if (keep == EKeep::World) {
        SetWorld(world);
    }
    ParentWasSet(keep);
    GetSceneObject().RefreshActive();
    NotifyParentChanged();
    for (Transform* affected : {oldParent, parent.Get()}) {
        if (affected) {
            affected->NotifyChildrenChanged();
        }
    }
}

int Transform::SiblingIndex() const {
    const std::vector<Transform*>* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

// The index is the place in the final order: moving A to 2 in A B C D gives B C D, then B C A D.
// Anything above 3 is clamped to 3 here.
void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* siblings = Siblings();
    if (!siblings) {
        return;
    }
    index = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if ((*siblings)[index] == this) {
        return;
    }
    std::erase(*siblings, this);
    siblings->insert(siblings->begin() + index, this);
    if (_Parent) {
        _Parent->NotifyChildrenChanged();
    }
}

void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::Unlink() {
    Component::Unlink();
    // The skeleton may end before the memory of a transform that has gone.
    _PoseInPlace = nullptr;
    for (Transform* child : std::exchange(_Children, {})) {
        child->_Parent = nullptr;
    }
    // Has to run while _Parent is still set, since Siblings() finds the list through it.
    if (std::vector<Transform*>* siblings = Siblings()) {
        std::erase(*siblings, this);
    }
    if (Transform* const parent = std::exchange(_Parent, nullptr)) {
        parent->NotifyChildrenChanged();
    }
}

// Hooks may add components and children, so both notices walk by index.

void Transform::NotifyParentChanged() {
    const SceneObject& object = GetSceneObject();
    // The active flag is read again at each step, so a hook that deactivates the object ends the
    // walk.
    for (size_t i = 0; i < object._Components.size() && object._ActiveInHierarchy; ++i) {
        Component* const component = object._Components[i];
        Guarded("WhenParentChanged", component, [component] { component->WhenParentChanged(); });
    }
    for (size_t i = 0; i < _Children.size() && object._ActiveInHierarchy; ++i) {
        _Children[i]->NotifyParentChanged();
    }
}

void Transform::NotifyChildrenChanged() {
    const SceneObject& object = GetSceneObject();
    for (size_t i = 0; i < object._Components.size() && object._ActiveInHierarchy; ++i) {
        Component* const component = object._Components[i];
        Guarded("WhenChildrenChanged", component, [component] { component->WhenChildrenChanged(); });
    }
}

} // namespace Engine
