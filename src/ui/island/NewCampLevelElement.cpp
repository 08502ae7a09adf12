/*
 * Fills one island page of the camp level screen and opens the tooltip for its reward. SetModel
 * stores the model and then updates the item cards, the reward image and the progress bar from it.
 * The reward is looked up again through IslandReward wherever it's needed, so _Model is the state
 * the methods share. The loading arguments of the 3D preview stay in _DeafultLoadingArgs until
 * DestroyCurrentModels clears them.
 */
#include "ui/island/NewCampLevelElement.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "metagame/island/IslandConfig.h"
#include "metagame/items/BaseGameItem.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "metagame/shop/PremiumPassConfig.h"
#include "ui/island/IslandInfo.h"
#include "ui/loadout/Render2TextureHelper.h"
#include "ui/loadout/UIModelPreviewRigManager.h"
#include "ui/menus/UIList.h"
#include "ui/shop/cards/GachaItemCardPreviewIslandElement.h"
#include "ui/system/DefaultTooltip.h"
#include "ui/system/progress/CampLevelProgressUI.h"

namespace Vantreel {

REFLECT(NewCampLevelElement, type) {
    type.FIELD(RewardList)
        .FIELD(RawImageMaterialDefault)
        .FIELD(R2TRawImage)
        .FIELD(_ProgressUI)
        .HANDLER(EXTERN_OnTriggerTooltip);
}

namespace {

/// The island's finish reward, as the player gets it.
std::optional<GameItemReward> IslandReward(const Ref<IslandConfig>& island) {
    const Ref<PremiumPassConfig> pass = PremiumPassConfig::Instance();
    if (!pass || !island) {
        return std::nullopt;
    }
    const std::vector<GameItemReward>& rewards = pass->GetIslandRewardsFor(island);
    // Only the first reward counts. An island without rewards gives the same empty result as a
    // missing pass or island, so callers need a single check.
    return rewards.empty() ? std::nullopt : std::optional(rewards.front());
}

} // namespace

void NewCampLevelElement::WhenCreated() {
    Super::WhenCreated();
    // Reset on creation and not in SetModel, because a page that gets a new model keeps the size
    // it was given before.
    _WasScaleGemFixApplied = false;
}

std::string NewCampLevelElement::GetIslandName() const {
    // Both the island and its name text may be null; either case gives an empty name.
    return _Model.IslandConfig && _Model.IslandConfig->IslandName ? _Model.IslandConfig->IslandName->Text()
                                                                  : std::string();
}

void NewCampLevelElement::SetModel(const Model& model) {
    _Model = model;
    if (RewardList) {
        std::vector<GachaItemCardPreviewIslandModel> cards;
        if (const Ref<IslandInfo> info = IslandInfo::Instance()) {
            info->GetCurrentItemsToFind(model.IslandConfig, cards, model.Canvas, false);
        }
        // The list is shown even without an IslandInfo instance. It then gets an empty vector, so
        // no cards of an earlier model are passed on.
        RewardList->Show<GachaItemCardPreviewIslandModel>(cards);
    }
    const std::optional<GameItemReward> reward = IslandReward(model.IslandConfig);
    // Island indexes start at 0: with 3 finished islands, pages 0 to 2 get the default material
    // here and page 3 doesn't.
    if (R2TRawImage && model.IslandIndex < PlayerProfile::Client().GetNumberOfFinishedIslands()) {
        R2TRawImage->SetMaterial(RawImageMaterialDefault);
    }
    const Ref<BaseGameItemConfig> rewardConfig = reward ? reward->ItemConfig.Get() : nullptr;
    if (R2TRawImage && rewardConfig && rewardConfig->Type == EItemType::Currency && !_WasScaleGemFixApplied) {
        // A currency's model is made smaller once; a reused page keeps its size.
        const Vector2 size = R2TRawImage->GetRectTransform().GetRect().Size();
        // Both sides are cut to whole units after scaling: 201 by 101 becomes 130 by 65. Without
        // the flag, each further SetModel would shrink the image again.
        R2TRawImage->GetRectTransform().SetSize(Vector2(std::trunc(size.x * 0.65f), std::trunc(size.y * 0.65f)));
        _WasScaleGemFixApplied = true;
    }
    SpawnItemModel();
    if (_ProgressUI) {
        // The progress update is itself a routine, so it has to be started rather than just
        // called.
        StartRoutine(_ProgressUI->UpdateProgressUI(model.IslandConfig));
    }
}

// Goes from the reward to its item config, then to the prefab for the reward's level, and ends at
// the menu version of that prefab. A missing step ends the method before a preview is requested.
void NewCampLevelElement::SpawnItemModel() {
    const std::optional<GameItemReward> reward = IslandReward(_Model.IslandConfig);
    const Ref<BaseGameItemConfig> config = reward ? reward->ItemConfig.Get() : nullptr;
    if (!config) {
        return;
    }
    const WeakAssetReference prefab = BaseGameItem::GetPrefab(*config, reward->Level);
    if (prefab.IsNullOrEmpty()) {
        return;
    }
    auto args = MakeShared<MenuCharacter::LoadArgs>();
    args->Image = R2TRawImage;
    args->CharacterPath = MenuCharacter::TryGetMenuAssetReference(prefab);
    args->ModelIdx = -1;
    UIModelPreviewRigManager::CreatePreview(args);
    // The arguments are stored through the same helper and field that DestroyCurrentModels uses
    // with nullptr, so the page has one place that holds its preview.
    Render2TextureHelper::SetModel(_DeafultLoadingArgs, args);
}

void NewCampLevelElement::DestroyCurrentModels() {
    Render2TextureHelper::SetModel(_DeafultLoadingArgs, nullptr);
}

// Places the tooltip near the reward image in screen pixels. A missing canvas is treated like a
// canvas without a camera, and without an image or reward nothing opens.
void NewCampLevelElement::EXTERN_OnTriggerTooltip() {
    const Ref<Camera> camera = _Model.Canvas ? _Model.Canvas->WorldCamera() : nullptr;
    const std::optional<GameItemReward> reward = IslandReward(_Model.IslandConfig);
    const Ref<BaseGameItemConfig> config = reward ? reward->ItemConfig.Get() : nullptr;
    if (!R2TRawImage || !config) {
        return;
    }
    // On a canvas without a camera, world positions are screen pixels already.
    const Vector3 world = R2TRawImage->GetTransform().Position();
    const Vector3 onScreen = camera ? camera->WorldToScreenPoint(world) : world;
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    const float imageWidth = R2TRawImage->GetRectTransform().GetRect().width;
    // The tooltip sits a quarter of the image's width left of its position, but within 5% of the
    // screen's edges. On a screen 1000 wide the range is 50 to 950: an image 400 wide at 100 gives
    // 0, which becomes 50.
    const float x =
        Math::Clamp(onScreen.x - imageWidth * 0.25f, tooltipBorderFactor * width, width - tooltipBorderFactor * width);
    const float y = Math::Clamp(onScreen.y, tooltipBorderFactor * height, height - tooltipBorderFactor * height);
    DefaultTooltip::Show(TooltipData{.SpawnerCanvas = _Model.Canvas,
                                     .Title = config->GetName(1),
                                     .Desc = config->GetDesc(1),
                                     .Position = Vector3(x, y, onScreen.z),
                                     .BGHandler = true,
                                     .RefObject = &GetSceneObject(),
                                     .CloseOnRelease = true,
                                     .Hitpoints = TooltipData::NoHitpoints,
                                     .ForceAlignment = TooltipData::EAlignmentState::CenterRight});
}

} // namespace Vantreel
