#pragma once

#include "ui/menus/UIListElement.h"

namespace Engine {
class LayoutElement;
}

namespace Vantreel {

/// The width before a notch.
struct ProgressNotchModel {
    float Space = 0;

    ProgressNotchModel() = default;
    explicit ProgressNotchModel(float space) : Space(space) {}
};

/// One notch of a segmented progress bar, which only takes its width in a horizontal layout.
class ProgressNotchElement final : public UIListElement<ProgressNotchModel> {
    REFLECTED(ProgressNotchElement, UIListElement<ProgressNotchModel>);

public:
    using Model = ProgressNotchModel;

    Ref<Engine::LayoutElement> LayoutElement;

protected:
    void SetModel(const Model& model) override;
};

} // namespace Vantreel
