#pragma once

#include "engine/content/AsyncOperation.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// The handle of one load of an asset or a scene, held as `Shared`. Poll `IsCompleted`, or yield it in a routine.
class AsyncAssetLoadRequest final : public Waitable {
public:
    /// Follows `ContentManager::DebugEnabled`; requests record nothing either way.
    static inline bool IncludeStackTrace = false;

    /// With neither an asset nor an operation, a request never completes.
    AsyncAssetLoadRequest() = default;
    AsyncAssetLoadRequest(std::string path, Ref<Object> asset);
    AsyncAssetLoadRequest(std::string path, Shared<AsyncOperation> operation);

    /// While set, `Soften` does nothing.
    bool SkipSoften = false;

    /// Of a scene load, the scene's name.
    const std::string& AssetPath() const { return _Path; }
    bool IsCompleted();
    float Progress();

    /// Finishes an asset load at once if need be. Empty for a scene and for a failed load.
    Ref<Object> Asset();

    template <class T>
    Ref<T> Asset() {
        return Asset(T::StaticType()).template As<T>();
    }

    /// It has an asset that still exists, softened or not.
    bool IsValid() const { return _HardReference || _WeakReference; }

    /// Gives up the claim on the asset, but remembers it for `Harden`.
    void Soften();
    /// Claims the asset again; false when there is none.
    bool Harden();

    bool KeepWaiting() override { return !IsCompleted(); }

private:
    Ref<Object> Asset(const TypeInfo& type);

    std::string _Path;
    Shared<AsyncOperation> _Operation;
    Ref<Object> _HardReference;
    Ref<Object> _WeakReference;
};

/// Passes an asset that is already at hand off as a load, which is complete from the start.
class EditorFakeAsyncLoadRequest final : public AsyncOperation {
public:
    explicit EditorFakeAsyncLoadRequest(Ref<Object> asset) : _Asset(asset) {}

    bool IsDone() const override { return true; }
    Ref<Object> Asset() override { return _Asset; }

private:
    Ref<Object> _Asset;
};

} // namespace Vantreel
