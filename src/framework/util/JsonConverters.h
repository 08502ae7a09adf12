#pragma once

#include "engine/json/JsonBinding.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Reads a `Ref` to a data asset by making a new asset of the registered class that "$type" names, so only on the main
/// thread. It is filled by its JSON members or, if its class has none, by its authored fields.
class DataAssetJsonConverter final : public JsonConverter {
public:
    bool CanConvert(const JsonType& type) const override { return type.AssetReference != nullptr; }
    bool ReadJson(const Json& json, const JsonType& type, void* value, const JsonContext& context) const override;
    Json WriteJson(const JsonType& type, const void* value, const JsonContext& context) const override;
};

/// An optional date in ISO 8601. An absent one is written as the minimum date, not as null.
class NullableDateTimeConverter final : public JsonConverterOf<std::optional<DateTime>> {
    bool Read(const Json& json, std::optional<DateTime>& date) const override;
    Json Write(const std::optional<DateTime>& date) const override;
};

} // namespace Vantreel
