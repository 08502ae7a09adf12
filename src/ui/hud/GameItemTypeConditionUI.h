#pragma once

#include "metagame/items/ItemTypes.h"

namespace Vantreel {

/// Shows, of its object's children, those configured for one item type.
class GameItemTypeConditionUI final : public SceneBehaviour {
    REFLECTED(GameItemTypeConditionUI, SceneBehaviour);

public:
    /// The objects to show for one item type.
    struct ShowCondition {
        REFLECTED_VALUE(ShowCondition);

        EItemType Type = EItemType::None;
        std::vector<Ref<SceneObject>> ActivateList;
    };

    std::vector<ShowCondition> ConditionList;

    /// Hides every child and shows the objects of the type's condition, or of the first condition when no other
    /// fits. The type shown already changes nothing.
    void ShowItemType(EItemType type);
    EItemType Type() const { return _Type; }

private:
    EItemType _Type = EItemType::None;
};

/// Marks the canvas of an item screen's effects.
class GameItemEffectsMainCanvas final : public SceneBehaviour {
    REFLECTED(GameItemEffectsMainCanvas, SceneBehaviour);
};

} // namespace Vantreel
