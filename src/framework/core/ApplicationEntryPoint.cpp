/*
 * Gates the start of the game: creation and each later resume try to run the start hooks, and a
 * successful try destroys the entry object. On Android a try ends early while the expansion file
 * or the write permission is lacking. The static readers turn launch intent data into command line
 * parameters.
 */
#include "framework/core/ApplicationEntryPoint.h"

#include "engine/device/Device.h"
#include "engine/device/PhoneServices.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/CommandLine.h"
#include "framework/core/Hooks.h"

namespace Vantreel {
namespace {

/// Opens the download screen when the file, or the right to write it, is lacking.
bool EnsureExpansionFile() {
    ExpansionFileService& expansionFiles = ExpansionFileService::Instance();
    // Without a folder no download is started, and the try just fails.
    if (!expansionFiles.Folder) {
        return false;
    }
    const bool mayWrite = LaunchContext::Instance().HasPermission("android.permission.WRITE_EXTERNAL_STORAGE");
    if (!expansionFiles.MainFile || !mayWrite) {
        expansionFiles.Fetch();
        return false;
    }
    return true;
}

} // namespace

REFLECT(ApplicationEntryPoint, type) {}

std::vector<const Hook*> ApplicationEntryPoint::Execute() {
    return ApplicationStartMethodAttribute::Invoke();
}

void ApplicationEntryPoint::ReadIntentExtras() {
    for (const auto& [key, value] : LaunchContext::Instance().IntentExtras) {
        // "5" is stored as the number 5 and "fast" as text, while an empty value is skipped.
        if (const auto number = Strings::TryParseInt(value)) {
            CommandLine::SetParam(key, *number);
        } else if (!value.empty()) {
            CommandLine::SetParam(key, value);
        }
    }
}

void ApplicationEntryPoint::ReadTestLoopScenario() {
    const LaunchContext& launch = LaunchContext::Instance();
    const auto extra = launch.IntentExtras.find("scenario");
    if (launch.IntentAction != "com.google.intent.action.TEST_LOOP" || extra == launch.IntentExtras.end()) {
        return;
    }
    // Text that is not a number counts as 0 and is ignored, like negatives; "3" reads the command
    // line "_3".
    if (const int scenario = Strings::TryParseInt(extra->second).value_or(0); scenario > 0) {
        CommandLine::Read(Format("_{0}", scenario));
    }
}

void ApplicationEntryPoint::WhenCreated() {
    StartIfReady();
}

void ApplicationEntryPoint::WhenPaused(bool paused) {
    // A resume can still arrive after the object was marked for destruction, and must not run the
    // hooks twice.
    if (!paused && !GetSceneObject().IsDoomed()) {
        StartIfReady();
    }
}

void ApplicationEntryPoint::StartIfReady() {
    if (Device::IsAndroid() && !EnsureExpansionFile()) {
        return;
    }
    Execute();
    Destroy(GetSceneObject());
}

} // namespace Vantreel
