/*
 * Places crate prefabs in a scene and checks which of their visible states is shown after damage.
 * The damage comes from blasts at the origin or from taps, and the result is read back as the
 * names of the active children.
 */
#include "game/level/DestructibleObject.h"

#include "framework/content/ContentManager.h"
#include "game/operations/OperationContext.h"
#include "support/FrameworkTest.h"

namespace Vantreel {
namespace {

class DestructibleObjectTest : public FrameworkTest {
protected:
    static Ref<DestructibleObject> Crate(Vector3 position) {
        const auto crate = ContentManager::Instantiate<DestructibleObject>("Assets/Prefabs/Scenery/Crate.prefab");
        crate->GetTransform().SetPosition(position);
        return crate;
    }

    /// The names of the visible states.
    static std::string Look(Ref<DestructibleObject> crate) {
        std::string names;
        for (const Ref<Transform>& child : crate->GetTransform().Children()) {
            names += child->GetSceneObject().ActiveInHierarchy() ? child->Name() : "";
        }
        return names;
    }

    static void Blast() { DamagableObjectManager::TakeDamage(Vector3::Zero, OperationContext(), 2); }
};

TEST_F(DestructibleObjectTest, AreaDamageWearsDownEverythingInReach) {
    // The first crate hangs 50 up and must still be hit: height does not count, and the blast's
    // edge lies between 2.4 and 2.5.
    const std::array near{Crate({2.4f, 50, 0}), Crate({0, 0, 1}), Crate({-1, 0, 0})};
    const auto far = Crate({2.5f, 0, 0});
    // The look is read before each blast, so the last round shows that a vanished crate can be hit
    // again.
    for (const std::string expected : {"Whole", "Cracked", "", ""}) {
        for (const auto& crate : near) {
            EXPECT_EQ(Look(crate), expected);
        }
        Blast();
    }
    EXPECT_EQ(Look(far), "Whole");
}

TEST_F(DestructibleObjectTest, TapsCountAsHitsDownToTheMinimum) {
    const auto crate = Crate({});
    // Three hits would otherwise go past "Cracked", as the blasts above do.
    crate->HealthMinimum = 1;
    for (int tap = 0; tap < 3; ++tap) {
        crate->PlayTapFX({});
    }
    EXPECT_EQ(Look(crate), "Cracked");
}

} // namespace
} // namespace Vantreel
