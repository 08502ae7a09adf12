/*
 * Registers the marker component for reflection, with an empty field list.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "framework/effects/AttachmentPoint.h"

namespace Vantreel {

REFLECT(AttachmentPoint, type) {}

} // namespace Vantreel
