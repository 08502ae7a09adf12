#pragma once

#include "game/operations/OperationConfig.h"

namespace Vantreel {

/// Applies, once a frame, the operations that were queued since its last update. It dies with its scene.
class OperationDispatcher final : public SceneBehaviour {
    REFLECTED(OperationDispatcher, SceneBehaviour);

public:
    static Ref<OperationDispatcher> Instance();

    void Send(Ref<OperationConfig> operation, const OperationContext& context);

private:
    struct Job {
        OperationContext Context;
        Ref<OperationConfig> Operation;
    };
    struct Jobs {
        std::vector<Job> Status;
        std::vector<Job> Default;
    };

    static void OnSceneUnloading();
    static void OnSceneLoaded();
    static void ApplyAndClear(std::vector<Job>& jobs);

    void WhenCreated() override;
    void WhenUpdated() override;

    /// The two change places in every update, so that what a job sends waits for the next one.
    Jobs _Queued;
    Jobs _Applying;
};

} // namespace Vantreel
