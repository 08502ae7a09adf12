/*
 * Holds two diagnostic aids: one repeats logged exceptions as error lines, the other compares
 * snapshots of live objects around the shutdown. The first only queues in its log callback and
 * writes in the next update. The second keeps its last snapshot in a static member, so separate
 * calls build on each other.
 */
#include "platform/telemetry/DiagnosticsMarkers.h"

#include "framework/core/Globals.h"
#include "framework/core/Hooks.h"

namespace Vantreel {

REFLECT(DbgExceptionMarker, type) {}
GLOBAL(DbgExceptionMarker, GlobalAttribute::EOption::DontDestroyOnApplicationRestart);
HOOK(ApplicationStartMethod, DbgExceptionMarker::ApplicationStartMethod, -101);

void DbgExceptionMarker::ApplicationStartMethod() {
    Globals<DbgExceptionMarker>::Instance()->Init();
}

void DbgExceptionMarker::LogCallBack(const LogEntry& entry) {
    if (entry.Type == ELogType::Exception) {
        _MessageQueue.push_back("<Exception>: " + entry.Message + "\n" + entry.Stack + "</Exception>");
    }
}

void DbgExceptionMarker::WhenUpdated() {
    // The queue is emptied before the loop, so an exception that arrives while logging waits for
    // the next update and doesn't disturb the iteration.
    for (std::string& message : std::exchange(_MessageQueue, {})) {
        Log::Error(std::move(message));
    }
}

REFLECT(DetectObjectsCreatedOnDestroy, type) {}

void DetectObjectsCreatedOnDestroy::TrackMemoryObjects() {
    Snapshot objects;
    for (const Ref<Component>& component : FindObjectsOfType<Component>()) {
        if (component.Is<Transform>()) {
            // The search yields components only, so a scene object gets into the snapshot by way
            // of its transform.
            objects.push_back(component->GetSceneObject());
        }
        objects.push_back(component);
    }
    // The first call has nothing to compare with and only stores its snapshot.
    if (_LastMemoryObjects) {
        ShowDiff(*_LastMemoryObjects, objects);
    }
    _LastMemoryObjects = std::move(objects);
}

void DetectObjectsCreatedOnDestroy::ShowDiff(const Snapshot& oldObjs, const Snapshot& newObjs) {
    Snapshot added;
    std::ranges::copy_if(newObjs, std::back_inserter(added),
                         [&](const Ref<Object>& object) { return std::ranges::count(oldObjs, object) == 0; });
    // Groups the report by type; objects of one type keep their order from the snapshot.
    std::ranges::stable_sort(added, {}, [](const Ref<Object>& object) { return object->GetType().Name(); });

    std::string report = Format("Objects created during destruction\n{0} added since the quit\n", added.size());
    for (const Ref<Object>& object : added) {
        report += Format("{0}: {1}\n", object->GetType().FullName(), object->Name());
    }
    Log::Info(std::move(report));
}

} // namespace Vantreel
