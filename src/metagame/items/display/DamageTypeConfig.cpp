/*
 * Registers the fields of a damage type's presentation for reflection, under their private names.
 */
#include "metagame/items/display/DamageTypeConfig.h"

#include "framework/localization/LocalizeTextAsset.h"

namespace Vantreel {

REFLECT(DamageTypeConfig, type) {
    type.FIELD(_Name).FIELD(_Description).FIELD(_Icon).FIELD(_TintColor);
}

} // namespace Vantreel
