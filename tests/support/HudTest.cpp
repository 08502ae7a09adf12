/*
 * Builds a small arena with the real interface, camera and hero, and lets a test act on it with a
 * finger. The constructor sets things up in order: the interface scenes, the level, the camera,
 * then the inventory and the hero. Tests then call ShowHud, and use FingerAt and DragOut to aim at
 * points on the ground.
 */
#include "support/HudTest.h"

#include "app/config/GlobalConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/content/ContentManager.h"
#include "game/EngineLayers.h"
#include "game/actors/hero/HeroConfig.h"
#include "game/operations/DamageConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "support/TestFinger.h"
#include "support/TestLevel.h"

namespace Vantreel {

HudTest::HudTest() {
    EngineLayers::SetUpInteractions();
    Make<EventSystem>("EventSystem");
    ContentManager::LoadSceneAdditive("PersistentUI");
    ContentManager::LoadSceneAdditive("CommonUI");
    ContentManager::Instantiate<SceneObject>("Assets/Prefabs/Level/Input.prefab");

    // Each character is a cell of 3 units. The '#' in column 7 of the middle row has its middle at
    // 7 * 3 + 1.5 = 22.5, which is Wall, and column 5 gives 16.5, which is Centre. Moving the '#'
    // or resizing the grid means changing those constants too.
    const std::string open = "...........";
    TestLevel({open, open, open, open, open, ".......#...", open, open, open, ".1.......G.", open});

    const Ref<Camera> camera = Make<Camera>("Camera");
    camera->GetSceneObject().SetTag("MainCamera");
    camera->CullingMask = ~LayerMask::Of(EngineLayers::UI);
    camera->GetTransform().SetPosition(Centre + Vector3(0.0f, 14.0f, -12.0f));
    camera->GetTransform().LookAt(Centre);

    SetInventory(20, 3);
    const auto config = ContentManager::Load<HeroConfig>("Assets/GameDesign/Heroes/Config_Hero_Tarvo.asset");
    const Ref<Hero> hero = Instantiate(config->GetPrefab(0).Load<Hero>(), Centre, Quaternion::Identity);
    hero->SetHeroSpawnArgs(
        {.Role = EHeroRoleType::Player, .WeaponItem = GameItemsLibrary::Instance().GetItem(IdOf("Shotgun"))});
    hero->Spawn();
}

void HudTest::SetInventory(int gems, int consumables) {
    const std::string hero = IdOf("Tarvo").Id();
    const Json setup =
        Json::Object({{"heroConfigId", hero},
                      {"weaponConfigId", IdOf("Shotgun").Id()},
                      {"consumableConfigIds", Json::Array({IdOf("Firebomb").Id(), IdOf("Healthpack").Id()})},
                      {"heroCompanionConfig", Json::Object({{"companionConfigId", hero}})}});
    Merge(Json::Object(
        {{"selectedHero", hero},
         {"heroConfigs", Json::Array({setup})},
         {"inventoryItems", Json::Array({Item("Tarvo", 1), Item("Shotgun", 1), Item("Gems", gems),
                                         Item("Firebomb", consumables), Item("Healthpack", consumables)})}}));
}

Ref<ActionHud> HudTest::ShowHud() {
    ContentManager::LoadSceneAdditive("ActionUI");
    ActionHud::Show();
    Step(5);
    return ActionHud::Instance();
}

void HudTest::HurtHeroTo(float shareOfHealth) {
    Hero& hero = *Hero::Player();
    const Ref<DamageConfig> damage = DataAsset::Create<DamageConfig>();
    // The damage is the gap between the present health and the wanted one: with 80 of 100 left and
    // a share of 0.3, it is 80 - 30 = 50. A share above the present one makes the amount negative.
    damage->Amount.Set(hero.Health() - shareOfHealth * hero.MaxHealth());
    hero.TakeDamage(*damage, OperationContext(Hero::Player()));
}

Vector2 HudTest::FingerAt(Vector3 ground) {
    constexpr float InchesPerCentimeter = 0.4f;
    // The offset is in pixels: at 160 dpi and 1.5 centimeters it is 160 * 1.5 * 0.4 = 96. The
    // finger is placed that much lower in y than the point it aims at.
    const float offset = Screen::Dpi() * GlobalConfig::Instance()->FingerOffsetCentimeters * InchesPerCentimeter;
    return Camera::Main()->WorldToScreenPoint(ground).XY() - Vector2(0.0f, offset);
}

void HudTest::DragOut(const Component& button, Vector3 ground) {
    TestFinger::Press(TestFinger::CenterOf(button.GetSceneObject()));
    TestFinger::SlideTo(FingerAt(ground));
    Step(2);
}

} // namespace Vantreel
