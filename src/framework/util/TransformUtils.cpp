/*
 * Finds transforms by path or name, and builds the path of a given one. Both searches are
 * recursive and return the first match in child order, or null when there is none or no parent was
 * given.
 */
#include "framework/util/TransformUtils.h"

#include "engine/text/Strings.h"

namespace Vantreel {
namespace {

Ref<Transform> FindPathRecursive(Transform& node, const std::string& current, std::string_view path) {
    if (Strings::EqualsIgnoreCase(current, path)) {
        return node;
    }
    for (Transform* child : node.ChildrenInPlace()) {
        // The starting node's own name is not part of the path. For "arm/hand", the child "arm" is
        // tried as "arm" and its child "hand" as "arm/hand".
        const std::string childPath = current.empty() ? child->Name() : current + '/' + child->Name();
        if (const Ref<Transform> found = FindPathRecursive(*child, childPath, path)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

std::string TransformExtensions::GetHierarchyPath(const Transform& transform) {
    std::string path = transform.Name();
    Ref<Transform> ancestor = transform.Parent();
    // The limit bounds the walk; in a deeper hierarchy the path lacks its topmost names.
    for (int level = 0; level < MaxAncestorsVisited && ancestor; ++level) {
        path = ancestor->Name() + '/' + path;
        ancestor = ancestor->Parent();
    }
    return path;
}

Ref<Transform> TransformUtils::FindPath(Ref<Transform> parent, std::string_view path) {
    return parent ? FindPathRecursive(*parent, "", path) : nullptr;
}

Ref<Transform> TransformUtils::FindChildRecursive(Ref<Transform> parent, std::string_view name) {
    if (!parent) {
        return nullptr;
    }
    if (Strings::EqualsIgnoreCase(parent->Name(), name)) {
        return parent;
    }
    // The whole subtree of one child comes before the next child, so with duplicate names a deep
    // match in the first child wins over the second child itself.
    for (Transform* child : parent->ChildrenInPlace()) {
        if (const Ref<Transform> found = FindChildRecursive(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace Vantreel
