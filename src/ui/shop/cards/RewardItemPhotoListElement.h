#pragma once

#include "metagame/items/GameItemReward.h"
#include "ui/menus/UIListElement.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAssigner;

/// A slightly tilted photo of one reward of a shop offer: its icon, its name with the count, and a rarity frame for a
/// card, which opens the card's celebration screen.
class RewardItemPhotoListElement final : public UIListElement<GameItemReward> {
    REFLECTED(RewardItemPhotoListElement, UIListElement<GameItemReward>);

public:
    /// Degrees to either side.
    static constexpr float MaxTilt = 3.0f;
    /// The scale of a box's icon.
    static constexpr float BoxIconScale = 1.25f;

    std::vector<Ref<LocalizeTextAssigner>> TitleText;
    Ref<Image> GameItemIcon;
    /// Is tilted.
    Ref<Transform> Root;
    Ref<Image> RarityFrame;

    void SetModel(const GameItemReward& reward) override;
    void CreatePreview() override;
    /// A card with a rarity that shows.
    bool IsRewardClickable() const;
    void ShowCardUpgradeInfoScreen();

private:
    void WhenCreated() override;
    void Randomize();

    GameItemReward _Model;
    float _RundomAngle = 0.0f;
};

} // namespace Vantreel
