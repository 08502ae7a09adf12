/*
 * Forwards one value to the matching setter of each label, image, list or button through ForEach.
 * Values pass on as given: nothing here clamps a number or checks an asset for null. The lambdas
 * capture by reference, which works because ForEach runs them before it returns.
 */
#include "ui/menus/UIExtensions.h"

#include "engine/rendering/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/Slider.h"
#include "framework/content/ContentManager.h"

namespace Vantreel::UIExtensions {

void SetText(const Labels& texts, std::string_view text) {
    ForEach(texts, [&](LocalizeTextAssigner& label) { label.SetText(text); });
}

void SetText(const Labels& texts, int number) {
    ForEach(texts, [&](LocalizeTextAssigner& label) { label.SetText(number); });
}

// The labels get the asset itself, not its current text, so turning it into text is left to each
// label.
void SetText(const Labels& texts, Ref<LocalizeTextAsset> text) {
    ForEach(texts, [&](LocalizeTextAssigner& label) { label.SetLoca(text); });
}

void SetText(const Parts<TextLabel>& texts, std::string_view text) {
    ForEach(texts, [&](TextLabel& label) { label.SetText(text); });
}

// Every label is handed the same shared builder, so they do not get separate buffers.
void SetStringBuilder(const Labels& texts, const Shared<GarbageReducedString>& builder) {
    ForEach(texts, [&](LocalizeTextAssigner& label) { label.SetStringBuilder(builder); });
}

void SetFormat(const Labels& texts, Ref<LocalizeTextAsset> format, const TextArguments& args) {
    ForEach(texts, [&](LocalizeTextAssigner& label) { label.SetLocaWithArgs(format, args); });
}

// Unlike SetFormat, this passes no pattern, so labels in one list can show different sentences
// around the same arguments.
void SetDefaultLocaWithArgs(const Labels& texts, const TextArguments& args) {
    ForEach(texts, [&](LocalizeTextAssigner& label) { label.SetDefaultLocaWithArgs(args); });
}

void SetColor(const Parts<Image>& images, Color color) {
    ForEach(images, [&](Image& image) { image.SetColor(color); });
}

void SetSprite(const Parts<Image>& images, Ref<Sprite> sprite) {
    ForEach(images, [&](Image& image) { image.SetSprite(sprite); });
}

void SetSprite(const Parts<Image>& images, const WeakAssetReference& sprite, std::string_view suffix) {
    // Without a part to show it, the sprite is neither looked up nor loaded.
    if (HasAny(images)) {
        // The existence test comes first so that a missing variant falls back to the plain sprite.
        // The result is loaded once and shared by all the images.
        const bool hasVariant = !suffix.empty() && ContentManager::Exists(sprite, suffix);
        SetSprite(images, sprite.Load<Sprite>(hasVariant ? suffix : ""));
    }
}

// Images without a "_Large" variant still get a sprite, the plain one.
void SetSpriteLarge(const Parts<Image>& images, const WeakAssetReference& sprite) {
    SetSprite(images, sprite, "_Large");
}

void SetSpriteMaterial(const Parts<Image>& images, Ref<Material> material) {
    ForEach(images, [&](Image& image) { image.SetMaterial(material); });
}

void SetFillAmount(const Parts<Image>& images, float amount) {
    ForEach(images, [&](Image& image) { image.SetFillAmount(amount); });
}

void SetTexture(const Parts<RawImage>& images, Ref<Texture> texture) {
    ForEach(images, [&](RawImage& image) { image.SetTexture(texture); });
}

void SetValue(const Parts<Slider>& sliders, float value) {
    ForEach(sliders, [&](Slider& slider) { slider.SetValue(value); });
}

// Alpha does more than fade: at 0 the group also counts as blocking in UIButtonBase, so buttons
// below it become unusable when they next check their groups.
void SetAlpha(const Parts<CanvasGroup>& groups, float alpha) {
    ForEach(groups, [&](CanvasGroup& group) { group.SetAlpha(alpha); });
}

void SetCapacity(const Parts<UIList>& lists, int capacity) {
    ForEach(lists, [&](UIList& list) { list.SetCapacity(capacity); });
}

// Only buttons whose busy flag really changes refresh their look, so repeating the same value is
// cheap.
void SetIsBusy(const Parts<UIButton>& buttons, bool isBusy) {
    ForEach(buttons, [&](UIButton& button) { button.SetIsBusy(isBusy); });
}

// Reaches only buttons that already have their style; for the others the title setter does
// nothing, and the call has to be repeated later.
void SetTitle(const Parts<UIButton>& buttons, std::string_view title) {
    ForEach(buttons, [&](UIButton& button) { button.SetTitle(title); });
}

void SetLayout(const Parts<UIButton>& buttons, UIButtonStyle::ELayout layout) {
    ForEach(buttons, [&](UIButton& button) { button.SetLayout(layout); });
}

void SetIcon(const Parts<UIButton>& buttons, const WeakAssetReference& icon) {
    ForEach(buttons, [&](UIButton& button) { button.SetIcon(icon); });
}

} // namespace Vantreel::UIExtensions
