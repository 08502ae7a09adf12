/*
 * Places the sample hero and zombies from their configs' prefabs and plays input to them. Each
 * spawn first creates the actor, then applies what it needs and calls `Spawn`. All input passes
 * through `Feed`, which sets it on the shared controller, steps, and clears it; gestures and taps
 * are feeds of one frame.
 */
#include "support/HeroTest.h"

#include "engine/rendering/Camera.h"
#include "framework/content/ContentManager.h"
#include "metagame/items/GameItemConfig.h"

namespace Vantreel {

namespace {

template <class T>
Ref<T> Place(const ActorConfig& config, Vector3 position, Vector3 facing) {
    return Instantiate(config.GetPrefab(0).Load<T>(), position, Quaternion::LookRotation(facing));
}

} // namespace

HeroTest::HeroTest() {
    const Ref<Camera> camera = Make<Camera>("Camera");
    camera->GetSceneObject().SetTag("MainCamera");
    // With `Centre` at 16.5, 16.5 on the floor, the camera stands 14 m up at 16.5, 4.5 and looks
    // north and down.
    camera->GetTransform().SetPosition(Centre + Vector3(0.0f, 14.0f, -12.0f));
    camera->GetTransform().LookAt(Centre);
    // Disabled, so that it does not replace the input that `Feed` sets.
    Make<InputController>("Input")->SetEnabled(false);
}

Ref<HeroConfig> HeroTest::Tarvo() {
    return ContentManager::Load<HeroConfig>("Assets/GameDesign/Heroes/Config_Hero_Tarvo.asset");
}

Ref<BaseGameItemConfig> HeroTest::Shotgun() {
    return ContentManager::Load<GameItemConfig>("Assets/GameDesign/GameItems/Weapons/Shotgun.asset");
}

Ref<ZombieConfig> HeroTest::ZombieKind(std::string_view kind) {
    return ContentManager::Load<ZombieConfig>(Format("Assets/GameDesign/Zombies/Config_Zombie_{0}.asset", kind));
}

Ref<Hero> HeroTest::SpawnPlayer(Vector3 position, Ref<BaseGameItemConfig> weapon) {
    const Ref<Hero> hero = Place<Hero>(*Tarvo(), position, Vector3::Forward);
    // Set before `Spawn`, which is why `Place` leaves spawning to its callers.
    hero->SetHeroSpawnArgs({.Role = EHeroRoleType::Player, .WeaponItem = weapon});
    hero->Spawn();
    return hero;
}

Ref<Zombie> HeroTest::SpawnZombie(std::string_view kind, Vector3 position) {
    const Ref<Zombie> zombie = Place<Zombie>(*ZombieKind(kind), position, Vector3::Back);
    zombie->Spawn();
    return zombie;
}

Ref<Zombie> HeroTest::SpawnIdleZombie(std::string_view kind, Vector3 position) {
    // A reference into the loaded config, not a copy. The swap works because loading the same path
    // again inside `SpawnZombie` gives the same config, and the composition is put back so that
    // later zombies of this kind get their behaviours.
    Ref<AIConfig>& ai = ZombieKind(kind)->AI;
    const Ref<AIConfig> authored = std::exchange(ai, NewAsset<AIConfig>());
    const Ref<Zombie> zombie = SpawnZombie(kind, position);
    ai = authored;
    return zombie;
}

void HeroTest::Feed(const InputValues& input, int frames) {
    InputController::Instance()->SetInput(input);
    Step(frames);
    // No frame follows here, so the game sees the lifted finger only at the next step.
    InputController::Instance()->SetInput({});
}

void HeroTest::Gesture(EInputGestures gesture, Vector3 point) {
    Feed({.InputPoint = point, .FloorPoint = point, .InputGesture = gesture});
}

void HeroTest::Tap(Actor& actor) {
    Feed({.InputPoint = actor.Position(),
          .FloorPoint = actor.Position(),
          .InputObject = actor.GetTransform(),
          .InputGesture = EInputGestures::Tap});
}

} // namespace Vantreel
