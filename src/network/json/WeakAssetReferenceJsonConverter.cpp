/*
 * Reads and writes asset references in two forms: the converter uses the bare GUID, JsonForm an
 * object with one member. Both read through SetGuid, so they treat an empty GUID alike.
 */
#include "network/json/WeakAssetReferenceJsonConverter.h"

namespace Vantreel {
namespace {

constexpr std::string_view GuidMember = "AssetGUID";

void SetGuid(WeakAssetReference& reference, const std::string& guid) {
    // An empty text never reaches CreateFromGUID.
    reference = guid.empty() ? WeakAssetReference::Empty : WeakAssetReference::CreateFromGUID(guid);
}

} // namespace

WeakAssetReferenceJsonConverter::WeakAssetReferenceJsonConverter()
    : IdentifierJsonConverter(&WeakAssetReference::AssetGUID, SetGuid) {}

} // namespace Vantreel

namespace Engine {

using Vantreel::WeakAssetReference;

void JsonForm<WeakAssetReference>::Read(const Json& json, WeakAssetReference& reference, const JsonContext&) {
    // Null is tested before the member is looked up, and ends as the empty reference.
    Vantreel::SetGuid(reference, json.IsNull() ? "" : JsonScalar::ReadText(json.At(Vantreel::GuidMember)));
}

Json JsonForm<WeakAssetReference>::Write(const WeakAssetReference& reference, const JsonContext&) {
    return Json::Object().Set(Vantreel::GuidMember, reference.AssetGUID);
}

} // namespace Engine
