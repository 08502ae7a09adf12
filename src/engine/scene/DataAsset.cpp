/*
 * Creates data assets, runs their hooks and keeps an index of those in memory. `Create` enables at
 * once, while a loader calls `CreateUnloaded`, fills the asset and then calls `FinishLoading`.
 * `_WasEnabled` makes `WhenEnabled` run once and decides whether the disable and destroy hooks run
 * at all.
 */
#include "engine/scene/DataAsset.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

#include <map>

namespace Engine {
namespace {

// Holds plain pointers, so `Unlink` must remove an asset before its memory goes. `AllLoaded`
// returns them in the map's order, by rising id.
struct LoadedAssets {
    std::map<int, DataAsset*> ByInstanceId;
};

} // namespace

REFLECT(DataAsset, type) {}

Ref<DataAsset> DataAsset::Create(const TypeInfo& type) {
    const Ref<DataAsset> asset = CreateUnloaded(type);
    asset->Enable();
    return asset;
}

Ref<DataAsset> DataAsset::CreateUnloaded(const TypeInfo& type) {
    auto& asset = static_cast<DataAsset&>(Construct(type, StaticType()));
    Immortal<LoadedAssets>().ByInstanceId.emplace(asset.InstanceId(), &asset);
    return asset;
}

void DataAsset::FinishLoading() {
    Guarded("after loading", this, [this] { GetType().RunAfterLoad(Address()); });
    Enable();
}

std::vector<Object*> DataAsset::AllLoaded(TypeFilter filter) {
    std::vector<Object*> found;
    for (const auto& [id, asset] : Immortal<LoadedAssets>().ByInstanceId) {
        if (filter.Accepts(*asset)) {
            found.push_back(asset);
        }
    }
    return found;
}

void DataAsset::Enable() {
    if (!std::exchange(_WasEnabled, true)) {
        Guarded("WhenEnabled", this, [this] { WhenEnabled(); });
    }
}

void DataAsset::RunDisableHooks() {
    // The flag is left set, because `RunDestroyHooks` reads it too.
    if (_WasEnabled) {
        Guarded("WhenDisabled", this, [this] { WhenDisabled(); });
    }
}

void DataAsset::RunDestroyHooks() {
    if (_WasEnabled) {
        Guarded("WhenDestroyed", this, [this] { WhenDestroyed(); });
    }
}

void DataAsset::Unlink() {
    Immortal<LoadedAssets>().ByInstanceId.erase(InstanceId());
}

} // namespace Engine
