/*
 * Tests the icons that fly from a point on screen to a currency's place in a bar: how many fly,
 * where they land, when the caller's finish action runs, and how icons are reused. The fixture
 * authors a bar with two possible targets and a starting point, but registers neither target. A
 * test registers the ones it needs with the manager, starts a flight and steps time. Icons in the
 * air are counted as children of the bar.
 */
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "metagame/items/GameItemConfig.h"
#include "support/MenuTest.h"
#include "ui/currency/CurrencyIconAnimatedElement.h"
#include "ui/currency/ResourceCollectEffectsManager.h"

namespace Vantreel {
namespace {

class FlyToBarTest : public MenuTest {
protected:
    FlyToBarTest() {
        Bar = Author(R"({"$extends": "Assets/GUI/Common/Menu.prefab",
            "/Coins": {"RectTransform": "top-right 200x60 margin 20", "ResourceCollectFlyTarget": {}},
            "/Gems": {"RectTransform": "top-right 200x60 margin 20,100", "ResourceCollectFlyTarget": {}},
            "/From": {"RectTransform": "center 10x10"}})");
        Manager = ResourceCollectEffectsManager::Instance();
        Coins = MetaGameGlobalConfig::Instance()->Currencies.Coins_;
        Gems = MetaGameGlobalConfig::Instance()->Currencies.Gems;
    }

    ResourceCollectFlyTarget& Target(std::string_view name) const {
        return *Part(Bar, name).GetComponent<ResourceCollectFlyTarget>();
    }

    /// The icons in the air.
    int Flying() const { return static_cast<int>(Bar->GetComponentsInChildren<CurrencyIconAnimatedElement>().size()); }

    Vector3 Start() const { return Part(Bar, "From").GetTransform().Position(); }

    Ref<SceneObject> Bar;
    Ref<ResourceCollectEffectsManager> Manager;
    Ref<GameItemConfig> Coins;
    Ref<GameItemConfig> Gems;
};

TEST_F(FlyToBarTest, AnAmountFliesAsManyIconsAsItsDecadeAllows) {
    // The divisor doubles with each decade: amounts below 10 fly one for one, 20 / 2 = 10, 100 / 4
    // = 25 and 1000 / 8 = 125. Halves go to the even neighbour, so 13 / 2 = 6.5 gives 6 while 99 /
    // 2 = 49.5 gives 50. Zero and negative amounts still fly one icon.
    const std::vector<std::pair<int, int>> cases{{7, 7},    {20, 10},    {13, 6}, {10, 5}, {99, 50},
                                                 {100, 25}, {1000, 125}, {0, 1},  {-5, 1}, {1, 1}};
    for (const auto& [amount, icons] : cases) {
        EXPECT_EQ(ResourceCollectEffectsManager::GetAnimatingObjectCount(amount), icons) << amount;
    }
}

TEST_F(FlyToBarTest, TheFinishActionRunsOnceWhenTheFirstIconLands) {
    Target("Coins").RegisterFlyTarget(Coins);
    // Shared, so that copies of the action all count into the same integer.
    const auto counter = std::make_shared<int>(0);
    Manager->PlayCollectEffectInScreenSpace(Coins, 3, Start(), {Manager, [counter] { ++*counter; }});
    Step();
    EXPECT_EQ(Flying(), 3);
    StepSeconds(0.5f);
    EXPECT_EQ(*counter, 0);
    StepSeconds(0.55f);
    EXPECT_EQ(*counter, 1) << "icon 1 landed after its delay and the fly time";
    // The other icons land within this second, and the count must stay at 1.
    StepSeconds(1);
    EXPECT_EQ(*counter, 1);
    EXPECT_EQ(Flying(), 0) << "every icon went back to the pool";
}

TEST_F(FlyToBarTest, WithoutATargetTheFlightEndsAtOnceForItsCaller) {
    const auto counter = std::make_shared<int>(0);
    // The bar does have a Gems element, but it was never registered, and registration is what
    // counts. The two calls log differently worded messages, so each is expected right after its
    // own call. The finish action still runs once per call, hence 2.
    Manager->PlayCollectEffectInScreenSpace(Gems, 5, Start(), {Manager, [counter] { ++*counter; }});
    ExpectError("Failed to find fly effect target for game item Gems");
    Manager->PlayCollectEffect(Gems, 5, Vector3(), {Manager, [counter] { ++*counter; }});
    ExpectError("Failed to find fly effct target for game item Gems");
    StepSeconds(2);
    EXPECT_EQ(*counter, 2);
    EXPECT_EQ(Flying(), 0);
}

TEST_F(FlyToBarTest, AnActiveTargetWinsAndAnElementKeepsOneEntry) {
    Target("Coins").RegisterFlyTarget(Coins);
    Target("Gems").RegisterFlyTarget(Coins);
    Target("Gems").RegisterFlyTarget(Coins);
    // Three registrations but two elements: repeating the one for Gems adds nothing.
    EXPECT_EQ(Manager->FlyTargets().size(), 2U);
    // Looks the target up afresh on each call, so it follows the changes of the active flags
    // below.
    const auto landing = [&] { return Manager->FindFlyTarget(Coins->ConfigId)->FlyTarget->GetSceneObject().Name(); };
    EXPECT_EQ(landing(), "Coins");
    Part(Bar, "Coins").SetActive(false);
    EXPECT_EQ(landing(), "Gems");
    Part(Bar, "Gems").SetActive(false);
    EXPECT_EQ(landing(), "Coins") << "of inactive ones the first registered";

    // Registering the element for another item moves its entry instead of adding one. It is found
    // although inactive, being the sole target for that item.
    Target("Gems").RegisterFlyTarget(Gems);
    EXPECT_EQ(Manager->FlyTargets().size(), 2U);
    EXPECT_EQ(Manager->FindFlyTarget(Gems->ConfigId)->FlyTarget->GetSceneObject().Name(), "Gems");
}

TEST_F(FlyToBarTest, AnIconThatFadedBecauseItsTargetWentComesBackOpaque) {
    Target("Coins").RegisterFlyTarget(Coins);
    // A copy, so clearing FlyTarget below leaves the registered entry intact for the second
    // flight.
    ResourceCollectEffectsManager::FlyTargetData target = *Manager->FindFlyTarget(Coins->ConfigId);
    target.FlyTarget = nullptr;
    Manager->PlayCollectEffectInScreenSpace(Coins, 1, Start(), {}, target);
    StepSeconds(0.5f);
    const Ref<CurrencyIconAnimatedElement> icon = Bar->GetComponentInChildren<CurrencyIconAnimatedElement>();
    ASSERT_TRUE(icon);
    const Ref<Image> picture = icon->GetComponentInChildren<Image>();
    EXPECT_LT(picture->Alpha(), 1.0f);
    StepSeconds(1);
    EXPECT_EQ(Flying(), 0);

    // This flight uses the registered target again. Its icon is checked after a single frame,
    // before it could land, and must not have kept the lowered alpha of the first flight.
    Manager->PlayCollectEffectInScreenSpace(Coins, 1, Start());
    Step();
    ASSERT_EQ(Flying(), 1);
    EXPECT_EQ(Bar->GetComponentInChildren<CurrencyIconAnimatedElement>()->GetComponentInChildren<Image>()->Alpha(),
              1.0f);
}

} // namespace
} // namespace Vantreel
