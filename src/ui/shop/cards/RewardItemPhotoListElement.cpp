/*
 * Fills a photo tile from one reward: the title with its count, the icon, the rarity frame and
 * whether the button reacts. SetModel stores the reward first, because the clickable test and the
 * later tap read the stored copy. The tilt is drawn apart from that, at creation and for a
 * preview, so a new model keeps the angle. A tap looks the item up in the player's profile and
 * opens the celebration screen for it.
 */
#include "ui/shop/cards/RewardItemPhotoListElement.h"

#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "framework/util/TextUtils.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/widgets/UINonStyledButton.h"
#include "ui/shop/cards/GachaItemCelebrateScreen.h"

namespace Vantreel {

REFLECT(RewardItemPhotoListElement, type) {
    type.FIELD(TitleText).FIELD(GameItemIcon).FIELD(Root).FIELD(RarityFrame).HANDLER(ShowCardUpgradeInfoScreen);
}

namespace {

/// The celebration screen lies over the reward lists; the photo keeps them barely visible behind it.
constexpr float CelebrationBackgroundAlpha = 0.95f;

// Leaves the number out when it is 1 or less, unless the item is stackable; a config that is not a
// GameItemConfig counts as not stackable. Five of a Special or Gacha item read "5x Name", five of
// another type "5 Name".
std::string TitleOf(const BaseGameItemConfig& config, int number) {
    const auto* item = dynamic_cast<const GameItemConfig*>(&config);
    const std::string name = config.GetName(1);
    if (!(item && item->IsStackable) && number <= 1) {
        return name;
    }
    const bool counted = config.Type == EItemType::Special || config.Type == EItemType::Gacha;
    return Format(counted ? "{0}x {1}" : "{0} {1}", Utils::ToSeparatedString(number), name);
}

} // namespace

void RewardItemPhotoListElement::WhenCreated() {
    Super::WhenCreated();
    Randomize();
    GetSceneObject().SetActive(false);
}

void RewardItemPhotoListElement::CreatePreview() {
    Super::CreatePreview();
    Randomize();
}

void RewardItemPhotoListElement::Randomize() {
    if (!Root) {
        return;
    }
    _RundomAngle = GlobalRandom::Range(-MaxTilt, MaxTilt);
    Root->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, _RundomAngle));
}

void RewardItemPhotoListElement::SetModel(const GameItemReward& reward) {
    _Model = reward;
    const Ref<BaseGameItemConfig> config = reward.ItemConfig;
    // Cards come before the amount: a reward with 4 cards shows 4 whatever its amount, and one
    // with 0 cards shows GetAmount().
    const int number = reward.NumCards >= 1 ? reward.NumCards : reward.GetAmount();
    // Without a config the labels keep the text they had, while the icon below is cleared.
    if (config) {
        const std::string title = TitleOf(*config, number);
        for (const Ref<LocalizeTextAssigner>& label : TitleText) {
            if (label) {
                label->SetText(title);
            }
        }
    }
    if (GameItemIcon) {
        GameItemIcon->SetSprite(config ? config->GetIconOrDefault("_Large") : nullptr);
        // A pooled photo may have shown a box before.
        const float scale = config && config->Type == EItemType::Gacha ? BoxIconScale : 1.0f;
        GameItemIcon->GetTransform().SetLocalScale(Vector3(scale, scale, scale));
    }
    const bool clickable = IsRewardClickable();
    if (const Ref<UINonStyledButton> button = GetComponent<UINonStyledButton>()) {
        button->SetInteractable(clickable);
    }
    if (RarityFrame) {
        RarityFrame->SetColor(GlobalUIConfig::Instance()->GetRarityColor(config));
        RarityFrame->GetSceneObject().SetActive(clickable);
    }
}

bool RewardItemPhotoListElement::IsRewardClickable() const {
    // The card count is tested first, so a reward without cards is not clickable whatever the
    // rarity of its item.
    return _Model.NumCards > 0 && GlobalUIConfig::Instance()->RarityBorderVisible(_Model.ItemConfig);
}

void RewardItemPhotoListElement::ShowCardUpgradeInfoScreen() {
    const Ref<BaseGameItemConfig> config = _Model.ItemConfig;
    if (!config) {
        return;
    }
    // Show has to come first, since the sound and the background are set on the screen's instance;
    // if there is none, both settings are skipped.
    GachaItemCelebrateScreen::Show(GachaItemScreenModel(PlayerProfile::Client().GetInventoryItem(config->ConfigId)));
    if (const Ref<GachaItemCelebrateScreen> screen = GachaItemCelebrateScreen::Instance()) {
        screen->ForceDefaultOpenSound();
        screen->SetBackgroundColorAlpha(CelebrationBackgroundAlpha);
    }
}

} // namespace Vantreel
