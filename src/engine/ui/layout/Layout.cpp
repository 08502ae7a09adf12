/*
 * Queues the outermost rectangles that a change can affect and later rebuilds them from the top
 * down. MarkDirty climbs to such a root and adds it once; RebuildDirty takes roots from the front
 * until none remain and hands the active ones to RebuildNow. A rebuild walks the tree once per
 * axis, and the groups and fitters it meets call Measure to learn what a rectangle asks for.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine::Layout {
namespace {

struct LayoutQueue {
    std::vector<Ref<RectTransform>> Dirty;
    /// What is being rebuilt. The changes that this makes below it need no further pass.
    const RectTransform* Running = nullptr;
};

/// The outermost rectangle that a change of `rect` can affect.
RectTransform& LayoutRootOf(RectTransform& rect) {
    // With C in group B, B in group A and A in a plain panel, a change of C yields A.
    auto* const parent = ObjectCast<RectTransform>(rect.Parent().Get());
    return parent && FindEnabled<LayoutGroup>(*parent) ? LayoutRootOf(*parent) : rect;
}

void ArrangeTree(const Transform& node, int axis) {
    // The fitter goes before the group of the same object, because the group shares out the length
    // that the fitter sets.
    if (auto* fitter = FindEnabled<ContentSizeFitter>(node)) {
        fitter->Arrange(axis);
    }
    if (auto* group = FindEnabled<LayoutGroup>(node)) {
        group->Arrange(axis);
    }
    for (const Transform* child : node.ChildrenInPlace()) {
        if (child->GetSceneObject().ActiveSelf()) {
            ArrangeTree(*child, axis);
        }
    }
}

} // namespace

void MarkDirty(RectTransform& rect) {
    LayoutQueue& queue = Immortal<LayoutQueue>();
    RectTransform& root = LayoutRootOf(rect);
    if (!root.GetSceneObject().ActiveInHierarchy() || !FindEnabled<LayoutController>(root) ||
        (queue.Running && root.IsChildOf(*queue.Running))) {
        return;
    }
    if (const Ref<RectTransform> entry = root; std::ranges::find(queue.Dirty, entry) == queue.Dirty.end()) {
        queue.Dirty.push_back(entry);
    }
}

void RebuildDirty() {
    auto& dirty = Immortal<LayoutQueue>().Dirty;
    while (!dirty.empty()) {
        // Copied out before the rebuild, which itself erases entries from this queue.
        const Ref<RectTransform> root = dirty.front();
        dirty.erase(dirty.begin());
        if (root && root->GetSceneObject().ActiveInHierarchy()) {
            RebuildNow(*root);
        }
    }
}

void RebuildNow(RectTransform& rect) {
    LayoutQueue& queue = Immortal<LayoutQueue>();
    std::erase_if(queue.Dirty, [&](const Ref<RectTransform>& root) { return !root || root->IsChildOf(rect); });
    // Remembered so that a rebuild started inside another one puts the outer one back.
    const RectTransform* const outer = std::exchange(queue.Running, &rect);
    Guarded("Layout", &rect, [&] {
        ArrangeTree(rect, 0);
        ArrangeTree(rect, 1);
    });
    queue.Running = outer;
}

LayoutSize Measure(const RectTransform& rect, int axis) {
    LayoutSize size;
    if (auto* group = FindEnabled<LayoutGroup>(rect)) {
        size = group->Measure(axis);
    } else if (auto* graphic = FindEnabled<Graphic>(rect)) {
        size.Preferred = graphic->PreferredLength(axis);
    }
    if (const auto* element = FindEnabled<LayoutElement>(rect)) {
        size = element->Override(size, axis);
    }
    // A minimum of 50 with a preferred 30 becomes 50 and 50, so callers can rely on Preferred
    // being at least Min.
    size.Preferred = std::max(size.Preferred, size.Min);
    return size;
}

} // namespace Engine::Layout
