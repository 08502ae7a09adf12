/*
 * Registers the marker component for reflection, with no fields listed.
 */
#include "framework/effects/AttachmentPoint.h"

namespace Vantreel {

REFLECT(AttachmentPoint, type) {}

} // namespace Vantreel
