#include "engine/threading/ThreadPool.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/threading/PendingWork.h"

namespace Engine::ThreadPool {
namespace {

struct WorkItem {
    // Declared first, so the token outlives whatever the work captured.
    PendingWork Token;
    std::function<void()> Work;
};

void Run(WorkItem item) {
    Guarded("ThreadPool", nullptr, item.Work);
}

/// Starts threads as work arrives and lets them end when the queue is empty: the game queues work too rarely for idle
/// threads to pay, and a process without threads needs no shutdown order.
class Pool {
public:
    void Add(WorkItem item) {
        const std::scoped_lock lock(_Mutex);
        _Items.push_back(std::move(item));
        if (_ThreadCount < _MaxThreads) {
            std::thread(&Pool::Drain, this).detach();
            ++_ThreadCount;
        }
    }

private:
    void Drain() {
        std::unique_lock lock(_Mutex);
        while (!_Items.empty()) {
            WorkItem item = std::move(_Items.front());
            _Items.pop_front();
            lock.unlock();
            Run(std::move(item));
            lock.lock();
        }
        --_ThreadCount;
    }

    const unsigned _MaxThreads = std::max(2u, std::thread::hardware_concurrency());
    std::mutex _Mutex;
    std::deque<WorkItem> _Items;
    unsigned _ThreadCount = 0;
};

} // namespace

void Queue(std::function<void()> work) {
    Immortal<Pool>().Add({PendingWork::Begin(), std::move(work)});
}

void QueueLongRunning(std::function<void()> work) {
    std::thread(Run, WorkItem{PendingWork::Begin(), std::move(work)}).detach();
}

} // namespace Engine::ThreadPool
