#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"
#include "framework/core/Declaration.h"

/// Makes a component or data asset class available through `Globals`. It stands in the class's .cpp file:
///
///     GLOBAL(TimeDomain);
///     GLOBAL(CampsManager, GlobalAttribute::EOption::DestroyOnLoad);
///     GLOBAL(SurvivorConfig, "Assets/GameDesign/SurvivorConfig.asset", GlobalAttribute::EFallback::ReturnNull);
#define GLOBAL(Class, ...)                                                                                             \
    static const ::Vantreel::GlobalAttribute ENGINE_UNIQUE_NAME(globalDeclaration)(&Class::StaticType __VA_OPT__(, )   \
                                                                                       __VA_ARGS__)

namespace Vantreel {

/// Where a global's instance comes from and how long it lives. Declare one with `GLOBAL`.
class GlobalAttribute final : Declared<GlobalAttribute> {
public:
    /// What happens when the asset is missing.
    ENUM(EFallback, ThrowException, CreateDefaultWithError, CreateDefault, ReturnNull);
    /// Without an option, a component is kept across scene loads and destroyed on an application restart.
    FLAGS(EOption, None = 0, DestroyOnLoad = 1, DontDestroyOnApplicationRestart = 2);

    using TypeGetter = const TypeInfo& (*)();

    /// A data asset, or a template that holds the component. Empty for a global that is made from nothing.
    const std::string_view AssetPath;
    const EFallback Fallback;
    const EOption Options;

    GlobalAttribute(TypeGetter type, EOption options = EOption::None) : GlobalAttribute(type, "", options) {}
    GlobalAttribute(TypeGetter type, const char* assetPath, EOption options = EOption::None)
        : GlobalAttribute(type, assetPath, EFallback::ThrowException, options) {}
    GlobalAttribute(TypeGetter type, const char* assetPath, EFallback fallback, EOption options = EOption::None)
        : AssetPath(assetPath), Fallback(fallback), Options(options), _Type(type) {}

    /// The declaration of exactly that class. Throws when there is none.
    static const GlobalAttribute& Of(const TypeInfo& type);

    bool CheckOption(EOption option) const { return HasFlag(Options, option); }

private:
    friend Declared;

    TypeGetter _Type;
};

/// What `Globals` does whatever the class.
class GlobalsHelper {
public:
    GlobalsHelper() = delete;

    /// A new instance, or null. `forget` is called when the scene that a scene-bound instance belongs to is unloaded.
    static Object* CreateInstance(const TypeInfo& type, void (*forget)());

    /// Runs the action once, after the next scene unload.
    static void AdddSceneUnloadedCleanup(Callback<void()> action);

private:
    static void OnSceneUnloaded();
};

/// The one instance of `T`, made on first use and again after it was destroyed.
template <class T>
class Globals {
public:
    Globals() = delete;

    /// Empty only by `EFallback::ReturnNull`, or after the application has quit. A component must not read its own
    /// instance from its creation hooks: it is stored after those.
    static Ref<T> Instance() {
        if (!_Instance) {
            _Instance = static_cast<T*>(GlobalsHelper::CreateInstance(T::StaticType(), &Forget));
        }
        return _Instance;
    }

    static void Create() { Instance(); }
    static bool IsInstantiated() { return static_cast<bool>(_Instance); }

private:
    static void Forget() { _Instance = nullptr; }

    static inline Ref<T> _Instance;
};

/// While one exists, no global is made once the application quits.
class GlobalsContainer final : public SceneBehaviour {
    REFLECTED(GlobalsContainer, SceneBehaviour);

public:
    static inline bool DidApplicationQuit = false;

    static Ref<GlobalsContainer> Instance();

private:
    void WhenCreated() override;
    void WhenQuitting() override;
};

/// The parent of the globals that die with their scene.
class SceneGlobalsContainer final : public SceneBehaviour {
    REFLECTED(SceneGlobalsContainer, SceneBehaviour);

public:
    static Ref<SceneGlobalsContainer> Instance();

private:
    void WhenCreated() override;
};

} // namespace Vantreel
