/*
 * Splits a flat list of attribute values into groups of three, so six values make two infos.
 */
#include "framework/util/InspectorAttributes.h"

namespace Vantreel {
namespace {

constexpr std::size_t ValuesPerInfo = 3;

std::optional<std::string> TextOf(const AttributeValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

} // namespace

HelpIfUIAttribute::HelpIfUIAttribute(bool readOnly, const std::vector<AttributeValue>& values) : ReadOnly(readOnly) {
    // An incomplete group voids the whole list, and Infos gets no entries.
    if (values.size() % ValuesPerInfo != 0) {
        return;
    }
    for (std::size_t first = 0; first < values.size(); first += ValuesPerInfo) {
        // The first two become empty unless they hold strings; the third keeps its type.
        Infos.push_back({TextOf(values[first]), TextOf(values[first + 1]), values[first + 2]});
    }
}

} // namespace Vantreel
