/*
 * Serves the zip package of game data from the content folder, giving its revision, its MD5 digest
 * for comparison, and its bytes in chunks that a client requests by rising offset until one comes
 * back empty.
 */
#include "engine/archive/Crypto.h"
#include "engine/archive/Zip.h"
#include "engine/storage/File.h"
#include "engine/text/Strings.h"
#include "server/Routes.h"

namespace Server {
namespace {

constexpr std::string_view PackageName = "gamedesign.zip";
/// Small, so that even the sample package takes several requests.
constexpr std::size_t ChunkBytes = 4096;

std::string Package(const Call& call) {
    return File::ReadAll(call.Content / PackageName);
}

Reply Revision(Call& call) {
    const std::vector<ArchiveEntry> files = Zip::Read(Package(call));
    const auto revision = std::ranges::find(files, "version.json", &ArchiveEntry::Name);
    return revision == files.end() ? Json::Object() : Json::Parse(revision->Content);
}

Reply PackageVersion(Call& call) {
    // The platform appears in the key alone; the same package is hashed for each.
    return Json::Object().Set(call.Segment("platform") + "/" + std::string(PackageName), Md5::HexDigest(Package(call)));
}

/// An empty answer marks the end.
Reply PackageChunk(Call& call) {
    const std::optional<int> offset = Strings::TryParseInt(call.Segment("offset"));
    const std::string package = Package(call);
    // An offset equal to the size is allowed, as it yields the empty answer. A package of 10000
    // bytes is read at 0, 4096, 8192 and finally 10000.
    if (!offset || *offset < 0 || *offset > std::ssize(package)) {
        throw Refusal::Malformed("The offset lies outside the package.");
    }
    return Reply::Bytes(package.substr(*offset, ChunkBytes));
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Get("/gamedata/version/v2", Revision);
    routes.Get("/gamedata/asset/{platform}/gamedesign.zip/version/v2", PackageVersion);
    routes.Get("/gamedata/asset/{platform}/gamedesign.zip/load/v4/{offset}", PackageChunk);
}

} // namespace Server
