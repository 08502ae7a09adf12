/*
 * Shows an icon in one of two looks, the configured sprite or a texture from the caller, and
 * SetModel picks the look by whether a texture is given. SetModel may run before WhenCreated, so
 * both call Init, and only the first call sets up the state.
 */
#include "ui/currency/CurrencyIconAnimatedElement.h"

#include "engine/ui/Image.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "ui/menus/UIExtensions.h"

namespace Vantreel {

REFLECT(CurrencyIconAnimatedElement, type) {
    type.FIELD(ItemState).FIELD(Icon).FIELD(Raw);
}

void CurrencyIconAnimatedElement::WhenCreated() {
    Super::WhenCreated();
    Init();
}

void CurrencyIconAnimatedElement::Init() {
    if (std::exchange(_Initialized, true)) {
        return;
    }
    _ItemState = ActivityState<EState>(ItemState);
}

void CurrencyIconAnimatedElement::SetModel(Data data) {
    Init();
    _Model = std::move(data);
    if (_Model.OverrideTex) {
        _ItemState.SetState(EState::R2T);
        if (Raw) {
            Raw->SetTexture(_Model.OverrideTex);
        }
    } else {
        _ItemState.SetState(EState::Default);
    }
    // Done for either look; without a config the former sprite stays.
    if (_Model.Config) {
        UIExtensions::SetSprite(Icon, _Model.Config->GetIcon());
    }
}

} // namespace Vantreel
