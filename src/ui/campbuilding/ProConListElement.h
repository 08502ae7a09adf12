#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/items/ProConData.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class Image;
}

namespace Vantreel {

class LocalizeTextAssigner;

/// One line of the pros and cons of an item or a zombie.
class ProConListElement final : public UIListElement<ProConData> {
    REFLECTED(ProConListElement, UIListElement<ProConData>);

public:
    ENUM(EType, Pro, Con, ProWithCustomIcon, ConWithCustomIcon);

    ActivityStateProperty<EType> Type;
    Ref<LocalizeTextAssigner> Description;
    Ref<Image> CustomIcon;

private:
    void SetModel(const ProConData& model) override;
};

} // namespace Vantreel
