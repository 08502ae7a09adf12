/*
 * Maps a hypertext answer's links to JSON, where they sit under "_links", keyed by name.
 */
#include "network/rest/Resource.h"

#include "engine/json/JsonBinding.h"

namespace Vantreel {

JSON_MEMBERS(RelationBase, json) {
    json.MEMBER(Rel, "Rel");
    json.MEMBER(Href, "Href");
    json.MEMBER(IsTemplated, "templated");
}

JSON_MEMBERS(Resource, json) {
    json.MEMBER(Relations, "_links");
}

} // namespace Vantreel
