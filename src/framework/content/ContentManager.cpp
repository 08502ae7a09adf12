/*
 * Turns static calls into work on the single ContentManagerInternal, which holds the file table,
 * the loaders and the stored requests. Loads and table queries go through Manager(), which creates
 * that object when there is none, while the unload calls and the restart handler check first that
 * it exists. A scene reference is turned into a scene name and then takes the same way as a name
 * given directly.
 */
#include "framework/content/ContentManager.h"

#include "engine/scene/Instantiate.h"
#include "framework/content/ContentManagerInternal.h"
#include "framework/core/Hooks.h"
#include "framework/core/SafeCoroutine.h"

namespace Vantreel {
namespace {

ContentManagerInternal& Manager() {
    return ContentManagerInternal::Instance();
}

// The table belongs to the manager and is destroyed with it, so this reference must not be kept
// beyond the call that needs it.
AssetFileTable& Table() {
    return Manager().FileTable();
}

} // namespace

HOOK(ApplicationRestart, ContentManager::OnApplicationRestart);

Ref<Object> ContentManager::Load(std::string_view assetPath, const TypeInfo& type) {
    return assetPath.empty() ? nullptr : Manager().Load(assetPath, type);
}

Ref<Object> ContentManager::Load(const WeakAssetReference& reference, const TypeInfo& type, std::string_view suffix) {
    const Shared<AssetFileTable::Entry> entry = reference.IsNullOrEmpty() ? nullptr : ToEntry(reference);
    if (!entry) {
        return nullptr;
    }
    // The suffixed path is looked up in the table afresh by the path overload, so a known
    // reference can still end in a warning and an empty result.
    return Load(suffix.empty() ? entry->AssetPath : entry->PathWithSuffix(suffix), type);
}

Shared<AsyncAssetLoadRequest> ContentManager::LoadAsync(std::string_view assetPath, const TypeInfo& type) {
    return Manager().LoadAsync(assetPath, type);
}

Shared<AsyncAssetLoadRequest> ContentManager::LoadAsync(const WeakAssetReference& reference, const TypeInfo& type) {
    return Manager().LoadAsync(reference, type);
}

Ref<Object> ContentManager::Copy(Ref<Object> master) {
    // The Instantiate templates pass the result of Load straight in, so a failed load arrives here
    // as null and must come out as null without reaching the engine.
    return master ? Engine::Instantiate(master) : nullptr;
}

void ContentManager::Destroy(Ref<Object> object) {
    Engine::Destroy(object);
}

void ContentManager::Unload(std::string_view assetPath) {
    // The instance check has to come before Table(), which would otherwise create a manager only
    // to release something it never loaded.
    if (!assetPath.empty() && ContentManagerInternal::HasInstance()) {
        Manager().Unload(Table().ToEntry(assetPath));
    }
}

void ContentManager::Unload(const WeakAssetReference& reference) {
    if (!reference.IsNullOrEmpty() && ContentManagerInternal::HasInstance()) {
        Manager().Unload(Table().ToEntry(reference));
    }
}

void ContentManager::Unload(const Shared<AsyncAssetLoadRequest>& request) {
    if (request) {
        // The release goes by path and leaves no mark on the request, so passing the same request
        // twice asks for two releases.
        Unload(request->AssetPath());
    }
}

bool ContentManager::Exists(std::string_view assetPath) {
    return Table().Exists(assetPath);
}

bool ContentManager::Exists(std::string_view assetPath, std::string_view suffix) {
    return Table().Exists(assetPath, suffix);
}

bool ContentManager::Exists(const WeakAssetReference& reference, std::string_view suffix) {
    const Shared<AssetFileTable::Entry> entry = ToEntry(reference);
    // Without a suffix a known reference is enough. With one, the path beside it must be in the
    // table too.
    return entry && (suffix.empty() || Exists(entry->PathWithSuffix(suffix)));
}

std::string ContentManager::ToPath(std::string_view guid) {
    return Table().ToPath(guid);
}

std::string ContentManager::ToPath(const WeakAssetReference& reference) {
    return Table().ToPath(reference);
}

std::string ContentManager::ToGuid(std::string_view assetPath) {
    return Table().ToGuid(assetPath);
}

std::string ContentManager::ToGuid(const WeakAssetReference& reference) {
    // Read from the reference without asking the table, so a GUID that the table does not know
    // comes back as well.
    return reference.AssetGUID;
}

Shared<AssetFileTable::Entry> ContentManager::ToEntry(const WeakAssetReference& reference) {
    return Table().ToEntry(reference);
}

std::string ContentManager::GetAssetNameWithoutExtension(const WeakAssetReference& reference) {
    const Shared<AssetFileTable::Entry> entry = ToEntry(reference);
    return entry ? entry->AssetNameWithoutExtension : std::string();
}

AssetFileTable::EntryList ContentManager::FindAssets(std::string_view directory,
                                                     std::string_view fileNameWithoutExtension,
                                                     std::string_view fileExtension, ESearchOption searchOption) {
    return Table().FindAssets(directory, fileNameWithoutExtension, fileExtension, searchOption);
}

void ContentManager::LoadScene(std::string_view sceneName) {
    Manager().LoadScene(sceneName, ELoadMode::Single);
}

void ContentManager::LoadScene(const WeakAssetReference& scene) {
    LoadScene(Manager().WeakToSceneName(scene));
}

void ContentManager::LoadSceneAdditive(std::string_view sceneName) {
    Manager().LoadScene(sceneName, ELoadMode::Additive);
}

void ContentManager::LoadSceneAdditive(const WeakAssetReference& scene) {
    LoadSceneAdditive(Manager().WeakToSceneName(scene));
}

Shared<AsyncAssetLoadRequest> ContentManager::LoadSceneAsync(std::string_view sceneName) {
    return Manager().LoadSceneAsync(sceneName, ELoadMode::Single);
}

Shared<AsyncAssetLoadRequest> ContentManager::LoadSceneAsync(const WeakAssetReference& scene) {
    return LoadSceneAsync(Manager().WeakToSceneName(scene));
}

Shared<AsyncAssetLoadRequest> ContentManager::LoadSceneAdditiveAsync(std::string_view sceneName) {
    return Manager().LoadSceneAsync(sceneName, ELoadMode::Additive);
}

Shared<AsyncAssetLoadRequest> ContentManager::LoadSceneAdditiveAsync(const WeakAssetReference& scene) {
    return LoadSceneAdditiveAsync(Manager().WeakToSceneName(scene));
}

void ContentManager::UnloadAll(const std::vector<std::string>& bundlesToKeep) {
    if (ContentManagerInternal::HasInstance()) {
        Manager().UnloadAll(bundlesToKeep);
    }
}

Routine ContentManager::CleanUpUnusedAssets(std::vector<std::string> bundlesToKeep) {
    // The clean-up runs as a routine of the manager, and this one only waits for it. The manager's
    // object is kept across scenes, so the half that claims assets again still runs when the
    // caller's scene is gone. The list is taken by value because a routine can outlive the
    // arguments of the call that made it.
    co_yield SafeCoroutine::Start(Manager(), Manager().CleanUpUnusedAssets(std::move(bundlesToKeep)));
}

void ContentManager::SubstitudeBundle(const std::filesystem::path& bundlePath) {
    Manager().SubstitudeBundle(bundlePath);
}

bool ContentManager::IsBusy() {
    // Finished requests leave the busy list in the manager's update or in UnloadAll, so this can
    // still be true shortly after the last load is done.
    return Manager().IsBusy();
}

void ContentManager::SetDebugEnabled(bool enabled) {
    _DebugEnabled = enabled;
    // The request class keeps a flag of its own, so the two are set together to stay equal.
    AsyncAssetLoadRequest::IncludeStackTrace = enabled;
}

void ContentManager::OnApplicationRestart() {
    if (ContentManagerInternal::HasInstance()) {
        // The loaders are components of the same object and go with it. Once it is gone, the next
        // call that needs a manager makes a new one with a freshly read table.
        Destroy(Manager().GetSceneObject());
    }
}

} // namespace Vantreel
