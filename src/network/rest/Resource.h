#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/json/JsonRecord.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// One link of a hypertext answer.
struct RelationBase {
    JSON_RECORD(RelationBase);

    std::string Rel;
    /// The link's target, which may be a template.
    std::string Href;
    bool IsTemplated = false;
};

/// A hypertext (HAL) answer: whatever else it holds, it may name further addresses by relation.
struct Resource {
    JSON_RECORD(Resource);

    OrderedMap<std::string, RelationBase> Relations;
};

} // namespace Vantreel
