#pragma once

#include "platform/telemetry/MainThreadLogListener.h"

namespace Vantreel {

/// Logs every exception once more in the next update, as an error line with its call stack between markers.
class DbgExceptionMarker final : public MainThreadLogListener {
    REFLECTED(DbgExceptionMarker, MainThreadLogListener);

public:
    static void ApplicationStartMethod();

private:
    void LogCallBack(const LogEntry& entry) override;
    void WhenUpdated() override;

    std::vector<std::string> _MessageQueue;
};

/// Reports at shutdown which objects were created after the application began to quit.
class DetectObjectsCreatedOnDestroy final : public SceneBehaviour {
    REFLECTED(DetectObjectsCreatedOnDestroy, SceneBehaviour);

public:
    using Snapshot = std::vector<Ref<Object>>;

    /// Takes a snapshot of the active objects, and reports what has come since the last one.
    static void TrackMemoryObjects();
    static void ShowDiff(const Snapshot& oldObjs, const Snapshot& newObjs);

private:
    void WhenQuitting() override { TrackMemoryObjects(); }
    void WhenDestroyed() override { TrackMemoryObjects(); }

    static inline std::optional<Snapshot> _LastMemoryObjects;
};

} // namespace Vantreel
