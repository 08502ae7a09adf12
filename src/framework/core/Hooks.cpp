/*
 * Selects the declared hooks of one kind, sorts them and calls them in turn. A hook without a
 * function is reported and left out; an exception ends the run before the data assets are told of
 * the unloading.
 */
#include "framework/core/Hooks.h"

#include "engine/scene/DataAsset.h"
#include "framework/core/Dbg.h"

namespace Vantreel {
namespace {

void NotifyDataAssetsOfUnloading() {
    for (const auto& handler : DataAsset::AllLoaded<IDataAssetUnloadingSceneHandler>()) {
        if (handler) {
            handler->OnDataAssetUnloadingScene();
        }
    }
}

} // namespace

Hook::Hook(EHook kind, DeclarationSite site, Function method, int priority)
    : _Kind(kind), _Site(site), _Method(std::move(method)), _Priority(priority) {}

std::vector<const Hook*> Hook::Invoke(EHook kind) {
    std::vector<const Hook*> hooks;
    std::ranges::copy_if(All(), std::back_inserter(hooks),
                         [&](const Hook* hook) { return hook->_Kind == kind && hook->HasMethod(); });
    // With priorities 50, -200 and 0 the order is -200, 0, 50; equal ones fall back to file, line
    // and name.
    std::ranges::sort(hooks, {}, [](const Hook* hook) { return std::tie(hook->_Priority, hook->_Site); });
    for (const Hook* hook : hooks) {
        hook->_Method();
    }
    if (kind == EHook::SceneUnloading) {
        NotifyDataAssetsOfUnloading();
    }
    return hooks;
}

bool Hook::HasMethod() const {
    if (!_Method) {
        Dbg::ErrorOnce(_ShouldReportMissing, nullptr, "Could not find static method '{0}' in class '{1}'",
                       _Site.Member(), _Site.Owner());
    }
    return _Method != nullptr;
}

} // namespace Vantreel
