#include "game/operations/OperationDispatcher.h"

#include "engine/scene/FrameOrder.h"
#include "framework/core/Globals.h"

namespace Vantreel {

namespace {

/// Room that each list of jobs has from the start, so that the frames of a fight do not allocate.
constexpr std::size_t UsualJobCount = 256;

} // namespace

REFLECT(OperationDispatcher, type) {
    type.Order(FrameOrder::OperationDispatch);
}

GLOBAL(OperationDispatcher, GlobalAttribute::EOption::DestroyOnLoad);
HOOK(SceneUnloading, OperationDispatcher::OnSceneUnloading);
HOOK(SceneLoaded, OperationDispatcher::OnSceneLoaded);

Ref<OperationDispatcher> OperationDispatcher::Instance() {
    return Globals<OperationDispatcher>::Instance();
}

void OperationDispatcher::Send(Ref<OperationConfig> operation, const OperationContext& context) {
    if (!operation) {
        return;
    }
    switch (operation->GetBucket()) {
    case JobBucket::ApplyImmediately:
        operation->DispatcherApply(context);
        return;
    case JobBucket::Status:
        _Queued.Status.push_back({context, operation});
        return;
    case JobBucket::None:
    case JobBucket::Default:
        _Queued.Default.push_back({context, operation});
        return;
    }
    throw ArgumentError("Unknown job bucket.");
}

void OperationDispatcher::WhenUpdated() {
    std::swap(_Queued, _Applying);
    ApplyAndClear(_Applying.Status);
    ApplyAndClear(_Applying.Default);
}

void OperationDispatcher::OnSceneLoaded() {
    // Made with the scene rather than at the first operation, which falls in the middle of a fight.
    Instance();
}

void OperationDispatcher::WhenCreated() {
    for (Jobs* jobs : {&_Queued, &_Applying}) {
        jobs->Status.reserve(UsualJobCount);
        jobs->Default.reserve(UsualJobCount);
    }
}

void OperationDispatcher::ApplyAndClear(std::vector<Job>& jobs) {
    for (const Job& job : jobs) {
        if (job.Operation) {
            job.Operation->DispatcherApply(job.Context);
        }
    }
    jobs.clear();
}

void OperationDispatcher::OnSceneUnloading() {
    if (Globals<OperationDispatcher>::IsInstantiated()) {
        // Cleared rather than replaced, so that the lists keep their room.
        Instance()->_Queued.Status.clear();
        Instance()->_Queued.Default.clear();
    }
}

} // namespace Vantreel
