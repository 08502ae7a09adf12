#pragma once

#include "engine/scene/DataAsset.h"
#include "engine/storage/File.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class AbstractAssetLoader;

/// The index of everything that can be loaded: which bundle holds which asset, and which bundles each one needs.
/// Paths and GUIDs are looked up by their name hash alone, so case counts.
class AssetFileTable final : public DataAsset {
    REFLECTED(AssetFileTable, DataAsset);

public:
    /// One bundle, with the number of loads that hold it open.
    struct BundleEntry {
        REFLECTED_VALUE(BundleEntry);

        std::string BundleName;
        std::vector<std::string> Dependencies;

        /// Logs what is wrong with a malformed entry.
        static bool VerifyBundleEntry(const Shared<BundleEntry>& entry);

        int RefCount() const { return _RefCount; }
        bool IsReferenced() const { return _RefCount > 0; }
        /// Both pass the change on to the bundles that this one needs. No count goes below zero.
        void AddReferenceCount() { ChangeReferenceCount(1); }
        void RemoveReferenceCount() { ChangeReferenceCount(-1); }

        void AddDependency(const std::string& bundleName);
        std::string ToString() const;

    private:
        friend class AssetFileTable;

        void ChangeReferenceCount(int change);

        int _RefCount = 0;
        /// Weak, because bundles may need each other.
        std::vector<std::weak_ptr<BundleEntry>> _Dependencies;
        bool _RecursiveReferenceCountGuard = false;
    };

    /// One asset.
    struct Entry {
        REFLECTED_VALUE(Entry);

        static constexpr std::uint8_t NoExtension = 255;
        static constexpr std::uint16_t NoDirectory = 65535;

        Ref<AssetFileTable> Table;
        std::string AssetPath;
        std::string AssetGuid;
        std::string BundleName;
        std::string AssetNameWithoutExtension;
        std::uint8_t ExtensionIndex = NoExtension;
        std::uint16_t DirectoryIndex = NoDirectory;
        Ref<AbstractAssetLoader> Loader;
        /// The bundle's file, when that is a substitute.
        std::string BundlePath;
        /// Empty when the bundle is not listed.
        Shared<BundleEntry> Bundle;
        /// Loads less releases; it can go below zero.
        int RefCount = 0;

        /// Logs what is wrong with a malformed entry.
        static bool VerifyAssetEntry(const Shared<Entry>& entry);

        std::string Extension() const;
        /// Ends in "/", or is empty.
        std::string Directory() const;
        std::string AssetPathWithoutExtension() const { return Directory() + AssetNameWithoutExtension; }
        /// "texture" for any image and "audioclip" for any sound; otherwise the extension.
        std::string UnifiedExtension() const;
        std::string UnifiedAssetPath() const { return AssetPathWithoutExtension() + "." + UnifiedExtension(); }
        /// The path of the asset beside this one whose name goes on with `suffix`.
        std::string PathWithSuffix(std::string_view suffix) const;

        void AddReferenceCount();
        void RemoveReferenceCount();
        Shared<Entry> Clone() const { return MakeShared<Entry>(*this); }
        std::string ToString() const;
    };

    using EntryList = std::vector<Shared<Entry>>;

    static constexpr std::string_view FileName = "AssetFileTable";

    /// There is no editor, so both throw `InvalidOperationError`.
    static Ref<AssetFileTable> CreateEditorInstance();
    static Shared<Entry> CreateEditorEntry(std::string_view assetPath);

    EntryList Table;
    std::vector<Shared<BundleEntry>> BundleTable;

    /// Rebuilds every look-up from the two lists.
    void OnAfterDeserialize();

    /// Ignores case.
    Shared<BundleEntry> FindBundle(std::string_view bundleName) const;

    bool Exists(std::string_view assetPath) const { return ToEntry(assetPath) != nullptr; }
    bool Exists(std::string_view assetPath, std::string_view suffix) const;
    bool Exists(const WeakAssetReference& reference) const { return ToEntry(reference) != nullptr; }

    std::string ToPath(std::string_view guid) const;
    std::string ToPath(const WeakAssetReference& reference) const { return ToPath(reference.AssetGUID); }
    std::string ToGuid(std::string_view assetPath) const;
    std::string ToGuid(const WeakAssetReference& reference) const { return reference.AssetGUID; }

    /// Also by unified path.
    Shared<Entry> ToEntry(std::string_view assetPath) const;
    Shared<Entry> ToEntry(const WeakAssetReference& reference) const;

    /// The first scene of that name, in any case, anywhere below "Assets/Scenes/".
    Shared<Entry> ToSceneEntry(std::string_view sceneName) const;
    Shared<Entry> ToSceneEntry(const WeakAssetReference& reference) const;

    /// A directory's own assets come before those below it. The name and the unified extension are compared ignoring
    /// case, and an empty one matches everything.
    EntryList FindAssets(std::string_view directory, std::string_view fileNameWithoutExtension,
                         std::string_view fileExtension, ESearchOption searchOption) const;
    /// Appends to `result`, and says how many it appended.
    int FindAssets(EntryList& result, std::string_view directory, std::string_view fileNameWithoutExtension,
                   std::string_view fileExtension, ESearchOption searchOption) const;

    /// Replaces the entries of one bundle by those of `substitute`, which `loader` serves from `bundlePath`.
    void SubstitudeBundle(Ref<AbstractAssetLoader> loader, const AssetFileTable& substitute,
                          const std::string& bundleName, const std::string& bundlePath);

    /// Zeroes the count of every bundle but those named. The counts of assets stay.
    void ResetReferenceCounting(std::span<const std::string> bundlesToKeep = {});

private:
    struct DirectoryEntry {
        EntryList Files;
        /// The hashes of the child directories, in the order in which they were linked.
        std::vector<int> Directories;
    };

    void SplitPaths();
    void IndexEntries();
    void LinkToParents(std::string_view directory);
    void ResolveDependencies(BundleEntry& bundle) const;
    void ListDirectory(EntryList& result, const DirectoryEntry& directory, std::string_view name,
                       std::string_view extension, ESearchOption searchOption) const;

    std::unordered_map<int, Shared<Entry>> _PathToEntry;
    std::unordered_map<int, Shared<Entry>> _GuidToEntry;
    std::vector<std::string> _Extensions;
    std::vector<std::string> _Directories;
    std::unordered_map<int, DirectoryEntry> _DirectoryToEntry;
};

} // namespace Vantreel
