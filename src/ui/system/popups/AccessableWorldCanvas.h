#pragma once

#include "ui/menus/UIBase.h"

namespace Engine {
class Canvas;
} // namespace Engine

namespace Vantreel {

/// A canvas that any code can reach, made from its template on first use.
class AccessableWorldCanvas final : public UIBase {
    REFLECTED(AccessableWorldCanvas, UIBase);

public:
    /// Of its own object.
    Ref<Canvas> Canvas;

    static Ref<AccessableWorldCanvas> Instance();

private:
    void WhenCreated() override;
};

} // namespace Vantreel
