#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Hands work from other threads to the main thread, which runs it in the order queued, once a frame.
///
/// Other threads cannot create the global, so whoever starts them touches `Instance` first.
class DoOnMainThread final : public SceneBehaviour {
    REFLECTED(DoOnMainThread, SceneBehaviour);

public:
    /// Main thread only.
    static DoOnMainThread& Instance();

    /// From any thread. Runs the action inside the call if `IsMainThread`, and queues it otherwise; after the
    /// application has quit, nothing more is queued. An exception from a queued action is logged.
    static void Execute(std::function<void()> action);
    static void ExecuteOnMainThread(std::function<void()> method);

    /// False on every thread until the global has had its first frame.
    static bool IsMainThread();

    void Initialize() { _IsInitialized = true; }
    bool IsInitialized() const { return _IsInitialized; }

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenUpdated() override;
    void WhenQuitting() override;
    void WhenDestroyed() override;

    bool _IsInitialized = false;
};

} // namespace Vantreel
