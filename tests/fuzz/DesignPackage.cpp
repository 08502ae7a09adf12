// The game design package as the server hands it out, unpacked and read as an update reads it. The first byte says
// whether the rest is the whole archive, or the compressed bundle inside an archive of this fuzzer's making, which
// lets the fuzzer reach the decompressor past the archive's checksums.

#include "app/GameDesignPackage.h"
#include "engine/content/BundleFile.h"
#include "engine/json/Json.h"
#include "network/json/GameJson.h"

#include <cstdint>

namespace {

using namespace Vantreel;

void ReadFile(const ArchiveEntry& file) {
    try {
        if (file.Name == "version.json") {
            GameJson::Deserialize<BalancingDataRevision>(file.Content);
        } else if (file.Name == GameDesignPackage::BundleName || file.Name == GameDesignPackage::FileTableName) {
            for (const auto& [path, description] : BundleFile::FromBytes(file.Content).Descriptions) {
                Json::FromBinary(description);
            }
        }
    } catch (const Error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string archive(rest);
    if (data[0] % 2 == 1) {
        const ArchiveEntry compressed = {"gamedesign.bundle.7z", std::string(rest)};
        archive = Zip::Write(std::span(&compressed, 1));
    }
    try {
        for (const ArchiveEntry& file : GameDesignPackage::Unpack(archive)) {
            ReadFile(file);
        }
    } catch (const Error&) {
    }
    return 0;
}
