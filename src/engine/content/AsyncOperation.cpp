/*
 * Puts work off to the start of the next frame. Start and StartWithoutAsset wrap the work in an
 * operation and queue it, and a frame service empties the queue in the Begin phase. Asking an
 * asset load for its asset runs the work at once; its turn in the queue then does nothing.
 */
#include "engine/content/AsyncOperation.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Frame.h"

namespace Engine {
namespace {

/// Work that waits for the start of the next frame.
class DeferredOperation final : public AsyncOperation {
public:
    DeferredOperation(std::function<Ref<Object>()> work, bool givesAsset)
        : _Work(std::move(work)), _GivesAsset(givesAsset) {}

    bool IsDone() const override { return _IsDone; }

    Ref<Object> Asset() override {
        if (_GivesAsset) {
            Finish();
        }
        return _Asset;
    }

    void Finish() {
        // Taking the work out before running it makes a second call, or one from within the work
        // itself, do nothing.
        if (const auto work = std::exchange(_Work, nullptr)) {
            Guarded("an asynchronous load", nullptr, [&] { _Asset = work(); });
            _IsDone = true;
        }
    }

private:
    std::function<Ref<Object>()> _Work;
    bool _GivesAsset;
    bool _IsDone = false;
    Ref<Object> _Asset;
};

using OperationQueue = std::vector<Shared<DeferredOperation>>;

void FinishQueuedOperations() {
    // The queue is swapped out first, so work that starts another operation adds to a new queue
    // and not to the one being walked.
    for (const Shared<DeferredOperation>& operation : std::exchange(Immortal<OperationQueue>(), {})) {
        operation->Finish();
    }
}

const FrameService loadingStep("Loading", EFramePhase::Begin, 0, &FinishQueuedOperations);

} // namespace

Shared<AsyncOperation> AsyncOperation::Start(std::function<Ref<Object>()> work) {
    return Immortal<OperationQueue>().emplace_back(MakeShared<DeferredOperation>(std::move(work), true));
}

Shared<AsyncOperation> AsyncOperation::StartWithoutAsset(std::function<void()> work) {
    auto workWithoutAsset = [work = std::move(work)] {
        work();
        return Ref<Object>();
    };
    return Immortal<OperationQueue>().emplace_back(MakeShared<DeferredOperation>(std::move(workWithoutAsset), false));
}

} // namespace Engine
