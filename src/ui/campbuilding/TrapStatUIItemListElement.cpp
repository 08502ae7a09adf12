/*
 * Fills the rows that show an item's statistics and counts a value up to what the next level or
 * boost gives. SetModel stores the model and writes the current value; if the model asks for
 * animation, WhenUpdated then raises the number frame by frame and PlayPop pulses the labels when
 * the shown text changes. The running number, the last text and the pop's handle carry the
 * animation between frames, so SetModel resets them. The row for special abilities shows no number
 * but shares the tooltip helper.
 */
#include "ui/campbuilding/TrapStatUIItemListElement.h"

#include "app/config/GlobalSoundConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Sprite.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/audio/SoundManager.h"
#include "metagame/items/display/TrapStatsConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/system/DefaultTooltip.h"

namespace Vantreel {

REFLECT(TrapStatUIItemListElement, type) {
    type.FIELD(Icon)
        .FIELD(Name)
        .FIELD(Desc)
        .FIELD(Value)
        .FIELD(ValueEffectCG)
        .FIELD(IconEffect)
        .FIELD(ValueDiff)
        .HANDLER(EXTERN_OnTriggerTooltip);
}

REFLECT(TrapStatSpecialUIItemListElement, type) {
    type.FIELD(Icon).FIELD(Name).FIELD(Desc).HANDLER(EXTERN_OnTriggerTooltip);
}

namespace {

/// Seconds of each half of the pop, and the scales of its two value labels.
constexpr float PopStepSeconds = 0.05f;
constexpr float PopScale = 1.15f;
// The second label rests at half size and grows to full size only during the pop.
constexpr float SecondValueRestScale = 0.5f;

// Turns 0.126 into 12.6, then 13, then 0.13. Differences below half a hundredth become zero, which
// hides the change label in SetModel.
float RoundToHundredths(float value) {
    return Math::Round(value * 100.0f) / 100.0f;
}

// The lambdas hold their own copy of the reference because the tween runs after this function has
// returned. The group must not be null.
Tween FadeTo(const Ref<CanvasGroup>& group, float alpha) {
    return Tweens::Float(
        group, [group] { return group->Alpha(); }, [group](float value) { group->SetAlpha(value); }, alpha,
        PopStepSeconds);
}

// The tooltip is placed in screen space, so without a canvas and its world camera nothing is
// shown.
void ShowTooltip(const Ref<Canvas>& canvas, const TrapStatsConfig& config, const Transform& at,
                 Ref<Object> referenced) {
    const Ref<Camera> camera = canvas ? canvas->WorldCamera() : nullptr;
    if (!camera) {
        return;
    }
    DefaultTooltip::Show({.SpawnerCanvas = canvas,
                          .Title = Localize(config.NameText),
                          .Desc = Localize(config.DescText),
                          .Position = camera->WorldToScreenPoint(at.Position()),
                          .BGHandler = true,
                          .RefObject = referenced,
                          .CloseOnRelease = true});
}

} // namespace

// Defense charges grow by one per level and bypass the config: level 2 with a base value of 3
// gives 5. The boost level does not count for them.
float ItemStatValue::Current() const {
    if (DescValue.Type == EValueType::DefenseCharges) {
        return static_cast<float>(Level) + DescValue.Value;
    }
    return DescValue.GetValue(Config, Level, BoostLevel);
}

// Charges go up by one whether or not a boost is shown, so the 5 above becomes 6. Other types
// advance either the boost level or the level, not both.
float ItemStatValue::Next() const {
    if (DescValue.Type == EValueType::DefenseCharges) {
        return static_cast<float>(Level) + DescValue.Value + 1.0f;
    }
    return showBoost ? DescValue.GetValue(Config, Level, BoostLevel + 1)
                     : DescValue.GetValue(Config, Level + 1, BoostLevel);
}

void TrapStatUIItemListElement::WhenCreated() {
    Super::WhenCreated();
    // With fewer than two labels the list stays empty, and the size checks in SetModel and
    // WhenUpdated then skip the scaling and the pop.
    if (Value.size() >= 2 && Value[0] && Value[1]) {
        _ValueTransforms = {Value[0]->GetComponent<RectTransform>(), Value[1]->GetComponent<RectTransform>()};
    }
}

void TrapStatUIItemListElement::ShowValue(const std::string& text) const {
    UIExtensions::SetText(Value, text);
}

void TrapStatUIItemListElement::SetModel(const StatsVisualData& model) {
    if (!model.Config) {
        return;
    }
    // Returns the effects to the rest state in which a pop begins and ends.
    for (const Ref<CanvasGroup>& group : {ValueEffectCG, IconEffect}) {
        if (group) {
            group->SetAlpha(0.0f);
        }
    }
    if (_ValueTransforms.size() >= 2 && _ValueTransforms[1]) {
        _ValueTransforms[1]->SetLocalScale(Vector3(SecondValueRestScale, SecondValueRestScale, 1.0f));
    }
    _Model = model;
    const TrapStatsConfig& config = *model.Config;
    if (Name) {
        Name->SetLoca(config.NameText);
    }
    if (Desc) {
        Desc->SetLoca(config.DescText);
    }
    if (model.Value.CurrentType() == EValueType::None) {
        UIExtensions::SetActive(Icon, false);
        currentVal = 0.0f;
        ShowValue("");
        _LastText.clear();
    } else {
        UIExtensions::SetActive(Icon, true);
        UIExtensions::SetSprite(Icon, config.Sprite);
        currentVal = model.Value.Current();
        _LastText = config.GetFormatedVal(currentVal);
        ShowValue(_LastText);
    }
    // Going from 12.5 to 14 gives 1.5, shown with a plus sign in front. The label is hidden when
    // the rounded change is zero or the item can't be upgraded.
    if (ValueDiff) {
        const float change = RoundToHundredths(model.Value.Next() - model.Value.Current());
        const std::string formatted = config.GetFormatedVal(change);
        ValueDiff->SetText(change >= 0.0f ? Format("+{0}", formatted) : formatted);
        ValueDiff->GetSceneObject().SetActive(change != 0.0f && model.Upgradable);
    }
    _Seq = {};
}

void TrapStatUIItemListElement::WhenUpdated() {
    if (!_Model.AnimateToNextValue || !_Model.Config) {
        return;
    }
    const float next = _Model.Value.Next();
    // Counting only goes upward; a next value that is equal or lower leaves the number as it is.
    if (currentVal >= next) {
        return;
    }
    // The step comes from the whole difference, not the remaining one, so the speed is constant:
    // from 10 to 15 over one second, a frame of 0.02 seconds adds 0.1. The minimum stops the last
    // step from overshooting.
    const float step = (next - _Model.Value.Current()) * Time::DeltaTime() / kAnimDurationInSec;
    currentVal = std::min(currentVal + step, next);
    const std::string text = _Model.Config->GetFormatedVal(currentVal);
    ShowValue(text);
    // The label is already up to date here; only the pop and its sound wait for the running pop to
    // end.
    if (_Seq.IsActive() && !_Seq.IsComplete()) {
        return;
    }
    if (_Seq.IsActive() && text == _LastText) {
        return;
    }
    // PlayPop indexes both transforms and fades this group without checking them itself.
    if (!ValueEffectCG || _ValueTransforms.size() < 2) {
        return;
    }
    PlayPop();
    SoundManager::Play(GlobalSoundConfig::Instance()->CountingUpSound, Vector3());
    // Stored only when a pop starts, so a text change during a pop is still noticed once that pop
    // completes.
    _LastText = text;
}

void TrapStatUIItemListElement::PlayPop() {
    const Ref<RectTransform> first = _ValueTransforms[0];
    const Ref<RectTransform> second = _ValueTransforms[1];
    Tween sequence = Tweens::Sequence();
    sequence.Append(Tweens::Scale(first, PopScale, PopStepSeconds)).Join(Tweens::Scale(second, 1.0f, PopStepSeconds));
    sequence.Join(FadeTo(ValueEffectCG, 1.0f));
    if (IconEffect) {
        sequence.Join(FadeTo(IconEffect, 1.0f));
    }
    sequence.Append(Tweens::Scale(first, 1.0f, PopStepSeconds))
        .Join(Tweens::Scale(second, SecondValueRestScale, PopStepSeconds));
    sequence.Join(FadeTo(ValueEffectCG, 0.0f));
    if (IconEffect) {
        sequence.Join(FadeTo(IconEffect, 0.0f));
    }
    // Without auto kill the finished sequence stays active, which lets WhenUpdated ask whether it
    // is complete and compare texts before starting another.
    _Seq = sequence.SetAutoKill(false).SetUnscaled();
}

void TrapStatUIItemListElement::EXTERN_OnTriggerTooltip() {
    if (const Ref<DefaultTooltip> tooltip = DefaultTooltip::Instance()) {
        tooltip->ManualHide();
    }
    if (_Model.Config) {
        ShowTooltip(_Model.Canvas, *_Model.Config, GetTransform(), &GetSceneObject());
    }
}

void TrapStatSpecialUIItemListElement::SetModel(const StatsVisualData& model) {
    _Canvas = model.Canvas;
    if (!model.Config) {
        return;
    }
    if (Name) {
        Name->SetLoca(model.Config->NameText);
    }
    if (Desc) {
        Desc->SetLoca(model.Config->DescText);
    }
    // Kept before the icon check, so the config is stored even for a row without an icon.
    _Config = model.Config;
    if (!Icon) {
        return;
    }
    const bool hasValue = model.Value.CurrentType() != EValueType::None;
    Icon->GetSceneObject().SetActive(hasValue);
    if (hasValue) {
        Icon->SetSprite(model.Config->Sprite.Load<Sprite>());
    }
}

void TrapStatSpecialUIItemListElement::EXTERN_OnTriggerTooltip() {
    if (const Ref<DefaultTooltip> tooltip = DefaultTooltip::Instance()) {
        tooltip->ManualHide();
    }
    // The tooltip is anchored to the icon rather than to the row, so it needs the icon as well.
    if (_Canvas && _Config && Icon) {
        ShowTooltip(_Canvas, *_Config, Icon->GetTransform(), &Icon->GetSceneObject());
    }
}

} // namespace Vantreel
