#include "framework/signals/SignalMerger.h"

namespace Vantreel {

void DelegateMerger::Input1() {
    _RaisedInput1 = true;
    Check();
}

void DelegateMerger::Input2() {
    _RaisedInput2 = true;
    Check();
}

void DelegateMerger::Check() {
    if (_RaisedInput1 && _RaisedInput2) {
        // Taken out first, so that an input called from the callback does not run it again.
        SafeCall(std::exchange(Output, nullptr));
        Output = nullptr;
    }
}

} // namespace Vantreel
