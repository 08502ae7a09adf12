/*
 * Carries an item identifier through JSON as its bare id and makes new identifiers from fresh
 * GUIDs.
 */
#include "metagame/items/GameItemIdentifier.h"

#include "engine/text/Guid.h"
#include "network/json/ValueConverters.h"

namespace Vantreel {

JSON_MEMBERS(GameItemIdentifier, json) {
    // The converter reads through the member pointer, but needs a function to write the field.
    const auto setId = [](GameItemIdentifier& identifier, const std::string& id) { identifier.Id = id; };
    json.ConvertWith(GameItemIdentifierJsonConverter(&GameItemIdentifier::Id, setId));
}

const GameItemIdentifier GameItemIdentifier::Invalid;

GameItemIdentifier GameItemIdentifier::Server_Create() {
    return GameItemIdentifier(Guid::New());
}

} // namespace Vantreel
