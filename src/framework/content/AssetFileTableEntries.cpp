/*
 * Holds the behaviour of single table entries: checking them, spelling out their paths and
 * counting their references. An asset entry stores positions into the text pools of its table, so
 * its path methods need that table. Reference changes run from an asset to its bundle and on
 * through the bundle's weak links, which the table sets up when it resolves dependencies.
 */
#include "framework/content/AssetFileTable.h"

#include "engine/text/Strings.h"
#include "framework/core/Dbg.h"

namespace Vantreel {
namespace {

constexpr std::array<std::string_view, 7> ImageExtensions = {"exr", "tga", "psd", "tif", "bmp", "png", "jpg"};
constexpr std::array<std::string_view, 5> SoundExtensions = {"aif", "aiff", "wav", "ogg", "mp3"};

// The markers NoExtension and NoDirectory lie beyond the end of the pools, so they come out as
// empty text.
std::string TextAt(const std::vector<std::string>& texts, std::size_t index) {
    return index < texts.size() ? texts[index] : std::string();
}

} // namespace

REFLECT(AssetFileTable::BundleEntry, type) {
    type.FIELD(BundleName).FIELD(Dependencies);
}

bool AssetFileTable::BundleEntry::VerifyBundleEntry(const Shared<BundleEntry>& entry) {
    if (!entry) {
        Dbg::ReleaseError("AssetFileTable: BundleEntry is null");
    } else if (entry->BundleName.empty()) {
        Dbg::ReleaseError("AssetFileTable: BundleEntry.BundleName is null or empty. {0}", *entry);
    } else {
        return true;
    }
    return false;
}

void AssetFileTable::BundleEntry::AddDependency(const std::string& bundleName) {
    const auto isSame = [&](const std::string& name) { return Strings::EqualsIgnoreCase(name, bundleName); };
    if (std::ranges::none_of(Dependencies, isSame)) {
        Dependencies.push_back(bundleName);
    }
}

std::string AssetFileTable::BundleEntry::ToString() const {
    return Dependencies.empty() ? BundleName : Format("{0} ({1}, )", BundleName, Strings::Join(", ", Dependencies));
}

void AssetFileTable::BundleEntry::ChangeReferenceCount(int change) {
    // The guard ends cycles: if A and B need each other, a load of A raises both by 1, and the way
    // back to A stops here. It does not merge separate routes: a bundle needed by two dependencies
    // of A rises by 2, and a release takes 2 away again.
    if (std::exchange(_RecursiveReferenceCountGuard, true)) {
        return;
    }
    // A release that arrives after the count was reset stays at 0, yet is still passed on to the
    // dependencies.
    _RefCount = std::max(0, _RefCount + change);
    for (const std::weak_ptr<BundleEntry>& link : _Dependencies) {
        if (const auto dependency = link.lock()) {
            dependency->ChangeReferenceCount(change);
        }
    }
    // Has to be cleared on the way out, or this bundle would ignore all later changes.
    _RecursiveReferenceCountGuard = false;
}

REFLECT(AssetFileTable::Entry, type) {
    type.FIELD(AssetPath).FIELD(AssetGuid).FIELD(BundleName);
}

bool AssetFileTable::Entry::VerifyAssetEntry(const Shared<Entry>& entry) {
    if (!entry) {
        Dbg::ReleaseError("AssetFileTable: assetEntry is null.");
    } else if (entry->BundleName.empty()) {
        Dbg::ReleaseError("AssetFileTable: assetEntry.BundleName is null or empty. {0}", *entry);
    } else if (entry->AssetPath.empty()) {
        Dbg::ReleaseError("AssetFileTable: assetEntry.AssetPath is null or empty. {0}", *entry);
    } else if (entry->AssetNameWithoutExtension.empty()) {
        Dbg::ReleaseError("AssetFileTable: assetEntry.AssetNameWithoutExtension is null or empty. {0}", *entry);
    } else {
        return true;
    }
    return false;
}

std::string AssetFileTable::Entry::Extension() const {
    return Table ? TextAt(Table->_Extensions, ExtensionIndex) : std::string();
}

std::string AssetFileTable::Entry::Directory() const {
    return Table ? TextAt(Table->_Directories, DirectoryIndex) : std::string();
}

// "PNG" and "png" both become "texture"; an extension in neither list comes back in the case in
// which it was written.
std::string AssetFileTable::Entry::UnifiedExtension() const {
    std::string extension = Extension();
    const auto isIt = [&](std::string_view candidate) { return Strings::EqualsIgnoreCase(candidate, extension); };
    if (std::ranges::any_of(ImageExtensions, isIt)) {
        return "texture";
    }
    return std::ranges::any_of(SoundExtensions, isIt) ? "audioclip" : extension;
}

std::string AssetFileTable::Entry::PathWithSuffix(std::string_view suffix) const {
    // Takes the real extension, since the unified one would name "Ada_Large.texture" where the
    // file is "Ada_Large.png".
    return Format("{0}{1}.{2}", AssetPathWithoutExtension(), suffix, Extension());
}

void AssetFileTable::Entry::AddReferenceCount() {
    // An unlisted bundle leaves this empty, and then only the asset's own count changes.
    if (Bundle) {
        Bundle->AddReferenceCount();
    }
    ++RefCount;
}

void AssetFileTable::Entry::RemoveReferenceCount() {
    if (Bundle) {
        Bundle->RemoveReferenceCount();
    }
    --RefCount;
}

std::string AssetFileTable::Entry::ToString() const {
    return Format("Path: '{0}', Bundle: '{1}', GUID: '{2}'", AssetPath, BundleName, AssetGuid);
}

} // namespace Vantreel
