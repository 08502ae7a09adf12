#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Hands the errors, failed assertions and exceptions that the main thread logs to listeners, lowest priority first.
class DbgListener final : public SceneBehaviour {
    REFLECTED(DbgListener, SceneBehaviour);

public:
    /// One logged failure.
    struct LogArgs {
        ELogType Type;
        std::string Message;
        std::string StackTrace;
    };

    using LogDelegate = Callback<void(const LogArgs&)>;

    /// Made on first use. Once the application has quit this logs an error and is empty.
    static Ref<DbgListener> Instance();
    static bool HasInstance() { return _Instance && !_ApplicationExited; }

    static void Add(LogDelegate listener, int priority);
    /// Removes every entry of that listener.
    static void Remove(const LogDelegate& listener);

private:
    struct Listener {
        int Priority;
        LogDelegate Callback;
    };

    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenQuitting() override;
    void OnLogMessage(const LogEntry& entry);

    static inline Ref<DbgListener> _Instance;
    static inline bool _ApplicationExited = false;

    /// In the order of calling.
    std::vector<Listener> _Listeners;
    int _Subscription = 0;
};

} // namespace Vantreel
