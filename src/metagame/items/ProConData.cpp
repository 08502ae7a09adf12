/*
 * Registers the fields of an advantage or disadvantage for reflection.
 */
#include "metagame/items/ProConData.h"

#include "framework/localization/LocalizeTextAsset.h"

namespace Vantreel {

REFLECT(ProConData, type) {
    type.FIELD(Type).FIELD(Desc).FIELD(OverrideIcon);
}

} // namespace Vantreel
