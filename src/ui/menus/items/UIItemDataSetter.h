#pragma once

#include "framework/types/HashString.h"
#include "ui/menus/UIExtensions.h"

namespace Vantreel {

class BaseGameItem;

/// The part of an item view that shows the item's name, numbers and icons. Any list may be empty. `Set` builds a text
/// or loads an icon only when it has changed.
struct UIItemDataSetter {
    REFLECTED_VALUE(UIItemDataSetter);

    UIExtensions::Parts<Image> Icon;
    UIExtensions::Parts<Image> LargeIcon;
    UIExtensions::Parts<Image> IconBaseLevel;
    UIExtensions::Parts<Image> LargeIconBaseLevel;
    /// Each label's own text takes the value as {0}.
    UIExtensions::Labels Name;
    UIExtensions::Labels Desc;
    UIExtensions::Labels Amount;
    UIExtensions::Labels Level;
    UIExtensions::Labels NextLevel;
    UIExtensions::Labels MaxLevel;

    /// Forgets the numbers that are shown.
    void Init();
    void Set(const BaseGameItem& item);
    /// Releases the icons; the next `Set` loads those again that are gone.
    void UnloadAssets();

    /// The item's icon, or its variant with the suffix if there is one. It is loaded unless the cache still holds it.
    static Ref<Sprite> GetCachedIconOrNew(const BaseGameItem& item, WeakAssetReference& cachedImage,
                                          Ref<Sprite>& cachedSprite, std::string_view suffix = {});
    /// The path of the asset that `GetCachedIconOrNew` loads; empty for an unknown one.
    static std::string GetCachedAssetPath(const WeakAssetReference& asset, std::string_view suffix = {});

private:
    /// A number and its text.
    struct CachedNumber {
        std::optional<int> Value;
        std::string Text;

        void Show(const UIExtensions::Labels& labels, int value, std::string (*toText)(int));
    };

    /// An icon that has been loaded.
    struct CachedIcon {
        std::string_view Suffix{};
        WeakAssetReference Reference{};
        Ref<Sprite> Loaded{};

        void Show(const UIExtensions::Parts<Image>& images, const BaseGameItem& item);
    };

    static constexpr std::string_view LargeSuffix = "_Large";

    CachedIcon _CachedIcon;
    CachedIcon _CachedIconLarge{LargeSuffix};
    CachedIcon _CachedIconBaseLevel;
    CachedIcon _CachedIconLargeBaseLevel{LargeSuffix};
    CachedNumber _CashedAmount;
    CachedNumber _CashedLevel;
    CachedNumber _CashedNextLevel;
    CachedNumber _CashedMaxLevel;
    std::optional<HashString> _CashedName;
    std::optional<HashString> _CashedDesc;
};

} // namespace Vantreel
