/*
 * Turns content files into bundles and file tables, building the assets as objects on the way to
 * find mistakes. The work runs in stages, each over all assets that are still sound, because
 * filling the fields of one asset needs the objects of others. The stages take no arguments: they
 * and the link callbacks read the current asset and its bundle from members that the loop sets.
 * Mistakes are gathered by asset and turned into errors at the end, and files are written only if
 * there are none.
 */
#include "engine/content/packing/ContentPacker.h"

#include "engine/content/AssetBuilder.h"
#include "engine/content/AssetPath.h"
#include "engine/content/BundleFile.h"
#include "engine/content/Resources.h"
#include "engine/content/packing/AssetExpander.h"
#include "engine/content/packing/BundlePlan.h"
#include "engine/storage/File.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

constexpr std::string_view FileTableName = "assetfiletable";

/// One run of the packer.
class ContentPacker final : private IAssetLinks {
public:
    explicit ContentPacker(const ContentFiles& files) : _Sources(files, _Result.Errors), _Expander(_Sources) {
        if (const auto plan = files.find(std::string(BundlePlan::FileName)); plan != files.end()) {
            ReadPlan(plan->second);
        }
    }

    // The objects were built only for checking, so they are discarded even when packing ends with
    // errors or an exception.
    ~ContentPacker() {
        for (auto& [path, builder] : _Builders) {
            builder.Discard();
        }
    }

    // Can be called only once, since it moves the result out.
    PackedContent Pack() {
        // Whatever lay in a file that could not be read would be reported as missing all over.
        if (_Result.Errors.empty()) {
            CheckAssets();
        }
        if (_Result.Errors.empty()) {
            WriteFiles();
        }
        return std::move(_Result);
    }

private:
    void ReadPlan(std::string_view text) {
        try {
            // A plan that fails to parse leaves the default one in place, and the error keeps
            // `Pack` from going on.
            _Plan = BundlePlan(Json::ParseStrict(text));
        } catch (const FormatError& error) {
            _Result.Errors.push_back(Format("{0}: {1}", BundlePlan::FileName, error.what()));
        }
    }

    // The order matters: `Link` hands out roots that `CreateObjects` must have made for all
    // assets, and `PackAssets` overwrites descriptions stored by the first stage.
    void CheckAssets() {
        ForEachSoundAsset(&ContentPacker::CreateObjects);
        ForEachSoundAsset(&ContentPacker::FillFields);
        ForEachSoundAsset(&ContentPacker::CheckUniqueTexts);
        ForEachSoundAsset(&ContentPacker::PackAssets);

        for (const auto& [path, mistake] : _Mistakes) {
            if (!InheritsMistake(path)) {
                _Result.Errors.push_back(Format("{0}: {1}", _Sources.At(path).Origin, mistake));
            }
        }
        // The dependencies are complete only after `FillFields` has gone through the assets.
        for (std::string& error : _Plan.CheckStartUp(_Dependencies)) {
            _Result.Errors.push_back(std::move(error));
        }
    }

    // An asset with a mistake is left out of all later stages, so it has one mistake at most and
    // later stages can rely on its builder.
    void ForEachSoundAsset(void (ContentPacker::*stage)()) {
        for (const auto& [path, asset] : _Sources.Assets()) {
            if (_Mistakes.contains(path)) {
                continue;
            }
            _Asset = &asset;
            _Bundle = _Plan.BundleOf(path);
            try {
                (this->*stage)();
            } catch (const FormatError& error) {
                _Mistakes[path] = error.what();
            }
        }
    }

    /// Then only the base is reported, unless the two extend each other.
    bool InheritsMistake(const std::string& path) {
        // If B extends a faulty A, only A is reported, and a mistake of B's own shows once A is
        // mended. If A and B extend each other, both are reported; otherwise each would be
        // silenced by the other and the files would be written.
        return std::ranges::any_of(_Expander.BasesOf(path), [&](const std::string& base) {
            return _Mistakes.contains(base) && !_Expander.Extends(base, path);
        });
    }

    void CreateObjects() {
        const Json& description = _Expander.Expand(_Asset->Path);
        BundleFile& bundle = _Bundles[_Bundle];
        bundle.Descriptions[_Asset->Path] = description.ToBinary();
        // The builder is in the map before it creates anything, so the destructor reaches it even
        // if that throws.
        _Builders.try_emplace(_Asset->Path, _Asset->Path, description, AssetBuilder::EPurpose::Check)
            .first->second.CreateObjects();
    }

    // References found in the fields come back through `Link` and `GuidOf`.
    void FillFields() { _Builders.at(_Asset->Path).FillFields(*this); }

    /// The first asset, by path, that gives a text to a field that tells assets apart keeps it; another is refused.
    void CheckUniqueTexts() {
        for (const auto& given : _Builders.at(_Asset->Path).UniqueTexts()) {
            // The same text may appear again in another field or among the assets of another
            // class.
            const UniqueKey key{given.Field->UniqueAmong, given.Field->Name, given.Text};
            if (const auto [first, isNew] = _UniqueTextOwners.try_emplace(key, _Asset); !isNew) {
                throw FormatError(
                    Format("{0}: \"{1}\" is also that of {2}", given.Place, given.Text, first->second->Origin));
            }
        }
    }

    /// What the assets make of their descriptions, such as sounds, goes into the bundle in their place.
    void PackAssets() {
        if (const std::optional<Json> packed = _Builders.at(_Asset->Path).PackedDescription()) {
            _Bundles[_Bundle].Descriptions[_Asset->Path] = packed->ToBinary();
        }
    }

    // A strong reference. It makes the current bundle depend on that of the target, unless they
    // are the same or the target is built in.
    Ref<Object> Link(const std::string& assetPath) override {
        const std::string bundle = _Plan.BundleOf(_Sources.At(assetPath).Path);
        if (bundle != _Bundle) {
            _Plan.CheckReference(_Bundle, bundle);
            if (bundle != Resources::BundleName) {
                // Keeps the first cause for each pair of bundles, which is enough to explain the
                // need.
                _Dependencies[_Bundle].try_emplace(bundle, Format("{0}: holds \"{1}\"", _Asset->Origin, assetPath));
            }
        }
        // The target's own mistake is reported in its place, so the holder gets null and is
        // checked further. The target may have no builder at all if expanding it failed.
        return _Mistakes.contains(assetPath) ? nullptr : _Builders.at(assetPath).Root();
    }

    // A weak reference. It notes the target's GUID in the holder's bundle but adds no dependency,
    // so the plan's rules on references do not apply.
    std::string GuidOf(const std::string& assetPath) override {
        const SourceAsset& target = _Sources.At(assetPath);
        if (assetPath.starts_with(AssetPath::ResourcesFolder)) {
            throw FormatError("a built-in resource cannot be referred to weakly");
        }
        return _Bundles[_Bundle].Guids[assetPath] = target.Guid;
    }

    // The built-in bundle is written like the others, and must be erased after that but before the
    // tables are made.
    void WriteFiles() {
        for (const auto& [name, bundle] : _Bundles) {
            _Result.Files[name] = bundle.ToBytes();
        }
        // The built-in resources are in no table.
        _Bundles.erase(std::string(Resources::BundleName));

        Json allAssets = Json::Array();
        for (const auto& [name, bundle] : _Bundles) {
            ListAssets(name, allAssets);
        }
        WriteFileTable(std::string(FileTableName), allAssets);

        // A plan may name a downloaded bundle that got no assets; then there is no second table.
        // Otherwise "extra" gives "extra_assetfiletable", while its assets stay in the main table
        // too.
        if (_Bundles.contains(_Plan.Downloaded())) {
            Json downloadedAssets = Json::Array();
            ListAssets(_Plan.Downloaded(), downloadedAssets);
            WriteFileTable(Format("{0}_{1}", _Plan.Downloaded(), FileTableName), downloadedAssets);
        }
    }

    void ListAssets(const std::string& bundleName, Json& assets) const {
        for (const auto& [path, description] : _Bundles.at(bundleName).Descriptions) {
            const std::string& guid = _Sources.At(path).Guid;
            assets.Add(Json::Object({{"AssetPath", path}, {"AssetGuid", guid}, {"BundleName", bundleName}}));
        }
    }

    /// A file table is a bundle whose one asset lists `assets`, and every bundle with its dependencies.
    void WriteFileTable(const std::string& fileName, const Json& assets) {
        Json bundles = Json::Array();
        for (const auto& [name, bundle] : _Bundles) {
            Json dependencies = Json::Array();
            // Lists direct needs only. Indexing adds an empty entry for a bundle that needs
            // nothing.
            for (const auto& [needed, cause] : _Dependencies[name]) {
                dependencies.Add(needed);
            }
            bundles.Add(Json::Object({{"BundleName", name}, {"Dependencies", dependencies}}));
        }

        const Json table = Json::Object({{"$type", "AssetFileTable"}, {"Table", assets}, {"BundleTable", bundles}});
        const std::string path = Format("{0}{1}.asset", AssetPath::AssetsFolder, fileName);
        _Result.Files[fileName] = BundleFile{.Descriptions = {{path, table.ToBinary()}}}.ToBytes();
    }

    // Members are constructed in this order, and it must stay: `_Sources` reports into
    // `_Result.Errors`, and `_Expander` refers to `_Sources`.
    PackedContent _Result;
    ContentSources _Sources;
    AssetExpander _Expander;
    BundlePlan _Plan;

    // These two are by asset path, the next two by bundle name.
    std::map<std::string, AssetBuilder> _Builders;
    std::map<std::string, std::string> _Mistakes;
    std::map<std::string, BundleFile> _Bundles;
    BundleDependencies _Dependencies;

    /// The class among whose assets a field's text is unique, the field's name and the text.
    using UniqueKey = std::tuple<const TypeInfo*, std::string_view, std::string>;
    // The pointers lead into the map of `_Sources`, whose elements do not move.
    std::map<UniqueKey, const SourceAsset*> _UniqueTextOwners;

    /// The asset being checked, and its bundle.
    const SourceAsset* _Asset = nullptr;
    std::string _Bundle;
};

} // namespace

// The folder must hold nothing but packed content, since any file not in `Files` is deleted, in
// subfolders too. After errors `Files` is empty, so a call would clear the folder.
void PackedContent::WriteTo(const std::filesystem::path& folder) const {
    Directory::Create(folder);
    for (const std::filesystem::path& file : Directory::GetFiles(folder, "*", ESearchOption::AllDirectories)) {
        if (!Files.contains(file.lexically_relative(folder).generic_string())) {
            File::Delete(file);
        }
    }
    for (const auto& [name, bytes] : Files) {
        // Files with equal bytes are not touched, so they keep their time of change.
        if (!File::Exists(folder / name) || File::ReadAll(folder / name) != bytes) {
            File::WriteAll(folder / name, bytes);
        }
    }
}

PackedContent PackContent(const ContentFiles& files) {
    return ContentPacker(files).Pack();
}

} // namespace Engine
