/*
 * Builds hash look-ups by path, GUID and directory from the two loaded lists, and answers queries
 * from them. OnAfterDeserialize does the whole build, so the path, GUID and directory queries find
 * nothing before it has run, while FindBundle scans BundleTable itself. Folder and extension texts
 * are pooled, and an entry holds only their positions and asks its table for the text. Code that
 * changes either list has to run the build again, as SubstitudeBundle does.
 */
#include "framework/content/AssetFileTable.h"

#include "engine/content/AssetPath.h"
#include "engine/math/NameHash.h"
#include "engine/text/Strings.h"
#include "framework/core/Dbg.h"

namespace Vantreel {
namespace {

constexpr std::string_view ScenesDirectory = "Assets/Scenes/";

/// Stores each distinct text once, and names it by a position that fits an `Index`.
template <class Index>
class TextPool {
public:
    // Clearing the texts keeps them in step with the empty position map, so that a rebuild numbers
    // from 0 again.
    explicit TextPool(std::vector<std::string>& texts) : _Texts(texts) { _Texts.clear(); }

    Index Add(std::string_view text) {
        // A known text keeps its old position, and a new one gets the next: "png", "mat", "png"
        // yield 0, 1, 0.
        const auto [entry, isNew] = _Positions.try_emplace(std::string(text), _Texts.size());
        // The highest index means "none".
        Dbg::Verify(entry->second < std::numeric_limits<Index>::max());
        if (isNew) {
            _Texts.emplace_back(text);
        }
        return static_cast<Index>(entry->second);
    }

private:
    std::vector<std::string>& _Texts;
    std::unordered_map<std::string, std::size_t> _Positions;
};

// Compares no text after the hash matches, and yields null when the hash is absent.
Shared<AssetFileTable::Entry> Lookup(const std::unordered_map<int, Shared<AssetFileTable::Entry>>& map,
                                     std::string_view text) {
    const auto found = map.find(NameHash(text));
    return found != map.end() ? found->second : nullptr;
}

bool Matches(std::string_view filter, std::string_view text) {
    return filter.empty() || Strings::EqualsIgnoreCase(filter, text);
}

} // namespace

REFLECT(AssetFileTable, type) {
    type.FIELD(Table).FIELD(BundleTable).AfterLoad(&AssetFileTable::OnAfterDeserialize);
}

Ref<AssetFileTable> AssetFileTable::CreateEditorInstance() {
    throw InvalidOperationError("AssetFileTable.CreateEditorInstance must not be called outside the Engine Editor.");
}

Shared<AssetFileTable::Entry> AssetFileTable::CreateEditorEntry(std::string_view) {
    throw InvalidOperationError("AssetFileTable.CreateEditorEntry must not be called outside the Engine Editor.");
}

// The order matters: SplitPaths fills the pools from which IndexEntries reads directories and
// unified paths, and LinkToParents relies on every pooled directory having its entry by then.
void AssetFileTable::OnAfterDeserialize() {
    _PathToEntry.clear();
    _GuidToEntry.clear();
    _DirectoryToEntry.clear();

    SplitPaths();
    IndexEntries();
    for (const std::string& directory : _Directories) {
        LinkToParents(directory);
    }
    for (const Shared<BundleEntry>& bundle : BundleTable) {
        ResolveDependencies(*bundle);
        BundleEntry::VerifyBundleEntry(bundle);
    }
}

void AssetFileTable::SplitPaths() {
    TextPool<std::uint8_t> extensions(_Extensions);
    TextPool<std::uint16_t> directories(_Directories);
    for (const Shared<Entry>& entry : Table) {
        const std::string_view path = entry->AssetPath;
        // Without its table an entry reports an empty directory and extension, which would spoil
        // the keys made in IndexEntries.
        entry->Table = this;
        entry->AssetNameWithoutExtension = AssetPath::NameWithoutExtension(path);
        entry->DirectoryIndex = directories.Add(AssetPath::Folder(path));
        // A path without a dot keeps NoExtension, a position the pool never hands out, and so
        // reads back as an empty extension.
        if (const std::size_t dot = path.rfind('.'); dot != std::string_view::npos) {
            entry->ExtensionIndex = extensions.Add(path.substr(dot + 1));
        }
    }
}

void AssetFileTable::IndexEntries() {
    for (const Shared<Entry>& entry : Table) {
        entry->Bundle = FindBundle(entry->BundleName);
        // "UI/Ada.png" is thus also found as "UI/Ada.texture". When "UI/Ada.jpg" follows in the
        // list, the shared unified path leads to that later entry, while both full paths stay
        // distinct.
        _PathToEntry[NameHash(entry->UnifiedAssetPath())] = entry;
        _PathToEntry[NameHash(entry->AssetPath)] = entry;
        _GuidToEntry[NameHash(entry->AssetGuid)] = entry;
        _DirectoryToEntry[NameHash(entry->Directory())].Files.push_back(entry);
        Entry::VerifyAssetEntry(entry);
    }
}

void AssetFileTable::LinkToParents(std::string_view directory) {
    // The closing "/" has to go first, or the folder of "Assets/Scenes/" would be that directory
    // itself instead of "Assets/".
    const std::string_view parent = AssetPath::Folder(directory.substr(0, directory.size() - 1));
    if (parent.empty()) {
        return;
    }
    const auto [parentEntry, isNew] = _DirectoryToEntry.try_emplace(NameHash(parent));
    std::vector<int>& siblings = parentEntry->second.Directories;
    // A child linked twice would make a recursive search return its files twice.
    if (std::ranges::find(siblings, NameHash(directory)) == siblings.end()) {
        siblings.push_back(NameHash(directory));
    }
    // A parent first made here holds no assets of its own, so it is not in _Directories and the
    // caller's loop never reaches it. If only "Assets/UI/Icons/" has files, this step links
    // "Assets/UI/" to "Assets/". A parent that was there already is linked by its own turn or was
    // linked when it was made.
    if (isNew) {
        LinkToParents(parent);
    }
}

void AssetFileTable::ResolveDependencies(BundleEntry& bundle) const {
    for (const std::string& name : bundle.Dependencies) {
        const Shared<BundleEntry> dependency = FindBundle(name);
        // Guards against a second link to the same bundle, whether from a repeated name or from an
        // earlier build. Two links would pass each reference change on twice.
        const auto isIt = [&](const std::weak_ptr<BundleEntry>& link) { return link.lock() == dependency; };
        if (!dependency) {
            Dbg::ReleaseError("AssetFileTable: Bundle '{0}' depends on the unlisted '{1}'.", bundle.BundleName, name);
        } else if (std::ranges::none_of(bundle._Dependencies, isIt)) {
            bundle._Dependencies.push_back(dependency);
        }
    }
}

Shared<AssetFileTable::BundleEntry> AssetFileTable::FindBundle(std::string_view bundleName) const {
    const auto found = std::ranges::find_if(BundleTable, [&](const Shared<BundleEntry>& bundle) {
        return Strings::EqualsIgnoreCase(bundle->BundleName, bundleName);
    });
    return found != BundleTable.end() ? *found : nullptr;
}

// Both assets must be listed: for "UI/Ada.png" and "_Large", the second look-up is
// "UI/Ada_Large.png". Asking by unified path works too, as the suffix path takes the real
// extension of the entry found.
bool AssetFileTable::Exists(std::string_view assetPath, std::string_view suffix) const {
    const Shared<Entry> entry = ToEntry(assetPath);
    return entry && Exists(entry->PathWithSuffix(suffix));
}

std::string AssetFileTable::ToPath(std::string_view guid) const {
    const Shared<Entry> entry = Lookup(_GuidToEntry, guid);
    return entry ? entry->AssetPath : std::string();
}

std::string AssetFileTable::ToGuid(std::string_view assetPath) const {
    const Shared<Entry> entry = ToEntry(assetPath);
    return entry ? entry->AssetGuid : std::string();
}

Shared<AssetFileTable::Entry> AssetFileTable::ToEntry(std::string_view assetPath) const {
    return Lookup(_PathToEntry, assetPath);
}

Shared<AssetFileTable::Entry> AssetFileTable::ToEntry(const WeakAssetReference& reference) const {
    return Lookup(_GuidToEntry, reference.AssetGUID);
}

Shared<AssetFileTable::Entry> AssetFileTable::ToSceneEntry(std::string_view sceneName) const {
    // As a filter, the empty name would match every scene.
    if (sceneName.empty()) {
        return nullptr;
    }
    // The search lists a folder's own files before those of its subfolders, so a scene nearer to
    // the top folder wins over one of the same name further down that branch.
    const EntryList scenes =
        FindAssets(ScenesDirectory, sceneName, AssetPath::SceneExtension, ESearchOption::AllDirectories);
    return scenes.empty() ? nullptr : scenes.front();
}

Shared<AssetFileTable::Entry> AssetFileTable::ToSceneEntry(const WeakAssetReference& reference) const {
    // Only the name of the referenced scene is carried over, so of two scenes with the same name
    // the first one found is returned, whichever the GUID meant.
    return ToSceneEntry(AssetPath::NameWithoutExtension(ToPath(reference)));
}

AssetFileTable::EntryList AssetFileTable::FindAssets(std::string_view directory,
                                                     std::string_view fileNameWithoutExtension,
                                                     std::string_view fileExtension, ESearchOption searchOption) const {
    EntryList result;
    FindAssets(result, directory, fileNameWithoutExtension, fileExtension, searchOption);
    return result;
}

int AssetFileTable::FindAssets(EntryList& result, std::string_view directory, std::string_view fileNameWithoutExtension,
                               std::string_view fileExtension, ESearchOption searchOption) const {
    // Directory keys end in "/", so "Assets/UI" and "Assets/UI/" have to give the same hash.
    const auto found = _DirectoryToEntry.find(NameHash(std::string(directory) + (directory.ends_with('/') ? "" : "/")));
    if (found == _DirectoryToEntry.end()) {
        return 0;
    }
    // Pooled extensions have no dot, so ".prefab" and "prefab" ask for the same files.
    if (fileExtension.starts_with('.')) {
        fileExtension.remove_prefix(1);
    }
    // The caller's list may already hold entries, which must not be counted.
    const std::size_t sizeBefore = result.size();
    ListDirectory(result, found->second, fileNameWithoutExtension, fileExtension, searchOption);
    return static_cast<int>(result.size() - sizeBefore);
}

void AssetFileTable::ListDirectory(EntryList& result, const DirectoryEntry& directory, std::string_view name,
                                   std::string_view extension, ESearchOption searchOption) const {
    std::ranges::copy_if(directory.Files, std::back_inserter(result), [&](const Shared<Entry>& file) {
        // Images are compared as "texture" and sounds as "audioclip", so the filter "png" matches
        // no image.
        return Matches(name, file->AssetNameWithoutExtension) && Matches(extension, file->UnifiedExtension());
    });
    if (searchOption == ESearchOption::AllDirectories) {
        for (const int child : directory.Directories) {
            // The call to at throws for an unknown key, so a child may be linked only once it has
            // an entry of its own.
            ListDirectory(result, _DirectoryToEntry.at(child), name, extension, searchOption);
        }
    }
}

void AssetFileTable::SubstitudeBundle(Ref<AbstractAssetLoader> loader, const AssetFileTable& substitute,
                                      const std::string& bundleName, const std::string& bundlePath) {
    std::erase_if(Table,
                  [&](const Shared<Entry>& entry) { return Strings::EqualsIgnoreCase(entry->BundleName, bundleName); });
    for (const Shared<Entry>& entry : substitute.Table) {
        // The entries are cloned because the rebuild below binds each one to this table, its pools
        // and its bundles, while the substitute's entries must stay bound to their own.
        const Shared<Entry>& copy = Table.emplace_back(entry->Clone());
        copy->Loader = loader;
        copy->BundlePath = bundlePath;
    }

    // An existing bundle entry is reused, not replaced: it carries the reference count, and other
    // bundles hold weak links to it that would expire with it.
    Shared<BundleEntry> bundle = FindBundle(bundleName);
    if (!bundle) {
        bundle = BundleTable.emplace_back(MakeShared<BundleEntry>());
        bundle->BundleName = bundleName;
    }
    if (const Shared<BundleEntry> substituteBundle = substitute.FindBundle(bundleName)) {
        bundle->Dependencies = substituteBundle->Dependencies;
    } else {
        Dbg::ReleaseError("AssetFileTable: The substitute table does not list the bundle '{0}'.", bundleName);
    }
    // The look-ups still hold the entries erased above and know nothing of the copies until they
    // are rebuilt.
    OnAfterDeserialize();
}

void AssetFileTable::ResetReferenceCounting(std::span<const std::string> bundlesToKeep) {
    for (const Shared<BundleEntry>& bundle : BundleTable) {
        // Names are compared with case here, unlike in FindBundle. The zero is not passed on to
        // dependencies, and a kept bundle does not shield those it needs: they have to be named as
        // well to keep their counts.
        if (std::ranges::find(bundlesToKeep, bundle->BundleName) == bundlesToKeep.end()) {
            bundle->_RefCount = 0;
        }
    }
}

} // namespace Vantreel
