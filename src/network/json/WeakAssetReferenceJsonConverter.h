#pragma once

#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"
#include "network/json/ValueConverters.h"

namespace Vantreel {

/// A weak asset reference as its GUID.
class WeakAssetReferenceJsonConverter final : public IdentifierJsonConverter<WeakAssetReference> {
public:
    WeakAssetReferenceJsonConverter();
};

} // namespace Vantreel

namespace Engine {

/// Without the converter, a reference is an object with the member "AssetGUID".
template <>
struct JsonForm<Vantreel::WeakAssetReference> {
    static void Read(const Json& json, Vantreel::WeakAssetReference& reference, const JsonContext& context);
    static Json Write(const Vantreel::WeakAssetReference& reference, const JsonContext& context);
};

} // namespace Engine
