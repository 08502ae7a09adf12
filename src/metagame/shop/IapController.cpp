#include "metagame/shop/IapController.h"

namespace Vantreel {

IapController& IapController::Instance() {
    NotBuiltYet("IapController::Instance");
    static IapController instance;
    return instance;
}

} // namespace Vantreel
