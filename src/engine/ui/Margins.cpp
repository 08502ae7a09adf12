/*
 * Reads margins from one, two or four numbers, where a bare number counts as a list of one and any
 * other length leaves the present margins unchanged and reports failure.
 */
#include "engine/ui/Margins.h"

#include "engine/content/ContentReader.h"

namespace Engine {

std::optional<Margins> Margins::FromList(std::span<const float> edges) {
    const std::size_t count = edges.size();
    if (count != 1 && count != 2 && count != 4) {
        return std::nullopt;
    }
    // The remainder repeats short lists: {8, 4} becomes 8, 4, 8, 4, so opposite edges match.
    return Margins{edges[0], edges[1 % count], edges[2 % count], edges[3 % count]};
}

bool Margins::ReadContent(const Json& json, ContentReader& reader) {
    const auto margins = FromList(reader.Read<std::vector<float>>(json.IsArray() ? json : Json::Array({json})));
    *this = margins.value_or(*this);
    return margins.has_value();
}

} // namespace Engine
