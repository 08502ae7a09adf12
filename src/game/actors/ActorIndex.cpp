/*
 * Keeps a spatial hash of actors up to date without rereading every position. A transform that
 * moves only queues its slot; `CatchUp` then empties the queue and `Place` puts each entry into
 * the chain of its cell, or into the outside list if it does not fit the grid. Entries, actors,
 * transforms and watchers share one slot number, and chains link slots by index, so growing the
 * vectors breaks no link. A new entry is in no chain until the next `CatchUp`, which is why that
 * must come before a search.
 */
#include "game/actors/ActorIndex.h"

#include "framework/core/Hooks.h"
#include "game/actors/Actor.h"
#include "game/actors/ActorConfig.h"

namespace Vantreel {

namespace {

constexpr int FirstCellCount = 1024;

void ClearActiveIndex() {
    ActorIndex::Active().Clear();
}

} // namespace

HOOK(SceneUnloading, ClearActiveIndex);

// Takes the watchers off the transforms, which may outlive the index and would otherwise call
// watchers that are gone.
ActorIndex::~ActorIndex() {
    Clear();
}

ActorIndex& ActorIndex::Active() {
    static ActorIndex index;
    return index;
}

void ActorIndex::Add(Actor& actor) {
    int slot = 0;
    if (_FreeSlots.empty()) {
        slot = static_cast<int>(_Entries.size());
        _Entries.emplace_back();
        _Actors.emplace_back();
        _Transforms.emplace_back();
        _PlacedConfigs.push_back(nullptr);
        // Held by pointer, so that the address given to the transform stays valid when the vector
        // grows.
        _Watchers.push_back(std::make_unique<Watcher>(*this, slot));
        _IsMoved.push_back(0);
        // A watcher takes note without allocating.
        _Moved.reserve(_Entries.size());
    } else {
        slot = _FreeSlots.back();
        _FreeSlots.pop_back();
    }
    Entry& entry = _Entries[slot];
    entry = Entry{.Order = _NextOrder++};
    _Actors[slot] = actor;
    _Transforms[slot] = actor.GetTransform();
    actor.GetTransform().AddWatcher(*_Watchers[slot]);
    // Queues the new entry for its first placing. If the slot is still queued from its former
    // actor, that one place in the queue serves.
    MarkMoved(slot);
    ++_Count;
}

void ActorIndex::Remove(const Actor& actor) {
    for (int slot = 0; slot < static_cast<int>(_Entries.size()); ++slot) {
        if (_Entries[slot].Cell != Free && _Actors[slot] == &actor) {
            ReleaseSlot(slot);
        }
    }
}

void ActorIndex::Clear() {
    for (int slot = 0; slot < static_cast<int>(_Entries.size()); ++slot) {
        if (_Entries[slot].Cell != Free) {
            ReleaseSlot(slot);
        }
    }
    std::ranges::fill(_Cells, Cell{});
    _UsedCells = 0;
    _GridConfigs.clear();
}

void ActorIndex::ReleaseSlot(int slot) {
    Unlink(slot);
    // Only the memory has to be there for the watcher to be taken off.
    if (_Transforms[slot].GetLifeline().IsInMemory()) {
        _Transforms[slot]->RemoveWatcher(*_Watchers[slot]);
    }
    _Entries[slot].Cell = Free;
    _Actors[slot] = nullptr;
    _Transforms[slot] = nullptr;
    // Otherwise a slot reused after `Clear` with the same config would look as if it were noted
    // already, and its radius would be missing from `_GridConfigs`.
    _PlacedConfigs[slot] = nullptr;
    _FreeSlots.push_back(slot);
    --_Count;
}

void ActorIndex::MarkMoved(int slot) {
    // The flag keeps each slot in the queue at most once, so the capacity reserved in `Add` is
    // enough.
    if (!_IsMoved[slot]) {
        _IsMoved[slot] = 1;
        _Moved.push_back(slot);
    }
}

void ActorIndex::CatchUp() {
    while (!_Moved.empty()) {
        const int slot = _Moved.back();
        _Moved.pop_back();
        // Reset before placing, so that a later move queues the slot again. A slot freed while it
        // was queued is skipped below.
        _IsMoved[slot] = 0;
        if (_Entries[slot].Cell != Free && _Actors[slot]) {
            Place(slot);
        }
    }
}

void ActorIndex::Place(int slot) {
    const Actor& actor = *_Actors[slot];
    const Vector3 position = actor.Position();
    const Ref<ActorConfig> config = actor.Config();
    Entry& entry = _Entries[slot];
    entry.Position = position;

    // A coordinate that is not a number fails these comparisons too, and so lands in the outside
    // list.
    const bool fits =
        std::abs(position.x) < GridExtent && std::abs(position.z) < GridExtent && config && config->Radius <= CellSize;
    if (!fits) {
        if (entry.Cell != OutsideGrid) {
            Unlink(slot);
            entry.Cell = OutsideGrid;
            entry.Next = _Outside;
            _Outside = slot;
        }
        return;
    }
    NoteConfig(slot, *config);
    // Rounds down, not towards zero: x = -3 gives -1.5 and so cell -2, which spans -4 to -2. A
    // plain cast would give -1.
    const auto x = static_cast<std::int32_t>(std::floor(position.x / CellSize));
    const auto z = static_cast<std::int32_t>(std::floor(position.z / CellSize));
    if (entry.Cell >= 0 && _Cells[entry.Cell].X == x && _Cells[entry.Cell].Z == z) {
        return;
    }
    Unlink(slot);
    Link(slot, FindOrAddCell(x, z));
}

void ActorIndex::NoteConfig(int slot, const ActorConfig& config) {
    // Swaps and compares in one step, so an actor that moves with the same config skips the linear
    // search.
    if (std::exchange(_PlacedConfigs[slot], &config) == &config) {
        return;
    }
    if (std::ranges::find(_GridConfigs, &config) == _GridConfigs.end()) {
        _GridConfigs.emplace_back(&config);
    }
}

float ActorIndex::LargestGridRadius() const {
    float largest = 0.0f;
    for (const Ref<const ActorConfig>& config : _GridConfigs) {
        if (const ActorConfig* each = config.Get()) {
            largest = std::max(largest, each->Radius);
        }
    }
    return largest;
}

// Follows the links themselves, so the head needs no special case: to take 4 out of 7, 4, 2,
// `link` stops at the `Next` of 7, which then becomes 2.
void ActorIndex::Unlink(int slot) {
    Entry& entry = _Entries[slot];
    int* link = nullptr;
    if (entry.Cell >= 0) {
        link = &_Cells[entry.Cell].Head;
    } else if (entry.Cell == OutsideGrid) {
        link = &_Outside;
    } else {
        return;
    }
    while (*link != slot) {
        link = &_Entries[*link].Next;
    }
    *link = entry.Next;
    entry.Next = -1;
    entry.Cell = Unplaced;
}

void ActorIndex::Link(int slot, int cell) {
    Entry& entry = _Entries[slot];
    entry.Cell = cell;
    entry.Next = _Cells[cell].Head;
    _Cells[cell].Head = slot;
}

bool ActorIndex::FindCellRange(Vector3 center, float reach, CellRange& range) const {
    // A little wider than asked, so that no rounding in the searches' own tests can reach past the cells.
    const double padded = static_cast<double>(reach) * 1.001 + 0.01;
    const double minX = std::floor((center.x - padded) / CellSize);
    const double maxX = std::floor((center.x + padded) / CellSize);
    const double minZ = std::floor((center.z - padded) / CellSize);
    const double maxZ = std::floor((center.z + padded) / CellSize);
    // Also false for a reach or a centre that is not finite.
    const double cells = (maxX - minX + 1) * (maxZ - minZ + 1);
    // At the origin with a reach of 5, the padded 5.015 spans cells -3 to 2 on both axes, 36 in
    // all. With 20 entries it is cheaper to visit them all; with 40 the cells are walked.
    if (!(cells <= std::max(16.0, static_cast<double>(_Count))) || !(std::abs(minX) < GridExtent) ||
        !(std::abs(maxX) < GridExtent) || !(std::abs(minZ) < GridExtent) || !(std::abs(maxZ) < GridExtent)) {
        return false;
    }
    range = {static_cast<int>(minX), static_cast<int>(maxX), static_cast<int>(minZ), static_cast<int>(maxZ)};
    return true;
}

std::uint32_t ActorIndex::HashCell(std::int32_t x, std::int32_t z) {
    return (static_cast<std::uint32_t>(x) * 0x9E3779B1u) ^ (static_cast<std::uint32_t>(z) * 0x85EBCA77u);
}

int ActorIndex::FindCell(std::int32_t x, std::int32_t z) const {
    if (_Cells.empty()) {
        return -1;
    }
    const std::uint32_t mask = static_cast<std::uint32_t>(_Cells.size()) - 1;
    // The probe ends because `FindOrAddCell` keeps at least half of the table empty.
    for (std::uint32_t place = HashCell(x, z) & mask;; place = (place + 1) & mask) {
        const Cell& cell = _Cells[place];
        if (cell.X == x && cell.Z == z) {
            return static_cast<int>(place);
        }
        if (cell.X == EmptyKey) {
            return -1;
        }
    }
}

int ActorIndex::FindOrAddCell(std::int32_t x, std::int32_t z) {
    if (const int found = FindCell(x, z); found >= 0) {
        return found;
    }
    // A table of 1024 takes 512 cells; the 513th doubles it first. The mask must be taken after
    // this, as the size may have changed.
    if (2 * (_UsedCells + 1) > static_cast<int>(_Cells.size())) {
        GrowCells();
    }
    const std::uint32_t mask = static_cast<std::uint32_t>(_Cells.size()) - 1;
    std::uint32_t place = HashCell(x, z) & mask;
    while (_Cells[place].X != EmptyKey) {
        place = (place + 1) & mask;
    }
    _Cells[place] = {x, z, -1};
    ++_UsedCells;
    return static_cast<int>(place);
}

void ActorIndex::GrowCells() {
    std::vector<Cell> old =
        std::exchange(_Cells, std::vector<Cell>(std::max<std::size_t>(FirstCellCount, 2 * _Cells.size())));
    const std::uint32_t mask = static_cast<std::uint32_t>(_Cells.size()) - 1;
    for (const Cell& cell : old) {
        if (cell.X == EmptyKey) {
            continue;
        }
        std::uint32_t place = HashCell(cell.X, cell.Z) & mask;
        while (_Cells[place].X != EmptyKey) {
            place = (place + 1) & mask;
        }
        _Cells[place] = cell;
        // Entries store the index of their cell, which has just changed; a stale one would make
        // `Unlink` walk the wrong chain.
        for (int slot = cell.Head; slot >= 0; slot = _Entries[slot].Next) {
            _Entries[slot].Cell = static_cast<int>(place);
        }
    }
}

} // namespace Vantreel
