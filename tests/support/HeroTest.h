#pragma once

#include "game/actors/hero/Hero.h"
#include "game/actors/hero/HeroConfig.h"
#include "game/actors/zombie/Zombie.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/ai/AIConfig.h"
#include "game/session/InputController.h"
#include "support/FightTest.h"

namespace Vantreel {

/// A fight of the sample hero and the sample zombies. A test may change their configs before it spawns them.
class HeroTest : public FightTest {
protected:
    using EInputGestures = InputController::EInputGestures;
    using InputValues = InputController::InputValues;

    /// Adds a main camera, and an input controller that only `Feed` drives.
    HeroTest();

    static Ref<HeroConfig> Tarvo();
    static Ref<BaseGameItemConfig> Shotgun();
    /// "Walker", "Runner", "Shield", "Exploder" or "Grabber".
    static Ref<ZombieConfig> ZombieKind(std::string_view kind);
    /// The first behaviour config of that class in a composition.
    template <class T>
    static Ref<T> BehaviourOf(const AgentConfig& config) {
        return std::ranges::find_if(config.AI->Behaviours, &Ref<BehaviourConfig>::Is<T>)->template As<T>();
    }

    /// These three spawn inside the call. The hero faces north and a zombie south.
    static Ref<Hero> SpawnPlayer(Vector3 position = Centre, Ref<BaseGameItemConfig> weapon = Shotgun());
    static Ref<Zombie> SpawnZombie(std::string_view kind, Vector3 position);
    /// A zombie whose behaviours are left out.
    static Ref<Zombie> SpawnIdleZombie(std::string_view kind, Vector3 position);

    /// Steps with that input, and lifts the finger afterwards.
    static void Feed(const InputValues& input, int frames = 1);
    static void Gesture(EInputGestures gesture, Vector3 point);
    static void Tap(Actor& actor);

    /// Metres north of `Centre`, and east of it.
    static constexpr Vector3 Ahead(float north, float east = 0.0f) { return Centre + Vector3(east, 0.0f, north); }
};

} // namespace Vantreel
