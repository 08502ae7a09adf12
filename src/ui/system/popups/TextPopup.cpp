/*
 * Plays the negative feedback sound each time the pop-up shows and then writes the one text it was
 * opened with into all labels of its list.
 */
#include "ui/system/popups/TextPopup.h"

#include "app/config/GlobalSoundConfig.h"
#include "framework/audio/SoundManager.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

REFLECT(TextPopup, type) {
    type.FIELD(Text);
}

void TextPopup::OnShowing(const std::string& text) {
    Super::OnShowing(text);
    SoundManager::Play(GlobalSoundConfig::Instance()->NegativeFeedback, Vector3());
    for (const Ref<LocalizeTextAssigner> label : Text) {
        label->SetText(text);
    }
}

} // namespace Vantreel
