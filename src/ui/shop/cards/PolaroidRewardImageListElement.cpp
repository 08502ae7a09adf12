/*
 * Shows one reward as a tilted photo with its name, its level and a rendered model. SetModel fills
 * the labels, asks ShowModel for the preview and then confirms a pending upgrade of the item. The
 * current load arguments are the state shared between calls: each new model and the element's
 * destruction first clear them.
 */
#include "ui/shop/cards/PolaroidRewardImageListElement.h"

#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/loadout/Render2TextureHelper.h"
#include "ui/loadout/UIModelPreviewRigManager.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

REFLECT(PolaroidRewardImageListElement, type) {
    type.FIELD(R2TRawImage).FIELD(TitleText).FIELD(LevelText).FIELD(GameItemIcon).FIELD(Root);
}

void PolaroidRewardImageListElement::WhenCreated() {
    Super::WhenCreated();
    Randomize();
    GetSceneObject().SetActive(false);
}

void PolaroidRewardImageListElement::WhenDestroyed() {
    // The preview is given up before the base class tears the element down.
    Render2TextureHelper::SetModel(_CurrLoadingArgs, nullptr);
    Super::WhenDestroyed();
}

void PolaroidRewardImageListElement::CreatePreview() {
    Super::CreatePreview();
    Randomize();
}

// Picks a new angle within MaxTilt degrees to either side and turns the root about its z axis. It
// runs at creation and again for each CreatePreview.
void PolaroidRewardImageListElement::Randomize() {
    _RundomAngle = GlobalRandom::Range(-MaxTilt, MaxTilt);
    if (Root) {
        Root->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, _RundomAngle));
    }
}

void PolaroidRewardImageListElement::SetModel(const DataModel& model) {
    _Model = model;
    const GameItemRewardUIModel& reward = model.Reward;
    const Ref<BaseGameItemConfig> config = reward.ItemConfig;
    // A missing config gives an empty name, and the labels are still written, so no text of an
    // earlier reward stays.
    const std::string name = config ? config->GetName(1) : std::string();
    for (const Ref<LocalizeTextAssigner>& label : TitleText) {
        if (label) {
            label->SetDefaultLocaWithArgs({name});
        }
    }
    for (const Ref<LocalizeTextAssigner>& label : LevelText) {
        if (label) {
            label->SetDefaultLocaWithArgs({ToText(reward.Level)});
        }
    }
    ShowModel();
    if (!config.Is<GameItemConfig>()) {
        return;
    }
    const Shared<InventoryItem> item = PlayerProfile::Client().FindInventoryItem(config->ConfigId);
    // Showing the reward counts as having seen the upgrade, so it is confirmed and saved here.
    if (item && item->HasUnconfirmedUpgrade()) {
        item->ConfirmUpgrade(/*save=*/true);
    }
}

void PolaroidRewardImageListElement::ShowModel() {
    // The previous preview goes once its load has finished, also when it is still loading now.
    Render2TextureHelper::SetModel(_CurrLoadingArgs, nullptr);
    const GameItemRewardUIModel& reward = _Model.Reward;
    const Ref<GameItemConfig> config = reward.ItemConfig.As<GameItemConfig>();
    if (!config) {
        return;
    }
    const WeakAssetReference model = BaseGameItem::GetPrefab(*config, reward.Level);
    // The old preview is already cleared at this point, so a reward without a model shows none
    // instead of the previous one.
    if (model.IsNullOrEmpty()) {
        return;
    }
    auto args = MakeShared<MenuCharacter::LoadArgs>();
    args->CharacterPath = MenuCharacter::TryGetMenuAssetReference(model);
    args->Image = R2TRawImage;
    // The new arguments become the current ones before the preview is requested, so that a later
    // model or the destruction can drop this load even if it is unfinished.
    Render2TextureHelper::SetModel(_CurrLoadingArgs, args);
    UIModelPreviewRigManager::CreatePreview(args);
}

} // namespace Vantreel
