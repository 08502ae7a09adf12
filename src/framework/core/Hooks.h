#pragma once

#include "framework/Vantreel.h"
#include "framework/core/Declaration.h"

/// Declares a static function, private or not, as a lifecycle hook. It stands in the function's .cpp file:
///
///     HOOK(SceneUnloading, Actor::OnSceneUnloading);
///     HOOK(ApplicationStartMethod, CommandLine::OnApplicationStart, -200);
#define HOOK(kind, function, ...)                                                                                      \
    VANT_DECLARE_FOR(function, ::Vantreel::Hook, ::Vantreel::EHook::kind, #function, Address __VA_OPT__(, ) __VA_ARGS__)

namespace Vantreel {

/// The moments of the application's life at which hooks run.
enum class EHook {
    /// Once, when the entry point starts the application; not again after a restart.
    ApplicationStartMethod,
    ApplicationRestart,
    /// On a level change and a restart, before the old scene's assets are released.
    SceneUnloading,
    /// On a level change and a restart, after they were released.
    SceneUnloaded,
    /// After a level and its additional scenes were loaded.
    SceneLoaded,
    GameStartMethod,
};

/// A function that runs at one moment of the application's life. Declare one with `HOOK`.
class Hook final : Declared<Hook> {
public:
    using Function = std::function<void()>;

    static constexpr int DefaultPriority = 50;

    Hook(EHook kind, DeclarationSite site, Function method, int priority = DefaultPriority);

    /// Calls the hooks of one kind by ascending priority, and within a priority by file name and line. Returns them in
    /// that order. A hook that throws ends the run, and the caller gets the exception.
    static std::vector<const Hook*> Invoke(EHook kind);

    const DeclarationSite& Site() const { return _Site; }
    int Priority() const { return _Priority; }

private:
    friend Declared;

    bool HasMethod() const;

    EHook _Kind;
    DeclarationSite _Site;
    Function _Method;
    int _Priority;
    mutable bool _ShouldReportMissing = true;
};

/// Runs the hooks of one kind; see `Hook::Invoke`.
template <EHook Kind>
struct AbstractCallMethodAttribute {
    static std::vector<const Hook*> Invoke() { return Hook::Invoke(Kind); }
};

using ApplicationStartMethodAttribute = AbstractCallMethodAttribute<EHook::ApplicationStartMethod>;
using ApplicationRestartAttribute = AbstractCallMethodAttribute<EHook::ApplicationRestart>;
using SceneUnloadingAttribute = AbstractCallMethodAttribute<EHook::SceneUnloading>;
using SceneUnloadedAttribute = AbstractCallMethodAttribute<EHook::SceneUnloaded>;
using SceneLoadedAttribute = AbstractCallMethodAttribute<EHook::SceneLoaded>;
using GameStartMethodAttribute = AbstractCallMethodAttribute<EHook::GameStartMethod>;

/// A loaded data asset with this interface is called after the `SceneUnloading` hooks. Components are not.
class IDataAssetUnloadingSceneHandler {
public:
    virtual void OnDataAssetUnloadingScene() = 0;

protected:
    ~IDataAssetUnloadingSceneHandler() = default;
};

} // namespace Vantreel
