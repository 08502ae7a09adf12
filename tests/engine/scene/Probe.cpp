/*
 * Journals each hook, then runs the test's action for it, if any.
 */
#include "Probe.h"

namespace Engine {

REFLECT(Probe, type) {}

void Probe::Note(const std::string& hook) {
    _Journal.push_back(Name() + "." + hook);
    if (On.contains(hook)) {
        On[hook]();
    }
}

} // namespace Engine
