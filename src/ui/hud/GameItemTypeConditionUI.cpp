/*
 * Switches an object's children to suit an item type: all are hidden first, then the objects of
 * one condition are shown. With no conditions, a change of type leaves all of them hidden.
 */
#include "ui/hud/GameItemTypeConditionUI.h"

#include "framework/util/EngineTypesExtenstions.h"

namespace Vantreel {

REFLECT(GameItemTypeConditionUI::ShowCondition, type) {
    type.FIELD(Type).FIELD(ActivateList);
}

REFLECT(GameItemTypeConditionUI, type) {
    type.FIELD(ConditionList);
}

REFLECT(GameItemEffectsMainCanvas, type) {}

void GameItemTypeConditionUI::ShowItemType(EItemType type) {
    if (type == _Type) {
        return;
    }
    _Type = type;
    EngineTypesExtenstions::SetAllChildrenVisible(GetTransform(), false);
    if (ConditionList.empty()) {
        return;
    }
    // An entry for `None` is not taken as a match: with entries for `None` and one other type, a
    // third type and `None` both get the first entry.
    const auto found = std::ranges::find(ConditionList, type, &ShowCondition::Type);
    const ShowCondition& condition =
        found != ConditionList.end() && found->Type != EItemType::None ? *found : ConditionList.front();
    for (const Ref<SceneObject>& object : condition.ActivateList) {
        if (object) {
            object->SetActive(true);
        }
    }
}

} // namespace Vantreel
