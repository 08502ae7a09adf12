/*
 * Checks that a FightRecord's digest depends on where the actors stood in each added frame, and
 * that it counts the kills of a fight. Frames are added by hand, so records fed alike can be
 * compared with one fed differently.
 */
#include "harrowfen/FightRecord.h"

#include <gmock/gmock.h>

#include "game/actors/hero/Hero.h"
#include "support/ActionLevelTest.h"

namespace Vantreel {
namespace {

using Host::FightRecord;

class FightRecordTest : public ActionLevelTest {};

TEST_F(FightRecordTest, TheDigestFollowsEveryFrameOfEveryActorAndTheKillsAreCounted) {
    FightRecord record, same, moved;
    StartFight();
    const std::string none = record.Digest();
    record.AddFrame();
    same.AddFrame();
    EXPECT_EQ(record.Digest(), same.Digest());
    EXPECT_NE(record.Digest(), none);

    // A millimetre in one frame is told apart even once the hero is back.
    Transform& hero = Hero::Player()->GetTransform();
    const Vector3 start = hero.Position();
    hero.SetPosition(start + Vector3(0.001f, 0.0f, 0.0f));
    moved.AddFrame();
    hero.SetPosition(start);
    moved.AddFrame();
    record.AddFrame();
    // Both records hold two frames by now, with the hero at the start in the last, so only the
    // displaced frame can set them apart.
    EXPECT_NE(moved.Digest(), record.Digest());

    KillHorde();
    EXPECT_EQ(record.Kills(), 2);
}

TEST_F(FightRecordTest, ThreeWalkersInEachOfTwoWavesAreSixKills) {
    // Set before StartFight, which has to find it: 3 walkers in 2 waves make 6.
    SetCommandLine("-SZName Config_Zombie_Walker -SZAmount 3 -SZWaves 2 -SZLane 1");
    FightRecord record;
    StartFight();
    KillHorde();
    EXPECT_EQ(record.Kills(), 6);
}

} // namespace
} // namespace Vantreel
