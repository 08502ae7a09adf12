#include "game/operations/OperationDispatcher.h"

#include "engine/scene/FrameOrder.h"
#include "framework/core/Globals.h"

namespace Vantreel {

REFLECT(OperationDispatcher, type) {
    type.Order(FrameOrder::OperationDispatch);
}

GLOBAL(OperationDispatcher, GlobalAttribute::EOption::DestroyOnLoad);
HOOK(SceneUnloading, OperationDispatcher::OnSceneUnloading);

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
        Instance()->_Queued = {};
    }
}

} // namespace Vantreel
