/*
 * Sets up and clears the framework's global state around a test, and replays level changes and
 * restarts as fixed sequences of hooks and resets. Both sequences begin by leaving the current
 * level for an empty scene. After that, a level change opens a new scene, while a restart runs its
 * own hooks and resets and stays in the empty one.
 */
#include "support/FrameworkTest.h"

#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/content/ContentManager.h"
#include "framework/core/ApplicationEntryPoint.h"
#include "framework/core/CommandLine.h"
#include "framework/core/Globals.h"
#include "framework/core/Hooks.h"
#include "framework/core/ResetStatics.h"
#include "framework/core/SeededRandom.h"
#include "framework/signals/DelayedSignalDispatcher.h"
#include "framework/signals/Signal.h"
#include "game/session/GameMain.h"
#include "tutorial/TutorialUseCompanion.h"

namespace Vantreel {

FrameworkTest::FrameworkTest() {
    // Options are only ever prepended, so those of an earlier test have to go first.
    CommandLine::Reset();
    SetCommandLine(Format("-SetSeed {0}", DefaultSeed));
    Globals<DelayedSignalDispatcher>::Create();
}

FrameworkTest::~FrameworkTest() {
    // The base destructor shuts down as well, but runs after this body; without this call the
    // resets below would come before the shutdown.
    Application::Shutdown();
    ApplicationRestartAttribute::Invoke();
    // The restart's frames would deliver what is still pending to no one; this drops it.
    Signal<>::LevelWillUnload();
    ResetStaticsAttribute::ResetOnSceneUnloaded();
    ResetStaticsAttribute::ResetOnApplicationRestart();
    GlobalsContainer::DidApplicationQuit = false;
    // What lasts through restarts, as at the start of a process.
    TutorialUseCompanion::HasUsedCompanion = false;
    GameMain::Parameters = MakeShared<GameMainParameters>();
}

void FrameworkTest::SetCommandLine(std::string_view options) {
    CommandLine::Prepend(CommandLine::Tokenize(options));
    // Comes after the new options are in place, since the seed is one of them.
    InitializeRandomizerAttribute::ApplicationStartMethod();
}

void FrameworkTest::RunStartHooks() {
    SceneObject::Create("Entry")->AddComponent<ApplicationEntryPoint>();
    Step();
}

void FrameworkTest::ChangeLevel(std::string sceneName, const std::vector<std::string>& bundlesToKeep) {
    LeaveLevel(bundlesToKeep);
    // The old level's hooks have run by now, and the new scene opens on statics already reset.
    ResetStaticsAttribute::ResetOnSceneUnloaded();
    Scene::Open(std::move(sceneName), ELoadMode::Single);
    SceneLoadedAttribute::Invoke();
}

void FrameworkTest::RestartApplication() {
    LeaveLevel({});
    ApplicationRestartAttribute::Invoke();
    ResetStaticsAttribute::ResetOnApplicationRestart();
    Step();
}

void FrameworkTest::LeaveLevel(const std::vector<std::string>& bundlesToKeep) {
    // Fired first, because the next call drops the signals that are still pending.
    Signal<>::Fire(LevelWillUnloadSignal{});
    Signal<>::LevelWillUnload();
    Scene::Open("Empty", ELoadMode::Single);
    Step();
    SceneUnloadingAttribute::Invoke();
    ContentManager::UnloadAll(bundlesToKeep);
    SceneUnloadedAttribute::Invoke();
}

} // namespace Vantreel
