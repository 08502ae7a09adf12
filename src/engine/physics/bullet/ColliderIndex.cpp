#include "engine/physics/bullet/ColliderIndex.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {
namespace {

/// Metres that a collider can move before the tree has to change.
constexpr float LeafSlack = 0.25f;

class LeafCollector final : public btDbvt::ICollide {
public:
    explicit LeafCollector(std::vector<ColliderProxy*>& found) : _Found(found) { _Found.clear(); }

    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { _Found.push_back(static_cast<ColliderProxy*>(leaf->data)); }

private:
    std::vector<ColliderProxy*>& _Found;
};

/// The grid of trigger neighbours: cells of this many metres, and a collider that covers more cells than this is
/// tested against every trigger instead.
constexpr float GridCellSize = 2.0f;
constexpr double MostGridCells = 16;
constexpr double GridExtent = 1.0e6;

using CellSpan = GridCellSpan;

/// False for a box that is too large for the grid, or not finite.
bool FindCellSpan(const btDbvtVolume& volume, CellSpan& span) {
    const double minX = std::floor(volume.Mins().x() / GridCellSize);
    const double maxX = std::floor(volume.Maxs().x() / GridCellSize);
    const double minZ = std::floor(volume.Mins().z() / GridCellSize);
    const double maxZ = std::floor(volume.Maxs().z() / GridCellSize);
    if (!((maxX - minX + 1) * (maxZ - minZ + 1) <= MostGridCells) || !(std::abs(minX) < GridExtent) ||
        !(std::abs(maxX) < GridExtent) || !(std::abs(minZ) < GridExtent) || !(std::abs(maxZ) < GridExtent)) {
        return false;
    }
    span = {static_cast<int>(minX), static_cast<int>(maxX), static_cast<int>(minZ), static_cast<int>(maxZ)};
    return true;
}

std::uint64_t CellKey(int x, int z) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32 | static_cast<std::uint32_t>(z);
}

/// Room made for the trigger pairs of each collider in the tree, when it goes in, so that a pile that grows denser
/// finds the room for its pairs already made: a collider in the densest piles of a fight pairs with some twenty.
constexpr std::size_t PairRoomPerCollider = 24;

/// Any other collider stands after every trigger.
constexpr int NotATrigger = std::numeric_limits<int>::max();

int TriggerIdOf(const ColliderProxy& proxy) {
    return proxy.IsTrigger() ? proxy.Id() : NotATrigger;
}

std::array<float, 3> Corner(const btVector3& corner) {
    return {corner.x(), corner.y(), corner.z()};
}

std::uint32_t BucketOf(std::uint64_t cell, std::uint32_t mask) {
    return static_cast<std::uint32_t>((cell * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
}

int CellX(std::uint64_t cell) {
    return static_cast<int>(static_cast<std::int32_t>(cell >> 32));
}

int CellZ(std::uint64_t cell) {
    return static_cast<int>(static_cast<std::int32_t>(cell & 0xFFFFFFFFU));
}

/// The kinds of a grid entry: whether its collider began in an earlier column or row than the entry's cell.
constexpr std::uint32_t BeganInEarlierColumn = 1;
constexpr std::uint32_t BeganInEarlierRow = 2;

} // namespace

void ColliderIndex::Add(ColliderProxy& proxy) {
    proxy._IsListed = true;
    proxy._Transform = &proxy.Owner().GetTransform();
    proxy._Transform->AddWatcher(proxy);
    proxy.Invalidate();
}

void ColliderIndex::Remove(ColliderProxy& proxy) {
    Withdraw(proxy);
    if (std::exchange(proxy._IsQueued, false)) {
        std::erase(_Queue, &proxy);
    }
    proxy.Owner().GetTransform().RemoveWatcher(proxy);
    proxy._IsListed = false;
}

void ColliderIndex::Queue(ColliderProxy& proxy) {
    if (proxy._IsListed && !proxy._IsQueued) {
        proxy._IsQueued = true;
        _Queue.push_back(&proxy);
    }
}

void ColliderIndex::CatchUp() {
    for (ColliderProxy* proxy : _Queue) {
        proxy->_IsQueued = false;
        Refresh(*proxy);
    }
    _Queue.clear();
}

std::span<ColliderProxy* const> ColliderIndex::Near(const btDbvtVolume& volume) {
    LeafCollector collector(_Found);
    _Tree.collideTVNoStackAlloc(_Tree.m_root, volume, _Stack, collector);
    return _Found;
}

bool ColliderIndex::MayGiveOtherTriggerPairs(const std::array<LayerMask, LayerMask::LayerCount>& interactions) const {
    // An object's layer changes without a word to its colliders.
    return _HasChangedSincePairs || interactions != _PairedInteractions ||
           std::ranges::any_of(_Indexed,
                               [](const ColliderProxy* proxy) { return proxy->Layer() != proxy->_PairedLayer; });
}

std::span<const std::pair<ColliderProxy*, ColliderProxy*>>
ColliderIndex::NearTriggers(const std::array<LayerMask, LayerMask::LayerCount>& interactions) {
    _HasChangedSincePairs = false;
    _PairedInteractions = interactions;
    FillGrid(interactions);
    _FoundPairs.clear();
    MeetInGrid(_GridEntries, _BucketStarts);
    if (_HasNarrowGrid) {
        MeetInGrid(_NarrowEntries, _NarrowBucketStarts);
    }
    for (ColliderProxy* trigger : _LoneTriggers) {
        MeetAlone(*trigger, interactions.at(static_cast<std::size_t>(trigger->_PairedLayer)));
    }
    if (!_LargeColliders.empty()) {
        for (const GridTrigger& trigger : _GridTriggers) {
            MeetLarge(*trigger.Proxy, trigger.Id, trigger.Meets);
        }
    }
    return _FoundPairs;
}

void ColliderIndex::MeetInGrid(std::span<const GridEntry> entries, std::span<const std::uint32_t> bucketStarts) {
    // The triggers in the grid meet the colliders of each cell bucket by bucket, so that the entries are read in
    // their order in memory.
    const std::size_t bucketCount = (bucketStarts.size() - 2) / EntryKinds;
    for (std::size_t bucket = 0; bucket < bucketCount; ++bucket) {
        const std::span<const std::uint32_t, EntryKinds + 1> kindStarts =
            bucketStarts.subspan(bucket * EntryKinds).first<EntryKinds + 1>();
        for (std::uint32_t place = kindStarts.front(); place < kindStarts.back(); ++place) {
            if (const GridEntry& entry = entries[place]; entry.TriggerPlace >= 0) {
                MeetInCell(_GridTriggers[static_cast<std::size_t>(entry.TriggerPlace)], entry.Cell, entries,
                           kindStarts);
            }
        }
    }
}

void ColliderIndex::MeetInCell(const GridTrigger& trigger, std::uint64_t cell, std::span<const GridEntry> entries,
                               std::span<const std::uint32_t, EntryKinds + 1> kindStarts) {
    const CellSpan& span = trigger.Span;
    const int x = CellX(cell);
    const int z = CellZ(cell);
    // Two boxes share the cells from the larger of their first cells on, and the pair counts in that one: where the
    // trigger began in an earlier column or row, only the colliders that begin in this one can count here.
    std::uint32_t passedOver = 0;
    if (x > span.MinX) {
        passedOver |= BeganInEarlierColumn;
    }
    if (z > span.MinZ) {
        passedOver |= BeganInEarlierRow;
    }
    const btVector3& min = trigger.Min;
    const btVector3& max = trigger.Max;
    for (std::uint32_t kind = 0; kind < EntryKinds; ++kind) {
        if ((kind & passedOver) != 0) {
            continue;
        }
        for (const GridEntry& entry : entries.subspan(kindStarts[kind], kindStarts[kind + 1] - kindStarts[kind])) {
            if (entry.Cell == cell && trigger.Meets.Contains(entry.Layer) && entry.TriggerId >= trigger.Id &&
                x == std::max(span.MinX, entry.FirstX) && z == std::max(span.MinZ, entry.FirstZ) &&
                min.x() <= entry.Max[0] && max.x() >= entry.Min[0] && min.y() <= entry.Max[1] &&
                max.y() >= entry.Min[1] && min.z() <= entry.Max[2] && max.z() >= entry.Min[2]) {
                _FoundPairs.emplace_back(trigger.Proxy, entry.Proxy);
            }
        }
    }
}

void ColliderIndex::MeetAlone(ColliderProxy& trigger, LayerMask meets) {
    const btDbvtVolume& volume = trigger.Volume();
    const int id = trigger.Id();
    for (ColliderProxy* other : _Indexed) {
        if (meets.Contains(other->_PairedLayer) && TriggerIdOf(*other) >= id && Intersect(volume, other->Volume())) {
            _FoundPairs.emplace_back(&trigger, other);
        }
    }
}

void ColliderIndex::MeetLarge(ColliderProxy& trigger, int id, LayerMask meets) {
    const btDbvtVolume& volume = trigger.Volume();
    for (ColliderProxy* other : _LargeColliders) {
        if (meets.Contains(other->_PairedLayer) && TriggerIdOf(*other) >= id && Intersect(volume, other->Volume())) {
            _FoundPairs.emplace_back(&trigger, other);
        }
    }
}

void ColliderIndex::FillGrid(const std::array<LayerMask, LayerMask::LayerCount>& interactions) {
    _UnsortedEntries.clear();
    _UnsortedNarrowEntries.clear();
    _LargeColliders.clear();
    _GridTriggers.clear();
    _LoneTriggers.clear();
    // Any choice of the narrow layers gives the same pairs; the last call's most numerous triggers make it pay.
    const auto mostTriggers = std::ranges::max_element(_GridTriggersOnLayer);
    _NarrowMeets = interactions.at(static_cast<std::size_t>(mostTriggers - _GridTriggersOnLayer.begin()));
    _HasNarrowGrid = *mostTriggers > 0 && _NarrowMeets != LayerMask::Everything;
    _GridTriggersOnLayer.fill(0);
    // The layers first, in a loop of their own: each lies with its object, one load from elsewhere in memory for
    // every collider, which this loop lets overlap.
    for (ColliderProxy* proxy : _Indexed) {
        proxy->_PairedLayer = proxy->Layer();
    }
    for (ColliderProxy* proxy : _Indexed) {
        // Its own box, not its leaf's in the tree: the exact test finds no pair whose own boxes do not meet.
        const btDbvtVolume& box = proxy->Volume();
        CellSpan span{};
        if (!FindCellSpan(box, span)) {
            _LargeColliders.push_back(proxy);
            if (proxy->_IsIndexedTrigger) {
                _LoneTriggers.push_back(proxy);
            }
            continue;
        }
        const int triggerId = TriggerIdOf(*proxy);
        int triggerPlace = -1;
        const int layer = proxy->_PairedLayer;
        if (proxy->_IsIndexedTrigger) {
            triggerPlace = static_cast<int>(_GridTriggers.size());
            _GridTriggers.push_back(
                {box.Mins(), box.Maxs(), span, proxy, proxy->Id(), interactions.at(static_cast<std::size_t>(layer))});
            ++_GridTriggersOnLayer.at(static_cast<std::size_t>(layer));
        }
        const bool looksNarrowly =
            _HasNarrowGrid && triggerPlace >= 0 && (_GridTriggers.back().Meets & ~_NarrowMeets) == LayerMask::Nothing;
        const bool isNarrow = _HasNarrowGrid && (looksNarrowly || _NarrowMeets.Contains(layer));
        const std::array<float, 3> boxMin = Corner(box.Mins());
        const std::array<float, 3> boxMax = Corner(box.Maxs());
        for (int z = span.MinZ; z <= span.MaxZ; ++z) {
            for (int x = span.MinX; x <= span.MaxX; ++x) {
                const GridEntry entry{CellKey(x, z), proxy,     boxMin,    boxMax,
                                      triggerId,     span.MinX, span.MinZ, looksNarrowly ? -1 : triggerPlace,
                                      layer};
                _UnsortedEntries.push_back(entry);
                if (isNarrow) {
                    _UnsortedNarrowEntries.push_back(entry);
                    _UnsortedNarrowEntries.back().TriggerPlace = looksNarrowly ? triggerPlace : -1;
                }
            }
        }
    }
    Hash(_UnsortedEntries, _GridEntries, _BucketStarts);
    if (_HasNarrowGrid) {
        Hash(_UnsortedNarrowEntries, _NarrowEntries, _NarrowBucketStarts);
    }
}

void ColliderIndex::Hash(const LargeVector<GridEntry>& unsorted, LargeVector<GridEntry>& entries,
                         LargeVector<std::uint32_t>& bucketStarts) {
    // A power of two. Each bucket holds its entries kind by kind, and one slot more at the end stays empty.
    std::size_t buckets = 16;
    while (buckets < 2 * unsorted.size()) {
        buckets *= 2;
    }
    const auto mask = static_cast<std::uint32_t>(buckets - 1);
    const auto slotOf = [mask](const GridEntry& entry) {
        std::uint32_t kind = 0;
        if (CellX(entry.Cell) > entry.FirstX) {
            kind |= BeganInEarlierColumn;
        }
        if (CellZ(entry.Cell) > entry.FirstZ) {
            kind |= BeganInEarlierRow;
        }
        return BucketOf(entry.Cell, mask) * EntryKinds + kind;
    };
    bucketStarts.assign(buckets * EntryKinds + 2, 0);
    for (const GridEntry& entry : unsorted) {
        ++bucketStarts[slotOf(entry) + 2];
    }
    for (std::size_t bucket = 2; bucket < bucketStarts.size(); ++bucket) {
        bucketStarts[bucket] += bucketStarts[bucket - 1];
    }
    // Each entry goes to the end of its bucket so far, which moves the bucket's end up to where the next begins.
    entries.resize(unsorted.size());
    for (const GridEntry& entry : unsorted) {
        entries[bucketStarts[slotOf(entry) + 1]++] = entry;
    }
}

std::span<ColliderProxy* const> ColliderIndex::Along(const Ray& ray, float radius, float distance) {
    btVector3 inverse;
    unsigned signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = ray.Direction[axis] == 0.0f ? BT_LARGE_FLOAT : 1.0f / ray.Direction[axis];
        signs[axis] = inverse[axis] < 0.0f;
    }
    const btVector3 extents(radius, radius, radius);
    LeafCollector collector(_Found);
    _Tree.rayTestInternal(_Tree.m_root, ToBullet(ray.Origin), ToBullet(ray.GetPoint(distance)), inverse, signs,
                          distance, -extents, extents, _Stack, collector);
    return _Found;
}

std::span<ColliderProxy* const> ColliderIndex::PartsOf(const Rigidbody& body) {
    _Found.clear();
    CollectParts(body.GetTransform(), body);
    return _Found;
}

void ColliderIndex::Refresh(ColliderProxy& proxy) {
    _HasChangedSincePairs = true;
    if (proxy.NeedsNewShape()) {
        Withdraw(proxy);
        Guarded("building a collider", &proxy.Owner(), [&] { proxy.Reshape(); });
    }
    if (!proxy.Place()) {
        Withdraw(proxy);
    } else if (proxy.IsIndexed()) {
        btDbvtVolume volume = proxy.Volume();
        _Tree.update(proxy._Leaf, volume, LeafSlack);
    } else {
        Insert(proxy);
    }
}

void ColliderIndex::Insert(ColliderProxy& proxy) {
    btDbvtVolume volume = proxy.Volume();
    volume.Expand(btVector3(LeafSlack, LeafSlack, LeafSlack));
    _HasChangedSincePairs = true;
    proxy._Leaf = _Tree.insert(volume, &proxy);
    proxy._IsIndexedTrigger = proxy.IsTrigger();
    proxy._IndexedPlace = static_cast<int>(_Indexed.size());
    _Indexed.push_back(&proxy);
    if (const std::size_t room = PairRoomPerCollider * _Indexed.size(); _FoundPairs.capacity() < room) {
        _FoundPairs.reserve(room + room / 2);
    }
    _Observer.ShapeArrived(proxy);
}

void ColliderIndex::Withdraw(ColliderProxy& proxy) {
    if (!proxy.IsIndexed()) {
        return;
    }
    _HasChangedSincePairs = true;
    _Observer.ShapeLeaving(proxy);
    _Tree.remove(std::exchange(proxy._Leaf, nullptr));
    ColliderProxy* const last = _Indexed.back();
    _Indexed[static_cast<std::size_t>(proxy._IndexedPlace)] = last;
    last->_IndexedPlace = proxy._IndexedPlace;
    _Indexed.pop_back();
    proxy._IndexedPlace = -1;
    proxy._IsIndexedTrigger = false;
}

void ColliderIndex::CollectParts(const Transform& transform, const Rigidbody& body) {
    for (Component* component : transform.GetSceneObject().Components()) {
        const Collider* collider = ObjectCast<Collider>(component);
        ColliderProxy* proxy = collider ? collider->_Proxy.get() : nullptr;
        if (proxy && proxy->IsIndexed() && proxy->Body() == &body && !proxy->IsTrigger() && proxy->IsConvex()) {
            _Found.push_back(proxy);
        }
    }
    for (const Transform* child : transform.ChildrenInPlace()) {
        CollectParts(*child, body);
    }
}

} // namespace Engine
