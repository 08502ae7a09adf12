/*
 * Sets the label up once at the start and then lets the actor decide in each update: the visual
 * root follows whether it is spawned, and the whole object is destroyed once the reference is
 * empty.
 */
#include "ui/hud/CompanionName.h"

#include "framework/core/Dbg.h"
#include "game/actors/Actor.h"

namespace Vantreel {

REFLECT(CompanionName, type) {
    type.FIELD(_VisualRoot).FIELD(_Text);
}

void CompanionName::WhenStarted() {
    if (!Actor || !CheckLinks()) {
        // `WhenUpdated` uses `_VisualRoot` without a check, and relies on an object with missing
        // links being switched off here.
        GetSceneObject().SetActive(false);
        return;
    }
    _Text->SetText(Name);
    _VisualRoot->SetActive(false);
}

bool CompanionName::CheckLinks() const {
    if (!_VisualRoot) {
        Dbg::Error(*this, "VisualRoot not linked.");
    } else if (!_Text) {
        Dbg::Error(*this, "Text component not linked.");
    }
    return _VisualRoot && _Text;
}

void CompanionName::WhenUpdated() {
    if (Actor) {
        _VisualRoot->SetActive(Actor->IsSpawned());
    } else {
        Destroy(GetSceneObject());
    }
}

} // namespace Vantreel
