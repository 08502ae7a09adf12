#pragma once

#include "engine/tween/Tween.h"
#include "framework/core/SeededRandom.h"
#include "metagame/items/GameItemConfigIdentifier.h"
#include "ui/loadout/CarouselSlotRequests.h"
#include "ui/loadout/GameItems3DCarouselView.h"

namespace Engine {
class CanvasGroup;
class Material;
class RawImage;
} // namespace Engine

namespace Vantreel {

/// One slot of the 3D item carousel: loads the item's menu model into a preview, moves and fades between the ring's
/// resting points and keeps a selected hero's idle varied. It runs one load at a time and remembers what was asked
/// meanwhile.
class CarouselItemLoaderR2T final : public SceneBehaviour, public CarouselSlotRequests {
    REFLECTED(CarouselItemLoaderR2T, SceneBehaviour);

public:
    /// Animator parameters of the hero screen: the idle's variation, the hero's pose set, and the intro pose.
    static constexpr std::string_view HeroScreen_Variation = "Variation";
    static constexpr std::string_view HeroScreen_Hero = "Hero";
    static constexpr std::string_view HeroScreen_Pose = "Pose";
    /// Seconds of every move, scale, turn and fade.
    static constexpr float TweeningTime = 0.35f;

    /// Runs once when the next move ends.
    Callback<void()> OnTweenCompletedCallbackOneShot;
    /// Raw image materials for available items and for those the player has not unlocked.
    Ref<Material> Default;
    Ref<Material> HeroLocked;
    Ref<CanvasGroup> _CanvasGroup;
    bool _PlayIntroAnimation = false;
    Ref<RawImage> _R2TRawImage;

    void Init(Ref<GameItems3DCarouselView> view, Ref<RectTransform> parentRect);
    void Load(Ref<BaseGameItemConfig> itemConfig, Ref<BaseGameItemConfig> weaponForHero);
    /// Drops the model now, or when the running job ends.
    void Destroy();
    Tween MoveTo(const GameItems3DCarouselView::TransformData& trData, int indexOffset, bool isShow2dUI);
    void ChangeWeapon(const Shared<InventoryItem>& weaponItem);
    void UnlockCarousel() { IsLocked = false; }

    float GetAlpha() const;
    void SetAlpha(float alpha);
    /// 1, 2 or 3 picks the hero screen's pose set of a hero; 0 for every other item.
    static float GetCodeForPlayerConfig(const Ref<BaseGameItemConfig>& config);

private:
    static inline SeededRandom _Random{98};

    void WhenEnabled() override;
    void WhenDisabled() override;

    void LoadById(const GameItemConfigIdentifier& id, const GameItemConfigIdentifier& weaponId, bool isHero);
    bool InstantiateItemAsync(const GameItemConfigIdentifier& itemId);
    bool InstantiateHeroAsync(const GameItemConfigIdentifier& heroId, const GameItemConfigIdentifier& weaponId);
    Routine ItemLoading(GameItemConfigIdentifier itemId, WeakAssetReference model);
    Routine HeroLoading(GameItemConfigIdentifier heroId, WeakAssetReference character, WeakAssetReference weapon,
                        float pose);
    void OnAsyncLoadingJobDone(const GameItemConfigIdentifier& loadedId, const Shared<MenuCharacter::LoadArgs>& args);
    void ServePendingRequests();
    Routine WeaponChange(WeakAssetReference weaponModel);
    void DropModel();
    void OnTweenCompleted();
    void UpdateWorldUIElementOnTop(bool loadingDone);
    Routine HeroAnimationSwitcher();

    Ref<GameItems3DCarouselView> _View;
    RoutineHandle _IdleSwitcher;
};

} // namespace Vantreel
