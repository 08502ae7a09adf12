/*
 * Sends a weapon impact through the audio config for a given originator and checks which sounds
 * are in use afterwards. Both impacts use the same config and fire as the damage type, so the
 * originator makes the difference.
 */
#include "game/operations/PresentationOperations.h"
#include "support/HeroTest.h"
#include "support/TestSounds.h"

namespace Vantreel {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

class SoundOperationTest : public HeroTest {
protected:
    SoundOperationTest() { AddListener().SetPosition(Centre); }

    /// The sounds in use after a fiery weapon impact from that originator.
    static std::vector<std::string> ImpactFrom(Ref<Actor> originator) {
        OperationContext context(originator);
        context.DefaultDamageType = DamageType::Fire;
        OperationConfigStatics::Send(DataAsset::Create<AudioPlayWeaponImpactConfig>(), context);
        return PlayingSounds();
    }
};

TEST_F(SoundOperationTest, AWeaponImpactSoundsTheHerosWeaponAndTheDamageTypeButNothingForAZombie) {
    const Ref<Zombie> zombie = SpawnIdleZombie("Walker", Ahead(3));
    // The zombie's impact comes first, since sounds started by the player's impact could still be
    // in use and spoil the check for an empty list.
    EXPECT_THAT(ImpactFrom(zombie), IsEmpty());

    const auto sounds = ImpactFrom(SpawnPlayer());
    EXPECT_THAT(sounds, Contains("Sfx_Explosion"));
    EXPECT_THAT(sounds, Contains(StartsWith("Sfx_Hit")));
}

} // namespace
} // namespace Vantreel
