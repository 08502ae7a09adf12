/*
 * Writes an item's texts, numbers and icons into the UI and remembers what it last wrote, to save
 * work on the next call. Names and descriptions are compared by hash, numbers by value and icons
 * by asset reference. The icon path is built by one function for both loading and unloading, so
 * the two agree on the asset.
 */
#include "ui/menus/items/UIItemDataSetter.h"

#include "engine/rendering/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/content/ContentManager.h"
#include "framework/util/TextUtils.h"
#include "metagame/items/BaseGameItem.h"

namespace Vantreel {
namespace {

std::string Grouped(int number) {
    return Utils::ToSeparatedString(number);
}

std::string Plain(int number) {
    return std::to_string(number);
}

// The exchange stores the new hash and returns the old one. An empty optional equals no hash, so
// the first call writes even an empty text.
void ShowIfChanged(const UIExtensions::Labels& labels, const std::string& text, std::optional<HashString>& shown) {
    if (const HashString hash(text); std::exchange(shown, hash) != hash) {
        UIExtensions::SetFormatEx(labels, text);
    }
}

} // namespace

REFLECT(UIItemDataSetter, type) {
    type.FIELD(Icon).FIELD(LargeIcon).FIELD(IconBaseLevel).FIELD(LargeIconBaseLevel);
    type.FIELD(Name).FIELD(Desc).FIELD(Amount).FIELD(Level).FIELD(NextLevel).FIELD(MaxLevel);
}

// Name and description hashes and the icons are kept; only the numbers are converted to text
// again.
void UIItemDataSetter::Init() {
    _CashedAmount = _CashedLevel = _CashedNextLevel = _CashedMaxLevel = {};
}

void UIItemDataSetter::Set(const BaseGameItem& item) {
    const Shared<ItemLevelData> data = item.GetItemData();
    ShowIfChanged(Name, Localize(data->Name), _CashedName);
    ShowIfChanged(Desc, Localize(data->Desc), _CashedDesc);

    _CashedAmount.Show(Amount, item.Amount(), Grouped);
    _CashedLevel.Show(Level, item.Level, Plain);
    _CashedNextLevel.Show(NextLevel, item.NextLevel(), Plain);
    _CashedMaxLevel.Show(MaxLevel, item.MaxLevel(), Plain);

    // An item has one icon for all its levels.
    _CachedIcon.Show(Icon, item);
    _CachedIconLarge.Show(LargeIcon, item);
    // These two caches have the same suffixes as the two above and so resolve to the same assets.
    _CachedIconBaseLevel.Show(IconBaseLevel, item);
    _CachedIconLargeBaseLevel.Show(LargeIconBaseLevel, item);
}

void UIItemDataSetter::UnloadAssets() {
    for (const CachedIcon* icon :
         {&_CachedIcon, &_CachedIconLarge, &_CachedIconBaseLevel, &_CachedIconLargeBaseLevel}) {
        if (!icon->Reference.IsNullOrEmpty()) {
            ContentManager::Unload(GetCachedAssetPath(icon->Reference, icon->Suffix));
        }
    }
}

Ref<Sprite> UIItemDataSetter::GetCachedIconOrNew(const BaseGameItem& item, WeakAssetReference& cachedImage,
                                                 Ref<Sprite>& cachedSprite, std::string_view suffix) {
    // The sprite is tested as well as the reference, since it can be gone while the item still
    // names the same icon.
    if (const WeakAssetReference icon = item.Icon(); !cachedSprite || cachedImage != icon) {
        cachedImage = icon;
        cachedSprite = ContentManager::Load<Sprite>(GetCachedAssetPath(icon, suffix));
    }
    return cachedSprite;
}

std::string UIItemDataSetter::GetCachedAssetPath(const WeakAssetReference& asset, std::string_view suffix) {
    std::string path = ContentManager::ToPath(asset);
    if (!path.empty() && !suffix.empty() && ContentManager::Exists(path, suffix)) {
        // "Icons/Sword.png" with "_Large" becomes "Icons/Sword_Large.png". Without a dot, `rfind`
        // gives `npos`, which `min` turns into the length, so the suffix goes at the end.
        path.insert(std::min(path.rfind('.'), path.size()), suffix);
    }
    return path;
}

// Only the conversion to text is cached; the labels are written on every call. With no labels the
// value is not recorded either.
void UIItemDataSetter::CachedNumber::Show(const UIExtensions::Labels& labels, int value, std::string (*toText)(int)) {
    if (labels.empty()) {
        return;
    }
    if (std::exchange(Value, value) != value) {
        Text = toText(value);
    }
    UIExtensions::SetFormatEx(labels, Text);
}

void UIItemDataSetter::CachedIcon::Show(const UIExtensions::Parts<Image>& images, const BaseGameItem& item) {
    // Without an image to fill, nothing is loaded, and the reference stays as it was.
    if (UIExtensions::HasAny(images)) {
        UIExtensions::SetSprite(images, GetCachedIconOrNew(item, Reference, Loaded, Suffix));
    }
}

} // namespace Vantreel
