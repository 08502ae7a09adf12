#include "ui/shop/ShopUi.h"

namespace Vantreel {

[[gnu::weak]] void ShopUi::Show(ShopUiModel) {
    NotBuiltYet("ShopUi::Show");
}

[[gnu::weak]] auto ShopUi::IsShown() -> bool {
    NotBuiltYet("ShopUi::IsShown");
    return {};
}

} // namespace Vantreel
