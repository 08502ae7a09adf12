#include "tutorial/GameplayHint.h"

#include "engine/rendering/Screen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/TextLabel.h"
#include "tutorial/TutorialArrow.h"
#include "ui/hud/TapInfoView.h"
#include "ui/hud/WorldWidget.h"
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

/// Screen pixels between the hint and what it leaves free, and the screen's edge.
constexpr float ClearPixels = 8.0f;

/// Where the buttons over the world stand on the screen, and the pointers at them and into the world: the pop-up
/// over a tapped or selected object, every shown arrow on a world widget and every shown arrow in the world. They move
/// with what they stand over, or the camera, so that no place of a hint on the screen is clear of them for good.
struct WorldControls {
    std::array<Rect, 1 + ToInt(TutorialArrowId::Count)> Rects;
    std::size_t Count = 0;

    WorldControls() {
        // The pop-up's buttons, where they stand: not always over the pop-up's target, since they move aside from the
        // screen's edges, the HUD and the target's plate.
        if (const Ref<TapInfoView> view = TapInfoView::Shown()) {
            for (const Ref<SceneObject>& group : {view->Buttons1, view->Buttons2, view->Buttons3}) {
                if (group && group->ActiveSelf()) {
                    Rects[Count++] = RectUtility::ScreenRect(*group->GetComponent<RectTransform>());
                    break;
                }
            }
        }
        for (int id = 0; id < ToInt(TutorialArrowId::Count); ++id) {
            const Ref<TutorialArrow> arrow = TutorialArrow::Registered(static_cast<TutorialArrowId>(id));
            const bool standsOverTheWorld =
                arrow && (!arrow->GetComponent<RectTransform>() || arrow->GetComponentInParent<WorldWidget>());
            if (!standsOverTheWorld || !arrow->GetSceneObject().ActiveInHierarchy()) {
                continue;
            }
            if (const std::optional<Rect> rect = arrow->ScreenRectOverItsMovement()) {
                Rects[Count++] = *rect;
            }
        }
    }

    std::span<const Rect> All() const { return {Rects.data(), Count}; }

    /// Whether a hint there leaves them free and stands on the screen.
    bool LeaveFree(Rect hint) const {
        const Rect grown(hint.x - ClearPixels, hint.y - ClearPixels, hint.width + 2 * ClearPixels,
                         hint.height + 2 * ClearPixels);
        return std::ranges::none_of(All(), [&](const Rect& control) { return grown.Overlaps(control); });
    }
};

/// How far to the side, in screen pixels, a hint at `hint` must move to leave the world's buttons free: none when it
/// does there, else the shortest move that does and keeps it on the screen, or none when there is no such move.
float ShiftClearOf(const WorldControls& controls, Rect hint) {
    if (controls.LeaveFree(hint)) {
        return 0.0f;
    }
    std::optional<float> best;
    const auto consider = [&](float shift) {
        const Rect moved(hint.x + shift, hint.y, hint.width, hint.height);
        const bool onScreen = moved.XMin() >= ClearPixels && moved.XMax() <= Screen::Size().x - ClearPixels;
        if (onScreen && controls.LeaveFree(moved) && (!best || std::abs(shift) < std::abs(*best))) {
            best = shift;
        }
    };
    for (const Rect& control : controls.All()) {
        consider(control.XMin() - 2 * ClearPixels - hint.XMax());
        consider(control.XMax() + 2 * ClearPixels - hint.XMin());
    }
    return best.value_or(0.0f);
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
        _Offset = {setup.Offset.x, setup.Offset.y};
        Place();
    }
    ApplyHidden(_IsHidden, true);
}

void GameplayHint::Close() {
    GetSceneObject().SetActive(false);
    _IsHidden = false;
}

void GameplayHint::WhenUpdated() {
    ApplyHidden(TopmostMenuHidesHints(), false);
    if (_Rect) {
        Place();
    }
    if (_UnlimitedTime) {
        return;
    }
    _Time -= Time::DeltaTime();
    if (_Time <= 0.0f) {
        Close();
    }
}

void GameplayHint::Place() {
    _Rect->SetAnchoredPosition(_Offset);
    const WorldControls controls;
    if (controls.Count == 0) {
        return;
    }
    const Rect hint = RectUtility::ScreenRect(*_Rect);
    const float shift = ShiftClearOf(controls, hint);
    if (shift != 0.0f && hint.width > 0.0f) {
        _Rect->SetAnchoredPosition(_Offset + Vector2(shift * _Rect->GetRect().width / hint.width, 0.0f));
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
