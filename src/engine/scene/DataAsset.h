#pragma once

#include "engine/scene/Object.h"

namespace Engine {

/// Authored data that belongs to no scene and is shared by everything that refers to it.
/// One that was loaded is owned by its bundle; one that was made at run time lives until `Destroy`.
class DataAsset : public Object {
    REFLECTED(DataAsset, Object);

public:
    /// A new, enabled asset with default values. After-load hooks do not run, since nothing was loaded.
    static Ref<DataAsset> Create(const TypeInfo& type);

    template <class T>
    static Ref<T> Create() {
        static_assert(Reflected<T>, "The class needs a REFLECTED line");
        return static_cast<T&>(*Create(T::StaticType()));
    }

    /// For loaders: an asset whose hooks wait for `FinishLoading`.
    static Ref<DataAsset> CreateUnloaded(const TypeInfo& type);

    /// Runs the after-load hooks, then `WhenEnabled`.
    void FinishLoading();

    /// Every asset in memory of a class or interface, oldest first.
    template <class T = DataAsset>
    static std::vector<Ref<T>> AllLoaded() {
        return RefsTo<T>(AllLoaded(TypeFilter::Of<T>()));
    }

    static std::vector<Object*> AllLoaded(TypeFilter filter);

protected:
    DataAsset() = default;

    virtual void WhenEnabled() {}
    virtual void WhenDisabled() {}
    virtual void WhenDestroyed() {}

private:
    void Enable();
    void RunDisableHooks() final;
    void RunDestroyHooks() final;
    void Unlink() final;

    bool _WasEnabled = false;
};

} // namespace Engine
