#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/statemachines/ActivityState.h"
#include "ui/menus/UIListElement.h"
#include "ui/system/social/AchievementsMenu.h"

namespace Engine {
class Image;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAsset;
struct GameItemReward;
class SimpleProgressBar;
class UIButton;

/// One achievement in the list: its texts, progress, medal and the next tier's reward, which it collects.
class AchievementItemListElement final : public UIListElement<AchievementUiElement> {
    REFLECTED(AchievementItemListElement, UIListElement<AchievementUiElement>);

public:
    ENUM(EAchievementState, Busy, Completed, Collectible, InProgress);

    /// Degrees a second.
    static constexpr float BusySpinSpeed = 256;

    ActivityStateProperty<EAchievementState> State;

    /// Fills the row; a `listIndex` of -1 leaves the background as it is.
    void UpdateAchievement(const Shared<Achievement>& achievement, int listIndex);
    void OnCollect();

    const std::string& AchievementId() const { return _AchievementId; }
    EAchievementState RowState() const { return _ActivityAchievementState.State(); }

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void SetModel(const AchievementUiElement& model) override;

    void SetState(EAchievementState state, const Achievement& achievement, int listIndex);
    void ShowTexts(const Achievement& achievement) const;
    void ShowMedal(const Achievement& achievement) const;
    void ShowReward(const Achievement& achievement) const;
    void OnCollected(const std::string& achievementId, const GameItemReward& reward, bool isCurrency);
    void OnCollectError(const std::string& achievementId);
    /// Refills the row from the state, unless it has been given to another achievement since.
    void RefillIfStillShowing(const std::string& achievementId);

    ActivityState<EAchievementState> _ActivityAchievementState;
    Ref<Image> _BgImage;
    Ref<Image> _RatingImage;
    WeakAssetReference _TinSprite;
    WeakAssetReference _BronzeSprite;
    WeakAssetReference _SilverSprite;
    WeakAssetReference _GoldSprite;
    Ref<TextLabel> _TitleText;
    Ref<TextLabel> _DescriptionText;
    Ref<UIButton> _CollectButton;
    Ref<SimpleProgressBar> _ProgressBar;
    Ref<SceneObject> _RewardItem;
    Ref<Image> _RewardIcon;
    Ref<TextLabel> _RewardAmountText;
    Ref<LocalizeTextAsset> _SecretTitle;
    Ref<LocalizeTextAsset> _SecretDescription;
    Ref<Transform> _BusyIcon;
    std::string _AchievementId;
};

} // namespace Vantreel
