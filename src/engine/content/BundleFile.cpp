// A bundle file is the signature, the MD5 digest of the rest, and binary JSON.

#include "engine/content/BundleFile.h"

#include "engine/archive/Crypto.h"
#include "engine/json/Json.h"

namespace Engine {
namespace {

constexpr std::string_view Signature = "Harrowfen bundle 1\n";
constexpr std::size_t DigestSize = 16;

using TextMap = std::map<std::string, std::string, std::less<>>;

Json ToJson(const TextMap& map) {
    Json object = Json::Object();
    for (const auto& [key, text] : map) {
        object.Members().emplace_back(key, text);
    }
    return object;
}

TextMap ToMap(const Json& object) {
    TextMap map;
    for (const auto& [key, text] : object.Members()) {
        // Of two equal keys the first wins, since emplace leaves an existing entry alone.
        map.emplace(key, text.AsString());
    }
    return map;
}

} // namespace

std::string BundleFile::ToBytes() const {
    // The order is part of the format: FromBytes reads the descriptions at 0 and the GUIDs at 1.
    const std::string body = Json::Array({ToJson(Descriptions), ToJson(Guids)}).ToBinary();
    return std::string(Signature) + Md5::Digest(body) + body;
}

BundleFile BundleFile::FromBytes(std::string_view bytes) {
    // The length check keeps both substr calls below within the bytes. A header with an empty body
    // gets past it and is left to the digest.
    if (!bytes.starts_with(Signature) || bytes.size() < Signature.size() + DigestSize) {
        throw FormatError("the file is not a bundle of this version");
    }
    const std::string_view body = bytes.substr(Signature.size() + DigestSize);
    // The digest is compared before the body is parsed, so a cut or changed body is reported here
    // and not as faulty JSON.
    if (bytes.substr(Signature.size(), DigestSize) != Md5::Digest(body)) {
        throw FormatError("the file is truncated or corrupt");
    }
    const Json tables = Json::FromBinary(body);
    return {.Descriptions = ToMap(tables.At(0)), .Guids = ToMap(tables.At(1))};
}

} // namespace Engine
