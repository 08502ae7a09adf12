// A bundle file, opened and every asset in it built, as the content manager does with the package's bundle. The
// fuzzer's bytes are the bundle's body: the signature and the digest that guard it are put in front, unless the first
// byte says to take the bytes as the whole file.

#include "engine/archive/Crypto.h"
#include "engine/content/AssetBundle.h"
#include "engine/content/AssetPath.h"
#include "engine/scene/Application.h"
#include "engine/storage/File.h"

#include <cstdint>

namespace {

using namespace Engine;

constexpr std::string_view Signature = "Harrowfen bundle 1\n";

const std::filesystem::path& BundlePath() {
    static const ScratchFolder folder;
    static const std::filesystem::path path = folder / "fuzzed";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    File::WriteAll(BundlePath(), data[0] % 2 == 0 ? std::string(Signature) + Md5::Digest(rest) + std::string(rest)
                                                  : std::string(rest));
    if (const Shared<AssetBundle> bundle = AssetBundle::Open(BundlePath())) {
        for (const std::string& path : bundle->AssetPaths()) {
            if (AssetPath::IsScene(path)) {
                if (const Ref<SceneObject> scene = bundle->BuildScene(path)) {
                    DestroyImmediate(scene);
                }
            } else {
                bundle->LoadAsset(path, Object::StaticType());
            }
        }
        bundle->Close(ELoadedAssets::Destroy);
    }
    Application::Shutdown();
    return 0;
}
