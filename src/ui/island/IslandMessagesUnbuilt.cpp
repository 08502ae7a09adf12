#include "ui/island/IslandMessages.h"

namespace Vantreel {

REFLECT(IslandMessages, type) {}

[[gnu::weak]] void IslandMessages::Hide() {
    NotBuiltYet("IslandMessages::Hide");
}

} // namespace Vantreel
