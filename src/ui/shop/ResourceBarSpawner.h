#pragma once

#include "ui/menus/UIBase.h"

namespace Vantreel {

/// The place in a menu to which the one resource bar moves while that menu shows.
class ResourceBarSpawner final : public UIBase {
    REFLECTED(ResourceBarSpawner, UIBase);

public:
    void Show();
};

} // namespace Vantreel
