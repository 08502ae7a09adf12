#pragma once

#include "engine/json/JsonBinding.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Dates as RFC 1123 text in UTC. Any other text reads as the minimum date; an empty one makes an optional empty.
class HttpDateTimeConvertor final : public JsonConverterOf<DateTime> {
    bool Read(const Json& json, DateTime& date) const override;
    Json Write(const DateTime& date) const override;
};

} // namespace Vantreel
