/*
 * Packs files into a scratch folder and makes it the streaming assets folder until the object is
 * destroyed. The constructor from a list completes the names and delegates to the other, which
 * takes them as they are.
 */
#include "support/TestContent.h"

#include "engine/storage/DataFolders.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

ContentFiles Named(const ContentFiles& files) {
    ContentFiles named;
    for (const auto& [name, text] : files) {
        named[name.ends_with(".json") || name.ends_with(".txt") ? name : name + ".json"] = text;
    }
    return named;
}

} // namespace

TestContent::TestContent(std::initializer_list<ContentFiles::value_type> files) : TestContent(Named(files)) {}

// Notes the folder in use before replacing it, so nested objects restore correctly when they go in
// reverse order.
TestContent::TestContent(const ContentFiles& files) : _ReplacedFolder(DataFolders::StreamingAssets()) {
    const PackedContent packed = PackContent(files);
    if (!packed.Errors.empty()) {
        // Thrown before the switch of folders, since a constructor that fails runs no destructor
        // to undo it.
        throw FormatError(Strings::Join("\n", packed.Errors));
    }
    packed.WriteTo(Folder());
    DataFolders::SetStreamingAssets(Folder());
}

TestContent::~TestContent() {
    DataFolders::SetStreamingAssets(_ReplacedFolder);
}

PackedContent TestContent::Pack(const ContentFiles& files) {
    return PackContent(Named(files));
}

Ref<Object> TestContent::Load(const std::string& assetPath) const {
    Shared<AssetBundle> holder;
    for (const std::filesystem::path& file : Directory::GetFiles(Folder())) {
        // Goes on after a match, so that the other bundles are open too when the asset loads. One
        // of them has to contain the path.
        if (const Shared<AssetBundle> bundle = AssetBundle::Open(file); bundle->Contains(assetPath)) {
            holder = bundle;
        }
    }
    return holder->LoadAsset(assetPath, Object::StaticType());
}

} // namespace Engine
