/*
 * Runs particle systems and trails through simulated time and counts what is left. A system plays
 * as soon as it is made, so a test that needs a fresh cycle stops it, sets its values and plays it
 * again.
 */
#include "engine/rendering/ParticleSystem.h"

#include "engine/rendering/LineRenderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ParticleTest = EngineTest;

TEST_F(ParticleTest, ACycleEmitsItsBurstAndRateThenTheParticlesRunOut) {
    const Ref<ParticleSystem> system = Make<ParticleSystem>();
    system->Stop();
    system->Burst = 5;
    system->Rate = 10.5f;
    system->StartLifetime = 2;
    system->Play();

    StepSeconds(1.5f);
    EXPECT_FALSE(system->IsPlaying());
    // The burst of 5 and the 10 whole particles that a rate of 10.5 gives in one second. They
    // outlive the emission, so the system no longer plays while they are still there.
    EXPECT_EQ(system->ParticleCount(), 15);
    StepSeconds(1.6f);
    EXPECT_EQ(system->ParticleCount(), 0);

    system->MaxParticles = 3;
    system->Emit(10);
    // The limit cuts a request by hand as well.
    EXPECT_EQ(system->ParticleCount(), 3);
}

TEST_F(ParticleTest, ASimulatedSystemMovesOnlyByHand) {
    const Ref<ParticleSystem> system = Make<ParticleSystem>();
    system->Burst = 4;
    system->Simulate(0, true);
    StepSeconds(2);
    // Two seconds of frames change nothing, because Simulate has taken the system out of automatic
    // stepping.
    EXPECT_EQ(system->ParticleCount(), 4);
    system->Simulate(0, true);
    // Restarting clears the old particles before the burst; otherwise there would be eight.
    EXPECT_EQ(system->ParticleCount(), 4);
    system->Simulate(1.1f, false);
    EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleTest, ChildSystemsAreReachedOnlyOnRequest) {
    const Ref<ParticleSystem> parent = Make<ParticleSystem>();
    const Ref<ParticleSystem> child = Make<ParticleSystem>("Child", parent->GetTransform());
    parent->Stop(EChildSystems::Skip);
    EXPECT_FALSE(parent->IsPlaying());
    EXPECT_TRUE(child->IsPlaying());
    // Reaches the child although the parent itself has already stopped.
    parent->Stop();
    EXPECT_FALSE(child->IsPlaying());
}

TEST_F(ParticleTest, ATrailFollowsItsObjectAndCanEndIt) {
    const Ref<TrailRenderer> trail = Make<TrailRenderer>();
    trail->AutoDestruct = true;
    for (int frame = 0; frame < 5; ++frame) {
        trail->GetTransform().Translate(Vector3::Right);
        Step();
    }
    // Each step comes after a move, so the trail runs from x = 1 to x = 5.
    EXPECT_NEAR(trail->GetBounds().Size().x, 4, 0.2f);
    StepSeconds(0.5f);
    EXPECT_FALSE(trail);
}

} // namespace
} // namespace Engine
