/*
 * Reads a content folder into memory and turns its files into assets with full paths and unique
 * GUIDs. A text file becomes one asset, a collection one for each key, and any other JSON file
 * one. All of them end in `AddAsset`, the one place that checks paths and GUIDs for duplicates. A
 * mistake is thrown as `FormatError` and caught by the constructor for each file, so the remaining
 * files are still read.
 */
#include "engine/content/packing/ContentSources.h"

#include "engine/archive/Crypto.h"
#include "engine/content/AssetPath.h"
#include "engine/storage/File.h"
#include "engine/text/Format.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

constexpr std::string_view JsonSuffix = ".json";
// Ends in `JsonSuffix` too, so a collection has to be told apart before that suffix is cut off.
constexpr std::string_view CollectionSuffix = ".assets.json";
constexpr std::string_view TextSuffix = ".txt";
// An MD5 digest has 128 bits, which makes 32 hexadecimal digits.
constexpr std::size_t GuidLength = 32;

// Works on the text alone, without the disk: "../Fonts/a.font" in "Assets/UI/" becomes
// "Assets/Fonts/a.font".
std::string Resolve(std::string_view folder, std::string_view relativePath) {
    return (std::filesystem::path(folder) / relativePath).lexically_normal().generic_string();
}

/// An object path may start with "../" too, but has no extension.
bool IsRelativeAssetPath(std::string_view text) {
    return (text.starts_with("./") || text.starts_with("../")) && !AssetPath::Extension(text).empty();
}

// Goes through values at any depth but leaves keys alone; `AddCollection` resolves those that name
// assets.
void CompleteAssetPaths(Json& value, std::string_view folder) {
    if (value.IsString() && IsRelativeAssetPath(value.AsString())) {
        value = Resolve(folder, value.AsString());
    } else if (value.IsArray()) {
        for (Json& item : value.Items()) {
            CompleteAssetPaths(item, folder);
        }
    } else if (value.IsObject()) {
        for (Json::Member& member : value.Members()) {
            CompleteAssetPaths(member.Value, folder);
        }
    }
}

// Without "$guid" the GUID follows from the path, so it is the same in every run but changes when
// the asset is moved. An authored one is taken out of the description, which then holds only what
// the asset itself is made from.
std::string TakeGuid(Json& description, std::string_view path) {
    if (!description.Has("$guid")) {
        return Strings::ToLower(Md5::HexDigest(path));
    }
    std::string guid = description.At("$guid").AsString();
    if (guid.size() != GuidLength || guid.find_first_not_of("0123456789abcdef") != std::string::npos) {
        throw FormatError(Format("\"{0}\" is not 32 lower-case hexadecimal digits", guid));
    }
    description.Remove("$guid");
    return guid;
}

} // namespace

ContentFiles ReadContentFiles(const std::filesystem::path& folder) {
    ContentFiles files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Tests only the file's own name, so files inside a folder that starts with a dot are
        // read.
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files[entry.path().lexically_relative(folder).generic_string()] = File::ReadAll(entry.path());
        }
    }
    return files;
}

ContentSources::ContentSources(const ContentFiles& files, std::vector<std::string>& errors) {
    for (const auto& [file, text] : files) {
        // Files elsewhere, such as the bundle plan, are not assets and cause no error.
        if (!file.starts_with(AssetPath::AssetsFolder) && !file.starts_with(AssetPath::ResourcesFolder)) {
            continue;
        }
        try {
            AddFile(file, text);
        } catch (const FormatError& error) {
            errors.push_back(Format("{0}: {1}", file, error.what()));
        }
    }
}

const SourceAsset& ContentSources::At(std::string_view path) const {
    const auto found = _Assets.find(path);
    if (found == _Assets.end()) {
        throw FormatError(Format("there is no asset \"{0}\"", path));
    }
    return found->second;
}

void ContentSources::AddFile(const std::string& file, const std::string& text) {
    if (file.ends_with(TextSuffix)) {
        // A text file keeps its whole name as asset path, whereas "Assets/a.mat.json" describes
        // "Assets/a.mat".
        return AddAsset(file, file, Json::Object({{"$type", "TextAsset"}, {"Text", text}}));
    }
    if (!file.ends_with(JsonSuffix)) {
        throw FormatError("the name of a content file ends in \".json\" or \".txt\"");
    }

    Json description = Json::ParseStrict(text);
    // Done before a collection is split, so paths in "$defaults" are completed as well.
    CompleteAssetPaths(description, AssetPath::Folder(file));
    if (file.ends_with(CollectionSuffix)) {
        AddCollection(file, std::move(description));
    } else {
        AddAsset(file.substr(0, file.size() - JsonSuffix.size()), file, std::move(description));
    }
}

void ContentSources::AddCollection(const std::string& file, Json collection) {
    // Copied before the removal, which keeps the loop below from taking "$defaults" for an asset.
    const Json defaults = collection.Has("$defaults") ? collection.At("$defaults") : Json::Object();
    collection.Remove("$defaults");

    for (auto& [key, members] : collection.Members()) {
        if (!members.IsObject()) {
            throw FormatError(Format("{0}: expected an object but found {1}", key, members.KindName()));
        }
        // An asset that names its own class or base has no use for another's defaults.
        Json description = members.Has("$type") || members.Has("$extends") ? Json::Object() : defaults;
        for (auto& [name, value] : members.Members()) {
            // Replaces a default as a whole. With defaults of {"$type": "Item", "Price": 5},
            // {"Price": 8} becomes an Item at 8, while {"$type": "Key"} gets no price.
            description.Set(name, std::move(value));
        }
        // In "Assets/Items/all.assets.json" the key "sword.asset" gives the path
        // "Assets/Items/sword.asset".
        AddAsset(Resolve(AssetPath::Folder(file), key), Format("{0}: {1}", file, key), std::move(description));
    }
}

void ContentSources::AddAsset(const std::string& path, const std::string& origin, Json description) {
    if (!AssetPath::IsWellFormed(path)) {
        throw FormatError(Format("\"{0}\" is not an asset path with an extension", path));
    }
    if (!description.IsObject()) {
        throw FormatError(Format("expected an object but found {0}", description.KindName()));
    }
    if (const auto other = _Assets.find(path); other != _Assets.end()) {
        throw FormatError(Format("\"{0}\" is also described in {1}", path, other->second.Origin));
    }

    const std::string guid = TakeGuid(description, path);
    // Also catches an authored GUID that equals one derived from another path.
    if (const auto [other, isNew] = _PathsByGuid.try_emplace(guid, path); !isNew) {
        throw FormatError(Format("\"{0}\" has the GUID of \"{1}\"", path, other->second));
    }
    // Stored last, so an asset that fails a check never gets into `_Assets`.
    _Assets[path] = {.Path = path, .Guid = guid, .Origin = origin, .Description = std::move(description)};
}

} // namespace Engine
