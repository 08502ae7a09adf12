/*
 * Gives a button its look by placing a copy of a style prefab under it, while the button keeps the
 * settings that must outlive that copy. `SpawnStyle` removes the old look, makes the new one and
 * then hands it the icon, title, sound, layout and state, so a style can be changed at any time.
 * Most setters reach the style's images and labels through `Parts`. Enabling applies the icon
 * again and disabling takes it away. Press and interactability changes all end in `ShowState`,
 * which does nothing without a style.
 */
#include "ui/menus/UIButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/Selectable.h"
#include "framework/audio/AudioCueConfig.h"
#include "framework/content/ContentManager.h"
#include "framework/signals/Signal.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIMenuBase.h"
#include "ui/menus/widgets/UIEnlargeButtonHitArea.h"

namespace Vantreel {
namespace {

using EState = UIButtonStyle::EState;

template <class Effect>
void SetEffect(const std::vector<Ref<Image>>& images, float pixels, Color color) {
    for (const Ref<Image>& image : images) {
        if (image) {
            // A second call changes the effect that is already there instead of stacking another
            // on the image.
            const Ref<Effect> effect = image->GetSceneObject().GetOrAddComponent<Effect>();
            effect->EffectDistance = {pixels, pixels};
            effect->EffectColor = color;
        }
    }
}

} // namespace

REFLECT(UIButton, type) {
    type.FIELD(ButtonStyle).FIELD(Icon).FIELD(Title).FIELD(_Text).FIELD(OverrideTapSound).FIELD(_Layout);
    // So that the copy of a live button replaces its copied look instead of adding a second.
    type.FIELD(_Style);
}

void UIButton::WhenCreated() {
    Super::WhenCreated();
    // The style has to exist before `WhenEnabled`, which reads from it whether the button answers
    // the back key.
    SpawnStyle();
    GetSceneObject().GetOrAddComponent<UIEnlargeButtonHitArea>();
}

void UIButton::WhenEnabled() {
    Super::WhenEnabled();
    if (_Style && _Style->FireOnBackPressed) {
        Signal<ApplicationUtils::BackKeyPressedEvent>::Event += {this, &Self::OnBackKeyPressed};
    }
    SetIcon(Icon);
}

void UIButton::WhenDisabled() {
    Super::WhenDisabled();
    // Removed without asking the style, which may have been replaced since the handler was added.
    Signal<ApplicationUtils::BackKeyPressedEvent>::Event -= {this, &Self::OnBackKeyPressed};
    // `Icon` itself is kept, so `WhenEnabled` can load the sprite again. A sprite that was set
    // directly, without a reference, stays in place because nothing here could bring it back.
    if (!Icon.IsNullOrEmpty()) {
        // A hidden button must not keep its icon loaded.
        SetIcon(Ref<Sprite>());
    }
}

void UIButton::WhenDestroyed() {
    _Glint.Detach();
    Super::WhenDestroyed();
}

void UIButton::OnBackKeyPressed(const ApplicationUtils::BackKeyPressedEvent& press) {
    if (IsActiveAndEnabled() && UIMenuBase::TakeBackKey(press, GetComponentInParent<UIMenuBase>().Get())) {
        // Invokes the click directly and so bypasses `OnPointerClick`, where the tap sound is
        // played.
        OnClick.Invoke(*this);
    }
}

void UIButton::SetStyle(Ref<SceneObject> style) {
    ButtonStyle = style;
    SpawnStyle();
}

void UIButton::DestroyStyleInstance() {
    // The glint was attached to images of the style, so it must let go of them before they are
    // destroyed.
    _Glint.Detach();
    if (const Ref<UIButtonStyle> style = std::exchange(_Style, nullptr)) {
        ContentManager::Destroy(style->GetSceneObject());
    }
}

void UIButton::SpawnStyle() {
    // Without a prefab the present look stays, also after `SetStyle` with an empty reference.
    if (!ButtonStyle) {
        return;
    }
    DestroyStyleInstance();

    const Ref<SceneObject> instance = InstantiateUI(ButtonStyle, nullptr, 0);
    instance->SetName(ButtonStyle->Name() + " Style");
    instance->SetLayer(GetSceneObject().Layer());
    // The prefab's root object must carry the `UIButtonStyle`; the steps below depend on it.
    _Style = instance->GetComponent<UIButtonStyle>();

    SetIcon(Icon);
    if (_Text) {
        UIExtensions::SetText(_Style->Title, _Text);
    }
    // Comes after `_Text` on purpose of order: when both are set, `Title` overwrites it, and an
    // empty `Title` leaves it alone.
    SetTitle(Title);
    if (OverrideTapSound) {
        _Style->TapSound = OverrideTapSound;
    }
    _Style->ApplyLayout(_Layout);
    _Glint.Attach(_Style->GlintImages);
    // The new copy knows nothing of the button's state, so a button that is already unusable has
    // to show it again.
    if (!Interactable()) {
        OnInactive();
    }
}

void UIButton::SetLayout(UIButtonStyle::ELayout layout) {
    // Before there is a style the layout is only remembered, and `SpawnStyle` applies it later. An
    // unchanged layout costs nothing.
    if (std::exchange(_Layout, layout) != layout && _Style) {
        _Style->ApplyLayout(layout);
    }
}

void UIButton::SetTitle(const WeakAssetReference& title) {
    Title = title;
    if (!Parts(&UIButtonStyle::Title).empty() && !Title.IsNullOrEmpty()) {
        UIExtensions::SetText(_Style->Title, Localize(Title.Load<LocalizeTextAsset>()));
    }
}

void UIButton::SetTitle(std::string_view title) {
    // The words go to the present style and are not stored, so the next `SpawnStyle` falls back on
    // `_Text` or `Title`.
    UIExtensions::SetText(Parts(&UIButtonStyle::Title), title);
}

void UIButton::SetTitleColor(Color color) {
    for (const Ref<LocalizeTextAssigner>& title : Parts(&UIButtonStyle::Title)) {
        if (const Ref<TextLabel> label = title ? title->GetComponent<TextLabel>() : nullptr) {
            label->SetColor(color);
        }
    }
}

void UIButton::SetIcon(const WeakAssetReference& icon, std::string_view suffix) {
    // An equal reference is not copied, because this one remembers the sprite that it has loaded.
    if (Icon != icon) {
        Icon = icon;
    }
    // An empty reference does not clear the images; they keep what they show, such as the prefab's
    // own icon.
    if (!Icon.IsNullOrEmpty()) {
        UIExtensions::SetSprite(Parts(&UIButtonStyle::Icon), Icon, suffix);
    }
}

void UIButton::SetIcon(Ref<Sprite> sprite) {
    UIExtensions::SetSprite(Parts(&UIButtonStyle::Icon), sprite);
}

void UIButton::SetIconWithColor(Ref<Sprite> sprite, Color color, bool replaceDefaultIcon) {
    if (Parts(&UIButtonStyle::Icon).empty()) {
        return;
    }
    if (replaceDefaultIcon) {
        // With the reference emptied, disabling does not remove the new sprite and enabling does
        // not overwrite it. Otherwise a set `Icon` returns the next time the button is enabled.
        Icon = WeakAssetReference::Empty;
    }
    SetIcon(sprite);
    UIExtensions::SetColor(_Style->Icon, color);
}

void UIButton::SetSpriteMaterial(Ref<Material> material) {
    UIExtensions::SetSpriteMaterial(Parts(&UIButtonStyle::Icon), material);
}

void UIButton::SetIconOutline(float pixels, Color color) {
    SetEffect<Outline>(Parts(&UIButtonStyle::Icon), pixels, color);
}

void UIButton::SetIconShadow(float pixels, Color color) {
    SetEffect<Shadow>(Parts(&UIButtonStyle::Icon), pixels, color);
}

void UIButton::SetImageFilling(float value) {
    for (const Ref<Component>& part : Parts(&UIButtonStyle::OptionalDataObjects)) {
        // The list may hold components of other kinds, and a fill amount matters only to images of
        // the filled type.
        if (const Ref<Image> image = part.As<Image>(); image && image->ImageType == EImageType::Filled) {
            image->SetFillAmount(value);
        }
    }
}

void UIButton::SetInteractable(const SceneObject& button, bool enable) {
    if (const Ref<Button> plain = button.GetComponent<Button>()) {
        plain->SetInteractable(enable);
    }
    if (const Ref<UIButton> styled = button.GetComponent<UIButton>()) {
        styled->SetInteractable(enable);
    }
}

void UIButton::OnPointerClick(PointerEventData& event) {
    Super::OnPointerClick(event);
    if (_Style) {
        _Style->PlaySound();
    }
}

void UIButton::OnPressed() {
    // A press on an unusable button leaves its inactive or busy look as it is.
    if (Interactable()) {
        ShowState(EState::Pressed);
    }
}

void UIButton::OnReleased() {
    // Being busy matters only while the button is not interactable, and then it takes precedence
    // over the inactive look.
    const EState unusable = IsBusy() ? EState::Busy : EState::Inactive;
    ShowState(Interactable() ? EState::Normal : unusable);
}

void UIButton::OnInactive() {
    ShowState(IsBusy() ? EState::Busy : EState::Inactive);
}

void UIButton::OnActive() {
    // A button that becomes usable while it is still held down goes straight to the pressed look,
    // not to the normal one.
    ShowState(_IsPressed ? EState::Pressed : EState::Normal);
}

void UIButton::ShowState(EState state) const {
    if (_Style) {
        _Style->SetButtonState(state);
    }
}

} // namespace Vantreel
