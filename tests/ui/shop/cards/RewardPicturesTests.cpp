/*
 * Checks how rewards become pictures in the shop: the order in which raw rewards are converted to
 * UI models, and what three prefab elements show for a given model. The fixture loads the shared
 * menus and provides a canvas, elements are instantiated under it, and a test then sets a model
 * and reads labels, scales, active flags or load state back. Several tests set a second model on
 * the same element, because what the first one left behind has to be replaced or undone.
 */
#include "engine/rendering/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/ContentManager.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "support/ItemsTest.h"
#include "support/MenuParts.h"
#include "ui/currency/CurrencyIconAnimatedElement.h"
#include "ui/menus/widgets/UINonStyledButton.h"
#include "ui/shop/cards/PolaroidRewardImageListElement.h"
#include "ui/shop/cards/RewardItemPhotoListElement.h"
#include "ui/shop/rewards/GameItemRewardUIModel.h"

namespace Vantreel {
namespace {

using namespace MenuParts;

class RewardPicturesTest : public ItemsTest {
protected:
    RewardPicturesTest() {
        LoadSharedMenus();
        Hud = Make<Canvas>("Hud");
    }

    // Instantiates the prefab under the fixture's canvas and switches it on explicitly, so the
    // tests do not depend on whether the prefab was saved active. The returned component is the
    // one on the prefab's root object.
    template <class Element>
    Ref<Element> Place(std::string_view prefab) {
        const Ref<SceneObject> made = Instantiate(ContentManager::Load<SceneObject>(prefab), &Hud->GetTransform());
        made->SetActive(true);
        return made->GetComponent<Element>();
    }

    // A reward counted in cards leaves Amount at its default, while the helper below does the
    // reverse. The tests rely on this split, since cards and plain amounts get different titles,
    // frames and buttons.
    static GameItemReward Cards(std::string_view name, int cards) {
        return {.NumCards = cards, .ItemConfig = ItemConfigLink(IdOf(name))};
    }

    static GameItemReward Amount(std::string_view name, int amount) {
        return {.Amount = amount, .ItemConfig = ItemConfigLink(IdOf(name))};
    }

    Ref<Canvas> Hud;
};

TEST_F(RewardPicturesTest, RewardsSortPlainCurrenciesFirstThenCompensationsAndItemsByRarity) {
    ConfigOf("FrostCoil")->RarityType = ERarityType::Legendary;
    // These are 80 coins paid in place of 4 Turret cards. The reward sorts by the rarity of the
    // Turret, Epic, and not as a plain currency, although its own config is Coins.
    GameItemReward compensation = Amount("Coins", 80);
    compensation.CompensationFor = Compensation{.ItemConfig = ItemConfigLink(IdOf("Turret")), .NumCards = 4};
    ConfigOf("Turret")->RarityType = ERarityType::Epic;
    ConfigOf("Grinder")->RarityType = ERarityType::Rare;
    const std::vector<GameItemRewardUIModel> sorted = GameItemRewardUIModel::ConvertRewardsToUIModel(
        {Cards("FrostCoil", 2), Amount("Coins", 500), Cards("Grinder", 3), compensation});
    std::vector<int> keys;
    for (const GameItemRewardUIModel& model : sorted) {
        keys.push_back(model.GetSortKey());
    }
    // The input order is Legendary, currency, Rare, compensation. Sorted, the 500 coins come first
    // with key 0, then Grinder with 2, the compensation for the Epic Turret with 3 and FrostCoil
    // with 4.
    EXPECT_THAT(keys, testing::ElementsAre(0, 2, 3, 4));
    EXPECT_EQ(sorted[0].Amount, 500);
    EXPECT_EQ(sorted[2].CompensatedItem, Ref<BaseGameItemConfig>(ConfigOf("Turret")));
    EXPECT_EQ(sorted[2].CompensatedCardAmount, 4);
    EXPECT_EQ(sorted[3].Level, 1) << "the reward's own level is not taken";
}

TEST_F(RewardPicturesTest, APhotoTitlesCountsAndFramesOnlyCardsAlsoWhenItIsReused) {
    Give("Shotgun", 1);
    const Ref<RewardItemPhotoListElement> photo =
        Place<RewardItemPhotoListElement>("Assets/GUI/Shop/Cards/RewardPhoto.prefab");
    // Looks the label up and reads it on every call, so the same lambda gives the current title
    // after each new model.
    const auto title = [&photo] { return Find(*photo, "Title").GetComponent<TextLabel>()->Text(); };
    const std::string shotgun = "Shotgun";
    const std::string box = "Silver box";
    const Ref<UINonStyledButton> button = photo->GetComponent<UINonStyledButton>();

    // The box has to come first: it enlarges the icon to 1.25, hides the rarity frame and disables
    // the button. The card model set next on the same element can then prove that all three are
    // reset.
    photo->SetModelFromList(Amount("SilverBox", 2));
    EXPECT_EQ(title(), "2x " + box);
    EXPECT_FLOAT_EQ(photo->GameItemIcon->GetTransform().LocalScale().x, 1.25f);
    EXPECT_FALSE(photo->IsRewardClickable());
    EXPECT_FALSE(photo->RarityFrame->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(button->Interactable());

    photo->SetModelFromList(Cards("Shotgun", 3));
    // Cards are written as the bare number and the name, without the "x" that the box's count of 2
    // gets above.
    EXPECT_EQ(title(), "3 " + shotgun);
    EXPECT_FLOAT_EQ(photo->GameItemIcon->GetTransform().LocalScale().x, 1.0f) << "the box's scale is undone";
    EXPECT_TRUE(photo->RarityFrame->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(button->Interactable()) << "the box's disabled button is undone";

    photo->SetModelFromList(Cards("Shotgun", 1));
    EXPECT_EQ(title(), shotgun) << "one card of an item that does not stack";
}

TEST_F(RewardPicturesTest, APolaroidRendersOnlyItemsAndReleasesAPreviewThatWasStillLoading) {
    const Ref<PolaroidRewardImageListElement> polaroid =
        Place<PolaroidRewardImageListElement>("Assets/GUI/Shop/Cards/RewardPolaroid.prefab");
    GameItemRewardUIModel box(Amount("SilverBox", 1));
    polaroid->SetModelFromList({.Reward = box});
    EXPECT_EQ(Find(*polaroid, "Title").GetComponent<TextLabel>()->Text(), "Silver box");
    EXPECT_EQ(Find(*polaroid, "Level").GetComponent<TextLabel>()->Text(), "Level 1");
    EXPECT_FALSE(polaroid->CurrentPreview()) << "a box has no model of its own here";

    GameItemRewardUIModel card(Cards("Shotgun", 2));
    polaroid->SetModelFromList({.Reward = card});
    // Keeping a share of the load arguments lets the test look at the first preview after the
    // polaroid has moved on to the next one.
    const Shared<MenuCharacter::LoadArgs> first = polaroid->CurrentPreview();
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsCompleted());
    card.Level = 2;
    // No time is stepped between the two models, so the first preview is still loading when it is
    // replaced. Its object can therefore be released only after the load has finished, which the
    // three seconds below allow for.
    polaroid->SetModelFromList({.Reward = card});
    const Shared<MenuCharacter::LoadArgs> second = polaroid->CurrentPreview();
    StepSeconds(3);
    ASSERT_TRUE(first->IsCompleted());
    EXPECT_FALSE(first->Internal.Obj) << "the replaced preview is released once it has loaded";
    EXPECT_TRUE(second->Internal.Obj);
    EXPECT_EQ(Find(*polaroid, "Level").GetComponent<TextLabel>()->Text(), "Level 2");
}

TEST_F(RewardPicturesTest, AFlyingIconShowsTheSpriteOrTheRenderedPictureWithTheSpriteBehind) {
    const Ref<CurrencyIconAnimatedElement> icon = Place<CurrencyIconAnimatedElement>("Assets/GUI/Shop/FlyIcon.prefab");
    const Ref<BaseGameItemConfig> coins = AnyConfigOf("Coins");
    icon->SetModel({.Config = coins});
    EXPECT_EQ(icon->ShownState(), CurrencyIconAnimatedElement::EState::Default);
    EXPECT_TRUE(icon->Icon[0]->GetSprite());
    EXPECT_FALSE(icon->Raw->GetSceneObject().ActiveSelf());

    const Ref<Texture> picture = Texture2D::PlainBlack();
    // The config stays the same and only the override texture is added, so the change of state
    // comes from the texture alone.
    icon->SetModel({.Config = coins, .OverrideTex = picture});
    EXPECT_EQ(icon->ShownState(), CurrencyIconAnimatedElement::EState::R2T);
    EXPECT_EQ(icon->Raw->GetTexture(), picture);
    EXPECT_TRUE(icon->Raw->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(icon->Icon[0]->GetSceneObject().ActiveSelf()) << "the sprite stays behind the picture";
}

} // namespace
} // namespace Vantreel
