#pragma once

#include "engine/content/AssetBundle.h"
#include "engine/content/packing/ContentPacker.h"
#include "engine/storage/File.h"

namespace Engine {

/// A few files, packed and shipped in place of the sample content for as long as this object lives:
///
///     const TestContent content({{"Assets/Lamp.prefab", R"({"Lantern": {}})"}});
///
/// A name gets ".json" unless it ends in that or in ".txt". Make it before the first use of the content manager.
class TestContent {
public:
    /// Throws `FormatError` with the packer's errors, if it has any.
    explicit TestContent(std::initializer_list<ContentFiles::value_type> files);
    /// Files named in full, such as the sample's own with a few changes (`ReadContentFiles(SAMPLE_CONTENT)`).
    explicit TestContent(const ContentFiles& files);
    ~TestContent();

    /// Only packs.
    static PackedContent Pack(const ContentFiles& files);

    const std::filesystem::path& Folder() const { return _Folder.Path(); }

    /// Loads an asset with the engine alone: opens every bundle, and leaves them open.
    Ref<Object> Load(const std::string& assetPath) const;

    template <class T>
    Ref<T> Load(const std::string& assetPath) const {
        return AssetAs(Load(assetPath), T::StaticType()).template As<T>();
    }

private:
    ScratchFolder _Folder;
    std::filesystem::path _ReplacedFolder;
};

} // namespace Engine
