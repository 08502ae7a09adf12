/*
 * Registers the members of the schema's nested records, of the schema itself and of the asset that
 * holds it, for reflection.
 */
#include "app/config/BackendConfigSchemaConfig.h"

namespace Vantreel {

REFLECT(BackendConfigSchema::Enum, type) {
    type.FIELD(Name).FIELD(ValueNames);
}

REFLECT(BackendConfigSchema::Type, type) {
    type.FIELD(Name).FIELD(Properties);
}

REFLECT(BackendConfigSchema, type) {
    type.FIELD(Enums).FIELD(Types);
}

REFLECT(BackendConfigSchemaConfig, type) {
    type.FIELD(Dummy).FIELD(Schema);
}

} // namespace Vantreel
