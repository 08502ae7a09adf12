/*
 * Fills one list row from a ProConData, choosing among four visual states by two questions: pro or
 * con, and own icon or not.
 */
#include "ui/campbuilding/ProConListElement.h"

#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

REFLECT(ProConListElement, type) {
    type.FIELD(Type).FIELD(Description).FIELD(CustomIcon);
}

void ProConListElement::SetModel(const ProConData& model) {
    const bool isPro = model.Type == ProConData::EType::Pro;
    if (model.OverrideIcon.IsNullOrEmpty()) {
        Type.Show(ToInt(isPro ? EType::Pro : EType::Con));
    } else {
        // CustomIcon is touched only in these two states; the plain ones leave its old sprite.
        Type.Show(ToInt(isPro ? EType::ProWithCustomIcon : EType::ConWithCustomIcon));
        CustomIcon->SetSprite(model.OverrideIcon.Load<Sprite>());
    }
    Description->SetLoca(model.Desc);
}

} // namespace Vantreel
