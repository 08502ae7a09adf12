#pragma once

#include "engine/core/LargePages.h"
#include "engine/physics/bullet/ColliderProxy.h"

#include <array>
#include <vector>

namespace Engine {

/// Hears of colliders whose shape it may have to take up or let go.
class IShapeObserver {
public:
    /// The shape is about to leave the world or to be replaced.
    virtual void ShapeLeaving(const ColliderProxy& proxy) = 0;
    virtual void ShapeArrived(const ColliderProxy& proxy) = 0;

protected:
    ~IShapeObserver() = default;
};

/// Cells of the grid of trigger neighbours, from the first to the last on each axis.
struct GridCellSpan {
    int MinX;
    int MaxX;
    int MinZ;
    int MaxZ;
};

/// All enabled colliders, in a tree of bounding boxes. Changes are only noted, and worked in when somebody asks, so
/// what stands still costs nothing.
///
/// The lists that it gives are in no defined order, and hold until the next call.
class ColliderIndex {
public:
    explicit ColliderIndex(IShapeObserver& observer) : _Observer(observer) {}

    void Add(ColliderProxy& proxy);
    void Remove(ColliderProxy& proxy);
    void Queue(ColliderProxy& proxy);
    void CatchUp();

    /// Each trigger with every collider whose box meets the trigger's, itself included, and whose layer is among
    /// those that `interactions` gives for the trigger's: the trigger first, but two triggers only from the side of
    /// the one with the lower id. As the exact tests find no overlap where the boxes do not meet, these are all the
    /// pairs that a search of the tree for each trigger would give and that can overlap. From a grid over the ground
    /// that is made anew for each call.
    std::span<const std::pair<ColliderProxy*, ColliderProxy*>>
    NearTriggers(const std::array<LayerMask, LayerMask::LayerCount>& interactions);
    /// Whether `NearTriggers` could give other pairs than at its last call, or pairs that the exact tests would judge
    /// otherwise: only when no collider has been placed, reshaped, added or withdrawn since, and neither their layers
    /// nor the layers' interactions have changed, will it give the same.
    bool MayGiveOtherTriggerPairs(const std::array<LayerMask, LayerMask::LayerCount>& interactions) const;
    /// How many pairs `NearTriggers` has room for; it makes more room as colliders come.
    std::size_t TriggerPairRoom() const { return _FoundPairs.capacity(); }
    /// These two may also give colliders that only come close.
    std::span<ColliderProxy* const> Near(const btDbvtVolume& volume);
    std::span<ColliderProxy* const> Along(const Ray& ray, float radius, float distance);
    /// The solid, convex colliders of a body, in hierarchy order.
    std::span<ColliderProxy* const> PartsOf(const Rigidbody& body);

private:
    void Refresh(ColliderProxy& proxy);
    void Insert(ColliderProxy& proxy);
    void Withdraw(ColliderProxy& proxy);
    void CollectParts(const Transform& transform, const Rigidbody& body);

    IShapeObserver& _Observer;
    /// A collider in one cell, with its box, so that the box is tested without a visit to the collider. Of the size of
    /// a line of the cache, as the grid is written twice and read once in every step.
    struct GridEntry {
        std::uint64_t Cell;
        ColliderProxy* Proxy;
        std::array<float, 3> Min;
        std::array<float, 3> Max;
        /// The id of a trigger, so that a pair of triggers is found from one side without a visit to either.
        int TriggerId;
        /// The first cell that it covers.
        int FirstX;
        int FirstZ;
        /// In `_GridTriggers`, or -1 when the grid finds nothing for it.
        int TriggerPlace;
        int Layer;
    };

    /// A trigger in the grid, with its box.
    struct GridTrigger {
        btVector3 Min;
        btVector3 Max;
        GridCellSpan Span;
        ColliderProxy* Proxy;
        int Id;
        /// The layers that it meets.
        LayerMask Meets;
    };

    void FillGrid(const std::array<LayerMask, LayerMask::LayerCount>& interactions);
    /// Sorts the entries into their buckets, and within them by kind.
    static void Hash(const LargeVector<GridEntry>& unsorted, LargeVector<GridEntry>& entries,
                     LargeVector<std::uint32_t>& bucketStarts);
    /// The pairs of the triggers whose entries in that grid name them.
    void MeetInGrid(std::span<const GridEntry> entries, std::span<const std::uint32_t> bucketStarts);
    static_assert(sizeof(GridEntry) == 64);
    /// The kinds of entries in a bucket, by whether their collider began in an earlier column or row of cells.
    static constexpr std::uint32_t EntryKinds = 4;

    /// The pairs of a trigger in the grid and the entries of one cell, which lie in the cell's bucket, where each
    /// kind of entry begins and the last one ends.
    void MeetInCell(const GridTrigger& trigger, std::uint64_t cell, std::span<const GridEntry> entries,
                    std::span<const std::uint32_t, EntryKinds + 1> kindStarts);
    /// The pairs of a trigger too large for the grid, from all colliders.
    void MeetAlone(ColliderProxy& trigger, LayerMask meets);
    /// The pairs of a trigger and the colliders too large for the grid.
    void MeetLarge(ColliderProxy& trigger, int id, LayerMask meets);

    btDbvt _Tree;
    /// Those in the tree.
    std::vector<ColliderProxy*> _Indexed;
    /// The grid of `NearTriggers`: its entries by bucket of cells, where each bucket begins, and the colliders too
    /// large for it. The grids and the pairs, which every step that looks for pairs writes and reads, lie on large
    /// pages once a crowd makes them large.
    LargeVector<GridEntry> _GridEntries;
    LargeVector<GridEntry> _UnsortedEntries;
    LargeVector<std::uint32_t> _BucketStarts;
    std::vector<ColliderProxy*> _LargeColliders;
    /// A second grid, of the entries on the layers that the most numerous triggers meet, in which the triggers that
    /// meet no other layers look, so that they pass over what they cannot meet. Those triggers name themselves only
    /// in their entries here. The layers are those of the last call's most numerous triggers.
    LayerMask _NarrowMeets;
    bool _HasNarrowGrid = false;
    std::array<int, LayerMask::LayerCount> _GridTriggersOnLayer{};
    LargeVector<GridEntry> _NarrowEntries;
    LargeVector<GridEntry> _UnsortedNarrowEntries;
    LargeVector<std::uint32_t> _NarrowBucketStarts;
    LargeVector<GridTrigger> _GridTriggers;
    std::vector<ColliderProxy*> _LoneTriggers;
    /// Since the last call of `NearTriggers`, and the interactions that it was given.
    bool _HasChangedSincePairs = true;
    std::array<LayerMask, LayerMask::LayerCount> _PairedInteractions{};
    std::vector<ColliderProxy*> _Queue;
    std::vector<ColliderProxy*> _Found;
    LargeVector<std::pair<ColliderProxy*, ColliderProxy*>> _FoundPairs;
    btNodeStack _Stack;
};

} // namespace Engine
