#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Has the channels deliver their delayed payloads once a frame, in the order in which they registered.
class DelayedSignalDispatcher final : public SceneBehaviour {
    REFLECTED(DelayedSignalDispatcher, SceneBehaviour);

public:
    static void RegisterDelayedDispatch(Callback<void()> dispatchDelayedEvents);
    static void UnregisterDelayedDispatch(const Callback<void()>& dispatchDelayedEvents);

private:
    static void ApplicationStartMethod();

    void WhenUpdated() override;
};

} // namespace Vantreel
