#pragma once

#include "engine/scene/Transform.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class Actor;
class ActorConfig;

/// Where the active actors stand, for searches that need only those near a place: a grid over the ground, in cells of
/// `CellSize` metres, that follows each actor as it moves.
///
/// It holds what `Actor::ActiveActors` holds, in the same order: every entry has an `Order` that rises with the place
/// in that list, so that the entries found can be put back into the list's order. An entry's position is read again
/// whenever its transform has moved since it was last read, at the next `CatchUp`; until then it may be old. A search
/// reaches further by the largest radius that the configs of the actors in the cells have at that moment, so radii may
/// change at any time, but an actor that gets another config keeps the old one here until it moves. Actors too large
/// for the cells, those without a config and those at no finite place are always visited.
class ActorIndex {
public:
    static constexpr float CellSize = 2.0f;

    struct Entry {
        Vector3 Position;
        /// Rises with the place in `Actor::ActiveActors`.
        std::uint64_t Order = 0;
        /// The next entry of the same cell, or -1.
        int Next = -1;
        /// In `_Cells`, or one of the places below.
        int Cell = Unplaced;
    };

    ActorIndex() = default;
    ActorIndex(const ActorIndex&) = delete;
    ActorIndex& operator=(const ActorIndex&) = delete;
    ~ActorIndex();

    /// The index of `Actor::ActiveActors`.
    static ActorIndex& Active();

    /// After the entries that are there: an actor that is added twice has two entries.
    void Add(Actor& actor);
    /// Every entry of the actor.
    void Remove(const Actor& actor);
    void Clear();
    int Count() const { return _Count; }

    /// Reads the place of every actor that has moved.
    void CatchUp();

    /// Calls `visit(entry, actor)` for every entry that may lie within `reach` of `center` on the ground, widened by
    /// the actor's radius when `widenByRadius`, and perhaps for others; in no particular order. Call `CatchUp` first,
    /// and change no entry meanwhile.
    template <class Visit>
    void VisitNear(Vector3 center, float reach, bool widenByRadius, Visit&& visit) const {
        const float widened = widenByRadius ? reach + LargestGridRadius() : reach;
        CellRange range;
        if (!FindCellRange(center, widened, range)) {
            for (int slot = 0; slot < static_cast<int>(_Entries.size()); ++slot) {
                if (_Entries[slot].Cell != Free) {
                    visit(_Entries[slot], _Actors[slot]);
                }
            }
            return;
        }
        for (int z = range.MinZ; z <= range.MaxZ; ++z) {
            for (int x = range.MinX; x <= range.MaxX; ++x) {
                const int cell = FindCell(x, z);
                for (int slot = cell < 0 ? -1 : _Cells[cell].Head; slot >= 0; slot = _Entries[slot].Next) {
                    visit(_Entries[slot], _Actors[slot]);
                }
            }
        }
        for (int slot = _Outside; slot >= 0; slot = _Entries[slot].Next) {
            visit(_Entries[slot], _Actors[slot]);
        }
    }

private:
    /// Not in a cell yet, or in the list of those outside the grid; a free slot.
    static constexpr int Unplaced = -1;
    static constexpr int OutsideGrid = -2;
    static constexpr int Free = -3;
    /// Beyond this distance from the origin, cell numbers would lose their precision.
    static constexpr float GridExtent = 1.0e6f;
    static constexpr std::int32_t EmptyKey = std::numeric_limits<std::int32_t>::min();

    struct Cell {
        std::int32_t X = EmptyKey;
        std::int32_t Z = EmptyKey;
        int Head = -1;
    };

    struct CellRange {
        int MinX;
        int MaxX;
        int MinZ;
        int MaxZ;
    };

    class Watcher final : public ITransformWatcher {
    public:
        Watcher(ActorIndex& index, int slot) : _Index(index), _Slot(slot) {}
        void TransformMoved() override { _Index.MarkMoved(_Slot); }

    private:
        ActorIndex& _Index;
        int _Slot;
    };

    void MarkMoved(int slot);
    float LargestGridRadius() const;
    void NoteConfig(int slot, const ActorConfig& config);
    void Place(int slot);
    void Unlink(int slot);
    void Link(int slot, int cell);
    void ReleaseSlot(int slot);
    /// False when the range is too large to be worth walking cell by cell.
    bool FindCellRange(Vector3 center, float reach, CellRange& range) const;
    int FindCell(std::int32_t x, std::int32_t z) const;
    int FindOrAddCell(std::int32_t x, std::int32_t z);
    void GrowCells();
    static std::uint32_t HashCell(std::int32_t x, std::int32_t z);

    std::vector<Entry> _Entries;
    std::vector<Ref<Actor>> _Actors;
    std::vector<Ref<Transform>> _Transforms;
    /// The config with which each entry was last placed in a cell.
    std::vector<const ActorConfig*> _PlacedConfigs;
    /// Every config that an entry in the cells has had since the last `Clear`.
    std::vector<Ref<const ActorConfig>> _GridConfigs;
    /// One for each slot, kept for its next entry: a transform that has gone may still call it until its memory goes.
    std::vector<std::unique_ptr<Watcher>> _Watchers;
    std::vector<char> _IsMoved;
    std::vector<int> _Moved;
    std::vector<int> _FreeSlots;
    /// Open addressing, a power of two in size. A cell stays when it empties, until `Clear`.
    std::vector<Cell> _Cells;
    int _UsedCells = 0;
    int _Outside = -1;
    int _Count = 0;
    std::uint64_t _NextOrder = 1;
};

} // namespace Vantreel
