/*
 * Makes the single instance behind `Globals<T>` according to the class's `GlobalAttribute`.
 * `CreateInstance` finds the declaration, loads the asset or applies the fallback, and returns a
 * data asset directly; a component is built from its template or on a new object. It then goes
 * either under the scene container, with a callback that clears the stored reference on unload, or
 * to the root, kept across scenes. Once `DidApplicationQuit` is set, nothing more is created.
 */
#include "framework/core/Globals.h"

#include "engine/scene/DataAsset.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/DontDestroyOnLoad.h"
#include "framework/core/Hooks.h"

namespace Vantreel {
namespace {

using EFallback = GlobalAttribute::EFallback;
using EOption = GlobalAttribute::EOption;

Delegate<void()> SceneUnloadedCleanups;

bool IsComponent(const TypeInfo& type) {
    return type.IsA(Component::StaticType());
}

/// The data asset, or the component of the template; null when it is missing.
Object* LoadAsset(const TypeInfo& type, std::string_view path) {
    if (!ContentManager::Exists(path)) {
        return nullptr;
    }
    if (!IsComponent(type)) {
        return ContentManager::Load(path, type).Get();
    }
    // A template without the wanted component counts as missing too, so the fallback applies to it
    // as well.
    const Ref<SceneObject> prototype = ContentManager::Load<SceneObject>(path);
    return prototype ? FindComponent(*prototype, type, ESearch::Self, EInactive::Include) : nullptr;
}

/// Whether a default instance takes the place of the missing asset.
bool ApplyFallback(const TypeInfo& type, const GlobalAttribute& declaration) {
    const std::string problem = Format("Globals: Global asset not found for type {0} at expected path \"{1}\".",
                                       type.Name(), declaration.AssetPath);
    if (declaration.Fallback == EFallback::ThrowException) {
        throw Error(problem);
    }
    if (declaration.Fallback == EFallback::CreateDefaultWithError) {
        Dbg::Error("%{0}% Creating default instead.", problem);
    }
    // Both default modes give true and let `CreateInstance` go on without an asset; `ReturnNull`
    // gives false, which ends it with null.
    return declaration.Fallback != EFallback::ReturnNull;
}

Component& MakeComponent(const TypeInfo& type, Object* prototype) {
    const std::string name(prototype ? prototype->Name() : type.Name());
    Component& component = prototype ? static_cast<Component&>(InstantiateObject(*prototype))
                                     : *SceneObject::Create(name)->AddComponent(type);
    // The name was read from the template, so a template "Clock" gives "zzz_Clock" whatever the
    // copy was called.
    component.SetName("zzz_" + name);
    return component;
}

void BindToScene(Component& component) {
    // The container is itself a scene-bound global. Asking for its instance here would create
    // another one, since `Instance` stores the first after `CreateInstance` returns, and so on
    // without end.
    if (!ObjectCast<SceneGlobalsContainer>(&component)) {
        component.GetTransform().SetParent(SceneGlobalsContainer::Instance()->GetTransform(), EKeep::Local);
    }
}

void KeepBeyondScene(SceneObject& object, const GlobalAttribute& declaration) {
    object.GetTransform().SetParent(nullptr, EKeep::Local);
    KeepAcrossScenes(object);
    object.SetHideFlags(object.HideFlags() | EHideFlags::DontSave | EHideFlags::DontUnloadUnused);
    if (!declaration.CheckOption(EOption::DontDestroyOnApplicationRestart)) {
        Utils::DestroyOnApplicationRestart(object);
    }
}

} // namespace

const GlobalAttribute& GlobalAttribute::Of(const TypeInfo& type) {
    for (const GlobalAttribute* declaration : All()) {
        // The match is by identity, so a class derived from a declared global needs its own
        // `GLOBAL`.
        if (&declaration->_Type() == &type) {
            return *declaration;
        }
    }
    throw InvalidOperationError(Format("Globals: Cannot use type {0} as a global because it does not have a {1}.",
                                       type.Name(), "GlobalAttribute"));
}

HOOK(SceneUnloaded, GlobalsHelper::OnSceneUnloaded);

Object* GlobalsHelper::CreateInstance(const TypeInfo& type, void (*forget)()) {
    if (GlobalsContainer::DidApplicationQuit) {
        return nullptr;
    }
    const GlobalAttribute& declaration = GlobalAttribute::Of(type);
    const bool hasAsset = !declaration.AssetPath.empty();
    Object* const asset = hasAsset ? LoadAsset(type, declaration.AssetPath) : nullptr;
    // An empty path is no failure: it skips the fallback and leads to a new instance made from
    // nothing.
    if (hasAsset && !asset && !ApplyFallback(type, declaration)) {
        return nullptr;
    }
    // A loaded data asset is handed out as it was loaded, without `InstantiateObject`, and the
    // options play no part for it.
    if (!IsComponent(type)) {
        return asset ? asset : DataAsset::Create(type).Get();
    }

    Component& component = MakeComponent(type, asset);
    if (declaration.CheckOption(EOption::DestroyOnLoad)) {
        AdddSceneUnloadedCleanup(forget);
        BindToScene(component);
    } else {
        KeepBeyondScene(component.GetSceneObject(), declaration);
    }
    return &component;
}

void GlobalsHelper::AdddSceneUnloadedCleanup(Callback<void()> action) {
    SceneUnloadedCleanups += std::move(action);
}

void GlobalsHelper::OnSceneUnloaded() {
    SceneUnloadedCleanups();
    // Clearing makes an action run once; a global made again in the next scene adds its `Forget`
    // anew.
    SceneUnloadedCleanups.Clear();
}

REFLECT(GlobalsContainer, type) {}
GLOBAL(GlobalsContainer);

Ref<GlobalsContainer> GlobalsContainer::Instance() {
    return Globals<GlobalsContainer>::Instance();
}

void GlobalsContainer::WhenCreated() {
    SetName("zzz_Globals");
}

void GlobalsContainer::WhenQuitting() {
    // Set before the destruction, so that a global first requested by code running during it comes
    // back null instead of being created.
    DidApplicationQuit = true;
    Destroy(GetSceneObject());
}

REFLECT(SceneGlobalsContainer, type) {}
GLOBAL(SceneGlobalsContainer, EOption::DestroyOnLoad);

Ref<SceneGlobalsContainer> SceneGlobalsContainer::Instance() {
    return Globals<SceneGlobalsContainer>::Instance();
}

void SceneGlobalsContainer::WhenCreated() {
    SetName("zzz_SceneGlobals");
}

} // namespace Vantreel
