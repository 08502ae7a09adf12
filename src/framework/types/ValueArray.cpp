/*
 * Rejects an index outside a count with an error naming both; a count of 0 rejects every index.
 */
#include "framework/types/ValueArray.h"

namespace Vantreel {

void CheckIndex(std::ptrdiff_t index, std::ptrdiff_t count) {
    if (index < 0 || index >= count) {
        throw OutOfRangeError("Index " + std::to_string(index) + " is out of range for " + std::to_string(count) +
                              " elements");
    }
}

} // namespace Vantreel
