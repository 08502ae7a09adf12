/*
 * Runs the resets declared for one moment in the order of their sites.
 */
#include "framework/core/ResetStatics.h"

#include "framework/core/Dbg.h"

namespace Vantreel {

void ResetStaticsAttribute::ResetAll(EWhen when) {
    std::vector<ResetStaticsAttribute*> resets = All();
    // `All` returns a fresh vector, so filtering and sorting it leave the list of declarations
    // alone.
    std::erase_if(resets, [&](const ResetStaticsAttribute* reset) { return reset->_When != when; });
    std::ranges::sort(resets, {}, &ResetStaticsAttribute::_Site);
    for (const ResetStaticsAttribute* reset : resets) {
        try {
            reset->_Reset();
        } catch (const std::exception& exception) {
            Dbg::Error("Reset Member {0}.{1} failed: {2}", reset->_Site.Owner(), reset->_Site.Member(), exception);
        }
    }
}

} // namespace Vantreel
