/*
 * Answers for one load from either of two sources: an asset claimed directly, or an operation
 * whose asset is fetched on demand. Asset, Progress and IsCompleted call Harden first, so even
 * polling a softened request claims its asset again.
 */
#include "framework/content/AsyncAssetLoadRequest.h"

#include "engine/content/AssetBundle.h"

namespace Vantreel {

AsyncAssetLoadRequest::AsyncAssetLoadRequest(std::string path, Ref<Object> asset)
    : _Path(std::move(path)), _HardReference(asset) {}

AsyncAssetLoadRequest::AsyncAssetLoadRequest(std::string path, Shared<AsyncOperation> operation)
    : SkipSoften(true), _Path(std::move(path)), _Operation(std::move(operation)) {}

bool AsyncAssetLoadRequest::IsCompleted() {
    return Harden() || (_Operation && _Operation->IsDone());
}

float AsyncAssetLoadRequest::Progress() {
    if (Harden()) {
        return 1.0f;
    }
    return _Operation ? _Operation->Progress() : 0.0f;
}

Ref<Object> AsyncAssetLoadRequest::Asset() {
    // Until the asset is taken from the operation here, IsValid stays false, even when the
    // operation is done.
    if (!Harden() && _Operation) {
        _HardReference = _Operation->Asset();
    }
    return _HardReference;
}

Ref<Object> AsyncAssetLoadRequest::Asset(const TypeInfo& type) {
    return AssetAs(Asset(), type);
}

void AsyncAssetLoadRequest::Soften() {
    if (!SkipSoften && _HardReference) {
        _WeakReference = std::exchange(_HardReference, nullptr);
    }
}

bool AsyncAssetLoadRequest::Harden() {
    // Without a living weak reference, a hard one is left as it is.
    if (const Ref<Object> asset = std::exchange(_WeakReference, nullptr)) {
        _HardReference = asset;
    }
    return static_cast<bool>(_HardReference);
}

} // namespace Vantreel
