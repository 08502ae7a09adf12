#pragma once

#include "engine/routines/Routine.h"

namespace Engine {

/// A load that ends in a later frame. A routine can wait for it.
class AsyncOperation : public Waitable {
public:
    /// Does `work` at the start of the next frame. What it gives is the operation's asset; a failure is logged.
    static Shared<AsyncOperation> Start(std::function<Ref<Object>()> work);
    /// The same for work that gives no asset, and so cannot be hurried by asking for one.
    static Shared<AsyncOperation> StartWithoutAsset(std::function<void()> work);

    virtual bool IsDone() const = 0;
    /// From 0 to 1.
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    /// Finishes an asset load at once if need be. Empty when it failed.
    virtual Ref<Object> Asset() = 0;

    bool KeepWaiting() final { return !IsDone(); }
};

} // namespace Engine
