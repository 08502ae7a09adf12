/*
 * Registers the text as a field that content can set.
 */
#include "engine/content/TextAsset.h"

namespace Engine {

REFLECT(TextAsset, type) {
    type.FIELD(Text);
}

} // namespace Engine
