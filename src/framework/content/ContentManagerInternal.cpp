/*
 * Resolves paths, GUIDs and scene names to table entries, lets the loader of an entry do the work,
 * and stores the latest request per key so that later loads can reuse it. Loads add a reference to
 * the entry, and Unload takes one off and closes the bundle once nothing in it is referenced. The
 * file table and the first loader are set up in WhenCreated, and the other methods rely on both.
 * Asynchronous requests also wait in a busy list until the update finds them complete.
 */
#include "framework/content/ContentManagerInternal.h"

#include "engine/content/AssetPath.h"
#include "engine/content/Resources.h"
#include "engine/text/Strings.h"
#include "framework/content/AssetBundleLoader.h"
#include "framework/core/Dbg.h"

namespace Vantreel {
namespace {

constexpr std::string_view SceneNotInTable =
    "ContentManager: Could not load scene '{0}', the name could not be found in the AssetFileTable.";

Ref<ContentManagerInternal> instance;

bool IsKept(const AssetFileTable::Entry& entry, std::span<const std::string> bundlesToKeep) {
    // Case does not matter: "Props" in the list keeps the bundle "props". An empty list keeps
    // nothing.
    return std::ranges::any_of(
        bundlesToKeep, [&](const std::string& name) { return Strings::EqualsIgnoreCase(name, entry.BundleName); });
}

} // namespace

REFLECT(ContentManagerInternal, type) {}

ContentManagerInternal& ContentManagerInternal::Instance() {
    if (!instance) {
        // Reached on first use and again after the manager was destroyed, as the cached reference
        // is then empty. One that already exists in the scene is taken over before a second is
        // made.
        instance = FindObjectOfType<ContentManagerInternal>();
    }
    if (!instance) {
        const Ref<SceneObject> object = SceneObject::Create("zzz_ContentManager");
        KeepAcrossScenes(*object);
        instance = object->AddComponent<ContentManagerInternal>();
    }
    return *instance;
}

bool ContentManagerInternal::HasInstance() {
    // Looks at the cached reference alone, so a manager that Instance() has not yet picked up
    // counts as absent.
    return static_cast<bool>(instance);
}

void ContentManagerInternal::WhenCreated() {
    const Ref<AssetBundleLoader> loader = GetSceneObject().AddComponent<AssetBundleLoader>();
    // The table must be read before AddLoader, which hands it on to the loader.
    _FileTable = loader->LoadFileTable(Strings::ToLower(AssetFileTable::FileName));
    AddLoader(loader);
    for (const Shared<Entry>& entry : _FileTable->Table) {
        // Loads call through this pointer without a check, so no entry may be left without a
        // loader.
        entry->Loader = loader;
    }
}

void ContentManagerInternal::WhenUpdated() {
    // Taking its asset is what makes a finished request valid for later loads.
    std::erase_if(_Busy, [](const Request& request) {
        const bool isCompleted = request->IsCompleted();
        if (isCompleted) {
            request->Asset();
        }
        return isCompleted;
    });
}

void ContentManagerInternal::WhenDestroyed() {
    Destroy(std::exchange(_FileTable, nullptr));
}

ContentManagerInternal::Request ContentManagerInternal::TryGetLoadRequest(const std::string& key) const {
    const auto found = _Loaded.find(key);
    // A request whose asset is gone, failed to load or has not yet been taken from its operation
    // counts as none. The caller then goes to the loader again and replaces the stored request.
    return found != _Loaded.end() && found->second->IsValid() ? found->second : nullptr;
}

std::string ContentManagerInternal::WeakToSceneName(const WeakAssetReference& reference) const {
    return std::string(AssetPath::NameWithoutExtension(_FileTable->ToPath(reference)));
}

Ref<Object> ContentManagerInternal::Load(std::string_view assetPath, const TypeInfo& type) {
    if (assetPath.empty()) {
        return nullptr;
    }
    const Shared<Entry> entry = _FileTable->ToEntry(assetPath);
    if (!entry) {
        WarnNotInTable(assetPath, type);
        return nullptr;
    }

    if (const Request request = TryGetLoadRequest(entry->AssetPath)) {
        // A reused request counts like a new load: two loads of one path make 2, and the first
        // Unload leaves 1, which keeps the bundle open.
        entry->AddReferenceCount();
        const Ref<Object> converted = AssetAs(request->Asset(), type);
        return converted ? converted : request->Asset();
    }

    const Ref<Object> asset = entry->Loader->Load(entry, type);
    _Loaded[entry->AssetPath] = MakeShared<AsyncAssetLoadRequest>(entry->AssetPath, asset);
    if (!asset) {
        Dbg::ReleaseWarning(this, "ContentManager: Could not load '{0}' (Type={1}).", entry->AssetPath, type.Name());
    }
    // A failed load is counted too, so a caller that releases each of its loads stays in balance.
    entry->AddReferenceCount();
    return asset;
}

ContentManagerInternal::Request ContentManagerInternal::LoadAsync(std::string_view assetPath, const TypeInfo& type) {
    if (assetPath.empty()) {
        return _NullPathRequest;
    }
    const Shared<Entry> entry = _FileTable->ToEntry(assetPath);
    if (!entry) {
        WarnNotInTable(assetPath, type);
        return nullptr;
    }

    if (Request request = TryGetLoadRequest(entry->AssetPath)) {
        entry->AddReferenceCount();
        return request;
    }
    return Track(entry->AssetPath, entry->Loader->LoadAsync(entry, type), *entry);
}

ContentManagerInternal::Request ContentManagerInternal::LoadAsync(const WeakAssetReference& reference,
                                                                  const TypeInfo& type) {
    if (reference.IsNullOrEmpty()) {
        return _NullPathRequest;
    }
    if (!_FileTable->Exists(reference)) {
        // The warning names the reference, since an unknown GUID has no path to show.
        WarnNotInTable(reference.ToString(), type);
        return nullptr;
    }
    return LoadAsync(_FileTable->ToPath(reference), type);
}

void ContentManagerInternal::Unload(const Shared<Entry>& entry) {
    if (!entry) {
        return;
    }
    entry->RemoveReferenceCount();
    // The loader is asked only when the bundle has no reference left. If it declines, the stored
    // requests stay usable for later loads.
    if (!entry->Bundle || entry->Bundle->IsReferenced() || !entry->Loader->Unload(*entry)) {
        return;
    }
    // Closing a bundle destroys all its assets, so the requests of its other entries go as well:
    // releasing the last reference to a crate also drops the stored barrel of the same bundle. A
    // key that is no asset's path, such as a scene name, is left alone.
    std::erase_if(_Loaded, [&](const auto& stored) {
        const Shared<Entry> other = EntryOfKey(stored.first);
        return other && other->BundleName == entry->BundleName;
    });
}

void ContentManagerInternal::LoadScene(std::string_view sceneName, ELoadMode mode) {
    const Shared<Entry> entry = _FileTable->ToSceneEntry(sceneName);
    if (!entry) {
        Dbg::Error(this, SceneNotInTable, sceneName);
        return;
    }
    // Counted before the loader starts, so the bundle is already referenced while the scene loads.
    entry->AddReferenceCount();
    entry->Loader->LoadScene(entry, mode);
}

ContentManagerInternal::Request ContentManagerInternal::LoadSceneAsync(std::string_view sceneName, ELoadMode mode) {
    if (const Shared<Entry> entry = _FileTable->ToSceneEntry(sceneName)) {
        return Track(std::string(sceneName), entry->Loader->LoadSceneAsync(entry, mode), *entry);
    }
    if (mode == ELoadMode::Single) {
        Dbg::ReleaseWarning(this, SceneNotInTable, sceneName);
    } else {
        Dbg::Error(this, SceneNotInTable, sceneName);
    }
    return nullptr;
}

void ContentManagerInternal::UnloadAll(const std::vector<std::string>& bundlesToKeep) {
    // Reading its asset finishes a load, and so does not leave it to run against a closed bundle.
    for (const Request& request : std::exchange(_Busy, {})) {
        request->Asset();
    }
    // Unlike in Unload, a key that is no asset's path is dropped here, whichever bundles are kept.
    std::erase_if(_Loaded, [&](const auto& stored) {
        const Shared<Entry> entry = EntryOfKey(stored.first);
        return !entry || !IsKept(*entry, bundlesToKeep);
    });

    _FileTable->ResetReferenceCounting(bundlesToKeep);
    for (const Ref<AbstractAssetLoader>& loader : _Loaders) {
        loader->UnloadAll(bundlesToKeep);
    }
}

// Gives up the manager's claims, lets the engine unload what nothing else uses, then claims the
// survivors again. If a barrel is still used in the scene and a crate is not, the barrel's request
// hardens and stays, while the crate's is erased and its next load goes to the loader. Reference
// counts are not touched.
Routine ContentManagerInternal::CleanUpUnusedAssets(std::vector<std::string> bundlesToKeep) {
    // Loads made during the wait can change _Loaded, so the requests to harden are held in a map
    // of their own.
    std::map<std::string, Request> released;
    for (const auto& [key, request] : _Loaded) {
        if (const Shared<Entry> entry = EntryOfKey(key); entry && !IsKept(*entry, bundlesToKeep)) {
            request->Soften();
            released.emplace(key, request);
        }
    }

    co_yield Resources::UnloadUnusedAssets();

    for (const auto& [key, request] : released) {
        // A request made from an operation starts with this flag set and so sits out its first
        // clean-up. Clearing it lets the next one soften it.
        request->SkipSoften = false;
        if (!request->Harden()) {
            _Loaded.erase(key);
        }
    }
}

void ContentManagerInternal::SubstitudeBundle(const std::filesystem::path& bundlePath) {
    // For "mods/props.bundle" the bundle name is "props", while the table is read from
    // "mods/props.bundle_assetfiletable", as the extension stays in that path.
    const std::string bundleName = bundlePath.stem();
    for (const Ref<AbstractAssetLoader>& loader : _Loaders) {
        if (loader->IsBundleOpen(bundleName)) {
            Dbg::ReleaseError(this, "ContentManager: SubstitudeBundle('{0}') is still loaded, forcing unload.",
                              bundleName);
            loader->UnloadBundle(bundleName);
        }
    }

    const Ref<AssetBundleLoader> newLoader = GetSceneObject().AddComponent<AssetBundleLoader>();
    const Ref<AssetFileTable> table = newLoader->LoadFileTable(bundlePath.string() + "_assetfiletable");
    // This must run before the new loader joins the list, or it would be told to ignore the very
    // bundle it is to serve.
    for (const Ref<AbstractAssetLoader>& loader : _Loaders) {
        loader->IgnoreBundle(bundleName);
    }
    AddLoader(newLoader);
    _FileTable->SubstitudeBundle(newLoader, *table, bundleName, bundlePath);
    Destroy(table);

    // The other loaders now skip it as a dependency, so their assets would not find it unless it is open.
    newLoader->OpenBundle(bundleName, bundlePath);
}

void ContentManagerInternal::AddLoader(Ref<AbstractAssetLoader> loader) {
    loader->GlobalFileTable = _FileTable;
    _Loaders.push_back(loader);
}

void ContentManagerInternal::WarnNotInTable(std::string_view asset, const TypeInfo& type) const {
    Dbg::ReleaseWarning(
        this, "ContentManager: Could not load '{0}' (Type={1}). The path could not be found in the AssetFileTable.",
        asset, type.Name());
}

ContentManagerInternal::Request ContentManagerInternal::Track(const std::string& key, Request request, Entry& entry) {
    if (request) {
        _Loaded[key] = request;
        if (!request->IsCompleted()) {
            // A request that is complete from the start is stored but never makes the manager
            // busy.
            _Busy.push_back(request);
        }
        entry.AddReferenceCount();
    }
    return request;
}

Shared<AssetFileTable::Entry> ContentManagerInternal::EntryOfKey(const std::string& key) const {
    const Shared<Entry> entry = _FileTable->ToEntry(key);
    // The lookup alone does not settle it: the key must equal the entry's own path.
    return entry && entry->AssetPath == key ? entry : nullptr;
}

} // namespace Vantreel
