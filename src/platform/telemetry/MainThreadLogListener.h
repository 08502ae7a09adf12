#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A component that hears the lines logged on the main thread, from `Init` until it is destroyed.
class MainThreadLogListener : public SceneBehaviour {
    REFLECTED(MainThreadLogListener, SceneBehaviour);

public:
    void Init();

protected:
    /// Runs inside the logging call.
    virtual void LogCallBack(const LogEntry& entry) = 0;

private:
    void WhenDestroyed() final;

    std::optional<int> _Subscription;
};

} // namespace Vantreel
