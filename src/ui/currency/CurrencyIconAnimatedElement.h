#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIBase.h"

namespace Engine {
class Image;
class RawImage;
class Texture;
} // namespace Engine

namespace Vantreel {

class BaseGameItemConfig;

/// The icon that flies from a reward to the resource bar: the item's sprite, or a picture that the caller rendered.
class CurrencyIconAnimatedElement final : public UIBase {
    REFLECTED(CurrencyIconAnimatedElement, UIBase);

public:
    ENUM(EState, Default, R2T);

    /// What the icon shows.
    struct Data {
        Ref<BaseGameItemConfig> Config{};
        /// May be none.
        Ref<Texture> OverrideTex{};
    };

    ActivityStateProperty<EState> ItemState;
    std::vector<Ref<Image>> Icon;
    Ref<RawImage> Raw;

    void SetModel(Data data);
    /// Once per element.
    void Init();

    EState ShownState() const { return _ItemState.State(); }

private:
    void WhenCreated() override;

    ActivityState<EState> _ItemState;
    Data _Model;
    bool _Initialized = false;
};

} // namespace Vantreel
