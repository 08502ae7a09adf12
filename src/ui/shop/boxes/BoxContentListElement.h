#pragma once

#include "metagame/items/ItemTypes.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class Image;
}

namespace Vantreel {

class BoxItemConfig;
class LocalizeTextAssigner;
struct BoxLevelConfig;

/// The cards of one rarity that a box gives.
struct BoxContentModel {
    ERarityType Rarity = ERarityType::Common;
    /// For certain.
    int Amount = 0;
    /// 1 is 100 %.
    float Chance = 0;
    int ListIndex = 0;
};

/// One rarity of a box's content: its number of cards or, when none is certain, its chance.
class BoxContentListElement final : public UIListElement<BoxContentModel> {
    REFLECTED(BoxContentListElement, UIListElement<BoxContentModel>);

public:
    using Model = BoxContentModel;

    Ref<Image> RarityImage;

    /// The rarities of which a level gives at least one card. A level without rarities lists those of the box's fixed
    /// content, all but the common one.
    static std::vector<Model> RowsOf(const BoxItemConfig& box, const BoxLevelConfig& level);

private:
    void SetModel(const Model& model) override;

    /// Each text takes its figure as {0} and the rarity as {1}. The four objects are optional.
    Ref<LocalizeTextAssigner> _AmountText;
    Ref<SceneObject> _AmountTextGO;
    Ref<LocalizeTextAssigner> _ChanceText;
    Ref<SceneObject> _ChanceTextGO;
    /// The backgrounds of odd and of even rows.
    Ref<SceneObject> _BGBoxA;
    Ref<SceneObject> _BGBoxB;
};

} // namespace Vantreel
