#pragma once

#include "ui/loadout/MenuCharacter.h"
#include "ui/menus/UIListElement.h"
#include "ui/shop/rewards/GameItemRewardUIModel.h"

namespace Engine {
class Image;
class RawImage;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAssigner;

/// What a polaroid shows.
struct PolaroidRewardImageModel {
    GameItemRewardUIModel Reward{};
};

/// A tilted picture of one reward with its rendered model, its name and its level.
class PolaroidRewardImageListElement final : public UIListElement<PolaroidRewardImageModel> {
    REFLECTED(PolaroidRewardImageListElement, UIListElement<PolaroidRewardImageModel>);

public:
    using DataModel = PolaroidRewardImageModel;

    /// Degrees to either side.
    static constexpr float MaxTilt = 30.0f;

    /// Receives the rendered model.
    Ref<RawImage> R2TRawImage;
    std::vector<Ref<LocalizeTextAssigner>> TitleText;
    /// Each takes the level.
    std::vector<Ref<LocalizeTextAssigner>> LevelText;
    Ref<Image> GameItemIcon;
    Ref<Transform> Root;

    void SetModel(const DataModel& model) override;
    void CreatePreview() override;

    const Shared<MenuCharacter::LoadArgs>& CurrentPreview() const { return _CurrLoadingArgs; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void Randomize();
    void ShowModel();

    DataModel _Model;
    float _RundomAngle = 0.0f;
    Shared<MenuCharacter::LoadArgs> _CurrLoadingArgs;
};

} // namespace Vantreel
