#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/core/ApplicationUtils.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/menus/UIButtonStyle.h"
#include "ui/menus/UIList.h"
#include "ui/menus/widgets/ButtonGlint.h"

namespace Engine {
class Material;
class Sprite;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAsset;

/// A button whose whole look is a copy of a style template, made when the button is first active.
/// Until then, and where the style lacks a part, the setters of that part do nothing.
class UIButton : public UIButtonBase {
    REFLECTED(UIButton, UIButtonBase);

public:
    /// A template with a `UIButtonStyle` on its root.
    Ref<SceneObject> ButtonStyle;
    WeakAssetReference Icon;
    WeakAssetReference Title;
    Ref<AudioCueConfig> OverrideTapSound;

    Ref<UIButtonStyle> Style() const { return _Style; }
    void SetStyle(Ref<SceneObject> style);
    void DestroyStyleInstance();

    UIButtonStyle::ELayout Layout() const { return _Layout; }
    void SetLayout(UIButtonStyle::ELayout layout);

    bool ActiveSelf() const { return GetSceneObject().ActiveSelf(); }

    void SetTitle(const WeakAssetReference& title);
    void SetTitle(std::string_view title);
    void SetTitleColor(Color color);

    /// Takes the variant with the suffix if there is one.
    void SetIcon(const WeakAssetReference& icon, std::string_view suffix = {});
    void SetIcon(Ref<Sprite> sprite);
    /// With `replaceDefaultIcon` the authored icon does not come back when the button is next enabled.
    void SetIconWithColor(Ref<Sprite> sprite, Color color, bool replaceDefaultIcon);
    void SetSpriteMaterial(Ref<Material> material);
    void SetIconOutline(float pixels, Color color);
    void SetIconShadow(float pixels, Color color);

    /// Fills the style's filled images.
    virtual void SetImageFilling(float value);

    /// Shows the models, such as prices, in each of the style's lists.
    template <std::ranges::sized_range Models>
    void SetListData(const Models& models) {
        for (const Ref<UIList>& list : Parts(&UIButtonStyle::List)) {
            if (list) {
                list->Show(models);
            }
        }
    }

    /// Switches the plain and the styled button of an object, whichever it has.
    static void SetInteractable(const SceneObject& button, bool enable);
    using UIButtonBase::SetInteractable;

    /// These take effect when the glint is next played or stopped.
    float GlintOffset() const { return _Glint.Settings.x; }
    float GlintSpeed() const { return _Glint.Settings.w; }
    void SetGlintOffset(float offset) { _Glint.Settings.x = offset; }
    void SetGlintSpeed(float speed) { _Glint.Settings.w = speed; }

    /// The glint runs until it is stopped, whatever `once` says.
    void PlayGlintEffect([[maybe_unused]] bool once, float speed) { _Glint.Play(speed); }
    void StopGlintEffect() { _Glint.Stop(); }
    bool IsGlintPlaying() const { return _Glint.IsPlaying(); }

    void CreatePreview() override { SpawnStyle(); }
    void OnPointerClick(PointerEventData& event) override;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    void OnPressed() override;
    void OnReleased() override;
    void OnInactive() override;
    void OnActive() override;

    /// One of the style's lists of parts; empty without a style.
    template <class T>
    const std::vector<Ref<T>>& Parts(std::vector<Ref<T>> UIButtonStyle::* parts) const {
        static const std::vector<Ref<T>> none;
        return _Style ? *_Style.*parts : none;
    }

private:
    void SpawnStyle();
    void ShowState(UIButtonStyle::EState state) const;
    void OnBackKeyPressed(const ApplicationUtils::BackKeyPressedEvent& event);

    /// A title that content writes in place; `Title` wins over it.
    Ref<LocalizeTextAsset> _Text;
    UIButtonStyle::ELayout _Layout = UIButtonStyle::ELayout::Title;
    Ref<UIButtonStyle> _Style;
    ButtonGlint _Glint;
};

} // namespace Vantreel
