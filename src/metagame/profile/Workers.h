#pragma once

#include "engine/json/JsonRecord.h"
#include "metagame/items/GameItemIdentifier.h"

namespace Vantreel {

class BaseGameItem;
class BoxItem;

ENUM(EWorkerType, UpgradeJob, BoxOpening);

/// A builder. It can hold one job of each kind at once.
struct Worker {
    JSON_RECORD(Worker);

    /// The item being upgraded and the box being opened; invalid while there is none.
    GameItemIdentifier ActiveUpgradeJob;
    GameItemIdentifier ActiveOpeningJob;

    bool isFreeFor(EWorkerType type) const;
    GameItemIdentifier GetIdFor(EWorkerType type) const;
};

/// The player's builders, as the server last reported them.
struct Workers {
    JSON_RECORD(Workers);

    std::vector<Vantreel::Worker> Worker;

    void Clear() { Worker.clear(); }

    bool HasFreeWorkerLeftFor(EWorkerType type) const { return GetFirstFreeWorker(type) != nullptr; }
    /// An instant operation may also use the worker that is on `itemId` already.
    bool HasFreeWorkerFor(EWorkerType type, const GameItemIdentifier& itemId, bool isInstant) const;
    int GetAvailableWorkerCountFor(EWorkerType type) const;

    // The pointers are good until the next merge.
    const Vantreel::Worker* GetWorkerFor(EWorkerType type, const GameItemIdentifier& itemId) const;
    const Vantreel::Worker* GetFirstFreeWorker(EWorkerType type) const;

    // The local player's item whose job ends soonest, and on a tie the earlier worker's.
    Shared<BaseGameItem> GetUpgradingItemLeastTimeLeftForJob() const;
    Shared<BoxItem> GetUpgradingItemLeastTimeLeftForBoxOpening() const;
};

} // namespace Vantreel
