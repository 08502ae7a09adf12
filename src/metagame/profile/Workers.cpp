/*
 * Reads and writes the builders as JSON and answers which of them are idle, which is on a given
 * item and whose job ends first. The questions about idle workers rest on Worker::isFreeFor, and
 * those about a job on Worker::GetIdFor, so a new kind of job has to be added to both. Workers
 * stores only item ids. The two searches for the soonest job therefore look the items up in the
 * client's PlayerProfile each time.
 */
#include "metagame/profile/Workers.h"

#include "engine/json/JsonBinding.h"
#include "metagame/profile/PlayerProfile.h"

namespace Vantreel {
namespace {

/// A job travels as the item's id, and no job as null.
void DescribeJob(JsonMembers<Worker>& json, std::string name, GameItemIdentifier Worker::* job) {
    using WireId = std::optional<std::string>;
    // The member pointer lets one pair of accessors serve both job fields. An invalid id is
    // written as null, and null is read back as an identifier made from an empty string.
    json.Property(
        std::move(name),
        [job](const Worker& worker) { return (worker.*job).IsValid() ? WireId((worker.*job).Id) : WireId(); },
        [job](Worker& worker, const WireId& id) { worker.*job = GameItemIdentifier(id.value_or("")); });
}

/// Among the items that `find` gives for the workers' jobs of one type.
template <class Item>
Shared<Item> FinishingSoonest(const Workers& workers, EWorkerType type, auto find, TimeSpan (Item::*timeLeft)() const) {
    // Idle workers are skipped, and so are jobs whose item `find` does not know: a null item takes
    // leastTime as its time, which is never less than itself. The strict comparison keeps the
    // earlier worker on a tie. With 40, 25 and 25 minutes left, the second worker's item is
    // returned. Without any item the result is null.
    Shared<Item> soonest;
    TimeSpan leastTime = TimeSpan::MaxValue();
    for (const Worker& worker : workers.Worker) {
        const Shared<Item> item = worker.isFreeFor(type) ? nullptr : find(worker.GetIdFor(type));
        if (const TimeSpan time = item ? std::invoke(timeLeft, *item) : leastTime; time < leastTime) {
            soonest = item;
            leastTime = time;
        }
    }
    return soonest;
}

} // namespace

JSON_MEMBERS(Worker, json) {
    DescribeJob(json, "activeUpgradeJob", &Worker::ActiveUpgradeJob);
    DescribeJob(json, "activeOpeningJob", &Worker::ActiveOpeningJob);
}

// A type other than these two is never free, so it can't be mistaken for an idle worker.
bool Worker::isFreeFor(EWorkerType type) const {
    return (type == EWorkerType::UpgradeJob && !ActiveUpgradeJob.IsValid()) ||
           (type == EWorkerType::BoxOpening && !ActiveOpeningJob.IsValid());
}

GameItemIdentifier Worker::GetIdFor(EWorkerType type) const {
    switch (type) {
    case EWorkerType::UpgradeJob:
        return ActiveUpgradeJob;
    case EWorkerType::BoxOpening:
        return ActiveOpeningJob;
    }
    return GameItemIdentifier::Invalid;
}

JSON_MEMBERS(Workers, json) {
    // A null entry must not be read as an idle worker.
    using WireList = std::vector<std::optional<Vantreel::Worker>>;
    // Reading replaces the list instead of adding to it, and null entries are dropped. A list of
    // worker, null, worker leaves two workers, so positions may differ from those on the wire.
    json.Property(
        "workers", [](const Workers& workers) { return WireList(workers.Worker.begin(), workers.Worker.end()); },
        [](Workers& workers, const WireList& entries) {
            workers.Clear();
            for (const auto& entry : entries) {
                if (entry) {
                    workers.Worker.push_back(*entry);
                }
            }
        });
}

// The second test turns the pointer from GetWorkerFor into a bool. It matters only when no worker
// is idle.
bool Workers::HasFreeWorkerFor(EWorkerType type, const GameItemIdentifier& itemId, bool isInstant) const {
    return HasFreeWorkerLeftFor(type) || (isInstant && GetWorkerFor(type, itemId));
}

int Workers::GetAvailableWorkerCountFor(EWorkerType type) const {
    return static_cast<int>(std::ranges::count_if(Worker, [&](const auto& worker) { return worker.isFreeFor(type); }));
}

// The result points into the Worker vector, so clearing or growing that vector makes it dangle.
const Worker* Workers::GetWorkerFor(EWorkerType type, const GameItemIdentifier& itemId) const {
    const auto found =
        std::ranges::find_if(Worker, [&](const auto& worker) { return worker.GetIdFor(type) == itemId; });
    return found != Worker.end() ? &*found : nullptr;
}

const Worker* Workers::GetFirstFreeWorker(EWorkerType type) const {
    const auto found = std::ranges::find_if(Worker, [&](const auto& worker) { return worker.isFreeFor(type); });
    return found != Worker.end() ? &*found : nullptr;
}

Shared<BaseGameItem> Workers::GetUpgradingItemLeastTimeLeftForJob() const {
    // The return type is spelled out because the two branches yield pointers to different item
    // classes. The inventory is asked first, and the camp only if the id isn't found there.
    const auto find = [](const GameItemIdentifier& itemId) -> Shared<BaseGameItem> {
        if (const auto item = PlayerProfile::Client().FindInventoryItem(itemId)) {
            return item;
        }
        return PlayerProfile::Client().FindCampItem(itemId);
    };
    return FinishingSoonest(*this, EWorkerType::UpgradeJob, find, &BaseGameItem::UpgradeTimeLeft);
}

Shared<BoxItem> Workers::GetUpgradingItemLeastTimeLeftForBoxOpening() const {
    const auto find = [](const GameItemIdentifier& itemId) { return PlayerProfile::Client().FindGachaBox(itemId); };
    return FinishingSoonest(*this, EWorkerType::BoxOpening, find, &BoxItem::OpeningTimeLeft);
}

} // namespace Vantreel
