#pragma once

#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"

namespace Engine {
class CanvasGroup;
class RawImage;
class Slider;
class TextLabel;
class Texture;
} // namespace Engine

/// Each of these applies one value to every part of an authored list, in order, and passes over missing parts.
namespace Vantreel::UIExtensions {

template <class T>
using Parts = std::vector<Ref<T>>;

using Labels = Parts<LocalizeTextAssigner>;

template <class T, class Action>
void ForEach(const Parts<T>& parts, Action action) {
    for (const Ref<T>& part : parts) {
        if (part) {
            std::invoke(action, *part);
        }
    }
}

template <class T>
bool HasAny(const Parts<T>& parts) {
    return std::ranges::any_of(parts, [](const Ref<T>& part) { return part != nullptr; });
}

void SetText(const Labels& texts, std::string_view text);
void SetText(const Labels& texts, int number);
void SetText(const Labels& texts, Ref<LocalizeTextAsset> text);
void SetText(const Parts<TextLabel>& texts, std::string_view text);
void SetStringBuilder(const Labels& texts, const Shared<GarbageReducedString>& builder);

/// Shows `format` with the arguments in its placeholders.
void SetFormat(const Labels& texts, Ref<LocalizeTextAsset> format, const TextArguments& args);

template <std::convertible_to<TextArgument>... Args>
void SetFormat(const Labels& texts, Ref<LocalizeTextAsset> format, const Args&... args) {
    SetFormat(texts, format, TextArguments{args...});
}

/// Shows each label's own authored text with the arguments in its placeholders.
void SetDefaultLocaWithArgs(const Labels& texts, const TextArguments& args);

template <std::convertible_to<TextArgument>... Args>
void SetFormatEx(const Labels& texts, const Args&... args) {
    SetDefaultLocaWithArgs(texts, TextArguments{args...});
}

void SetColor(const Parts<Image>& images, Color color);
void SetSprite(const Parts<Image>& images, Ref<Sprite> sprite);
/// Takes the variant with the suffix if there is one, and else the plain sprite.
void SetSprite(const Parts<Image>& images, const WeakAssetReference& sprite, std::string_view suffix = {});
void SetSpriteLarge(const Parts<Image>& images, const WeakAssetReference& sprite);
void SetSpriteMaterial(const Parts<Image>& images, Ref<Material> material);
void SetFillAmount(const Parts<Image>& images, float amount);
void SetTexture(const Parts<RawImage>& images, Ref<Texture> texture);
void SetValue(const Parts<Slider>& sliders, float value);
void SetAlpha(const Parts<CanvasGroup>& groups, float alpha);

template <class T>
void SetEnable(const Parts<T>& components, bool enabled) {
    ForEach(components, [&](T& component) { component.SetEnabled(enabled); });
}

/// Switches scene objects, or the objects of components.
template <class T>
void SetActive(const Parts<T>& parts, bool active) {
    ForEach(parts, [&](T& part) { part.GetSceneObject().SetActive(active); });
}

void SetCapacity(const Parts<UIList>& lists, int capacity);

template <class Model = void, std::ranges::sized_range Models>
void Show(const Parts<UIList>& lists, const Models& models) {
    ForEach(lists, [&](UIList& list) { list.Show<Model>(models); });
}

template <std::derived_from<UIButtonBase> T>
void SetInteractable(const Parts<T>& buttons, bool interactable) {
    ForEach(buttons, [&](UIButtonBase& button) { button.SetInteractable(interactable); });
}

void SetIsBusy(const Parts<UIButton>& buttons, bool isBusy);
void SetTitle(const Parts<UIButton>& buttons, std::string_view title);
void SetLayout(const Parts<UIButton>& buttons, UIButtonStyle::ELayout layout);
void SetIcon(const Parts<UIButton>& buttons, const WeakAssetReference& icon);

/// For transition tweens and effects.
template <class Handler>
void DoTrigger(const Parts<Handler>& handlers) {
    ForEach(handlers, &Handler::DoTrigger);
}

template <class Handler>
void ForceEnd(const Parts<Handler>& handlers) {
    ForEach(handlers, &Handler::ForceEnd);
}

} // namespace Vantreel::UIExtensions
