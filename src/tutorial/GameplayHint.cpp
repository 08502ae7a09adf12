#include "tutorial/GameplayHint.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "ui/menus/UIManager.h"

namespace Vantreel {

REFLECT(GameplayHint::Setup, type) {
    type.FIELD(HAlign).FIELD(VAlign).FIELD(Offset).FIELD(Timer).FIELD(TextLocalized);
}

REFLECT(GameplayHint, type) {
    type.FIELD(Label);
}

namespace {

/// The topmost menu asks that gameplay hints stay out of its way.
bool TopmostMenuHidesHints() {
    const Ref<UIMenuBase> menu = UIManager::TopmostMenu();
    return menu && menu->HideGameHints;
}

} // namespace

void GameplayHint::WhenCreated() {
    _Rect = GetSceneObject().GetComponent<RectTransform>();
}

void GameplayHint::Show(const Setup& setup) {
    if (!setup.TextLocalized) {
        return;
    }
    GetSceneObject().SetActive(true);
    _Time = setup.Timer;
    _UnlimitedTime = setup.Timer <= 0.0f;
    if (Label) {
        Label->SetText(Localize(setup.TextLocalized));
    }
    if (_Rect) {
        constexpr float AnchorStep = 0.5f;
        const Vector2 anchor(AnchorStep * static_cast<float>(ToInt(setup.HAlign)),
                             AnchorStep * static_cast<float>(ToInt(setup.VAlign)));
        _Rect->SetAnchorMin(anchor);
        _Rect->SetAnchorMax(anchor);
        _Rect->SetPivot(anchor);
        _Rect->SetAnchoredPosition({setup.Offset.x, setup.Offset.y});
    }
    ApplyHidden(_IsHidden, true);
}

void GameplayHint::Close() {
    GetSceneObject().SetActive(false);
    _IsHidden = false;
}

void GameplayHint::WhenUpdated() {
    ApplyHidden(TopmostMenuHidesHints(), false);
    if (_UnlimitedTime) {
        return;
    }
    _Time -= Time::DeltaTime();
    if (_Time <= 0.0f) {
        Close();
    }
}

void GameplayHint::ApplyHidden(bool hidden, bool force) {
    if (hidden == _IsHidden && !force) {
        return;
    }
    _IsHidden = hidden;
    if (Label) {
        Label->GetSceneObject().SetActive(!hidden);
    }
    // The bubble behind the text goes with it, so that a hidden hint leaves no empty panel on the screen.
    if (const Ref<Graphic> bubble = GetComponent<Graphic>()) {
        bubble->SetEnabled(!hidden);
    }
}

} // namespace Vantreel
