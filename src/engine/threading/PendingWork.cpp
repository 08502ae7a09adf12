/*
 * Keeps one count of held tokens for the whole process, under one mutex. `Begin` raises it and
 * `End`, also run by the destructor, lowers it; reaching zero wakes the threads in
 * `WaitUntilIdle`. A move hands on only the flag and leaves the count alone.
 */
#include "engine/threading/PendingWork.h"

#include <condition_variable>
#include <mutex>

namespace Engine {
namespace {

struct Ledger {
    std::mutex Mutex;
    std::condition_variable BecameIdle;
    int Count = 0;
};

// Never freed: threads that are joined by static destructors still give up their tokens.
Ledger& TheLedger() {
    static Ledger& ledger = *new Ledger;
    return ledger;
}

} // namespace

PendingWork PendingWork::Begin() {
    const std::scoped_lock lock(TheLedger().Mutex);
    ++TheLedger().Count;
    PendingWork work;
    work._IsHeld = true;
    return work;
}

PendingWork& PendingWork::operator=(PendingWork&& other) noexcept {
    if (this != &other) {
        // Overwriting a held flag without this would leave its count raised for good.
        End();
        _IsHeld = std::exchange(other._IsHeld, false);
    }
    return *this;
}

void PendingWork::End() {
    // Clearing the flag first makes a second `End` do nothing.
    if (!std::exchange(_IsHeld, false)) {
        return;
    }
    const std::scoped_lock lock(TheLedger().Mutex);
    if (--TheLedger().Count == 0) {
        TheLedger().BecameIdle.notify_all();
    }
}

int PendingWork::Count() {
    const std::scoped_lock lock(TheLedger().Mutex);
    return TheLedger().Count;
}

bool PendingWork::WaitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(TheLedger().Mutex);
    return TheLedger().BecameIdle.wait_for(lock, timeout, [] { return TheLedger().Count == 0; });
}

} // namespace Engine
