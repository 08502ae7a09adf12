#pragma once

#include <functional>

/// Background threads for work items. An item counts as `PendingWork` until it has run.
namespace Engine::ThreadPool {

/// Runs `work` on a pool thread and logs what it throws. Items start in the order queued, on at most about as many
/// threads as the machine has cores, so an item must not wait for another.
void Queue(std::function<void()> work);

/// Runs `work` on a thread that does not count towards that limit, so it may block or wait for queued items.
void QueueLongRunning(std::function<void()> work);

} // namespace Engine::ThreadPool
