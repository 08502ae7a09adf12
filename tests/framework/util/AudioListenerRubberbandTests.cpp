#include "engine/rendering/Camera.h"
#include "framework/util/AudioListenerRubberband.h"
#include "support/ServerTest.h"

namespace Vantreel {
namespace {

class AudioListenerRubberbandTest : public ServerTest {
protected:
    AudioListenerRubberbandTest() { View->GetSceneObject().SetTag("MainCamera"); }

    void PlaceCamera(Vector3 position, float pitch) {
        View->GetTransform().SetPositionAndRotation(position, Quaternion::Euler(pitch, 0, 0));
    }

    float DistanceTo(Vector3 point) const { return Vector3::Distance(Listener->GetTransform().Position(), point); }

    Ref<Camera> View = Make<Camera>();
    Ref<AudioListener> Listener = Make<AudioListener>();
};

TEST_F(AudioListenerRubberbandTest, FollowsTheGroundPointWithDampingAndNeverOvershoots) {
    Make<AudioListenerRubberband>();
    PlaceCamera({10, 30, 10}, 90);
    Listener->GetTransform().SetPosition({0, 12, 10});
    Step(1, 0.02f);
    EXPECT_LT(DistanceTo({0.8f, 12, 10}), 1e-3);
    Step(1, 0.3f);
    EXPECT_LT(DistanceTo({10, 12, 10}), 1e-3);

    PlaceCamera({50, 30, 50}, 0);
    Step(1, 0.3f);
    EXPECT_LT(DistanceTo({10, 12, 10}), 1e-3) << "A level view meets no ground";
}

TEST_F(AudioListenerRubberbandTest, OnTheIslandItRisesWithTheCameraAndAlwaysHasATarget) {
    Make<IslandAudioListenerRubberbandInternal>();
    const std::pair<float, Vector3> targetsByPitch[] = {{90, {10, 22, 10}}, {0, {10, 45, 3}}, {-90, {10, 8, 10}}};
    for (const auto& [pitch, target] : targetsByPitch) {
        PlaceCamera({10, 30, 10}, pitch);
        Step(1, 0.3f);
        EXPECT_LT(DistanceTo(target), 1e-3) << pitch;
    }
}

TEST_F(AudioListenerRubberbandTest, TheListenerMadeAtStartOutlivesLevelsAndRestarts) {
    RunStartHooks();
    ChangeLevel();
    RestartApplication();
    const auto listeners = FindObjectsOfType<AudioListener>();
    ASSERT_EQ(listeners.size(), 1u);
    EXPECT_EQ(listeners[0]->Name(), "zzz_AudioListener");
}

} // namespace
} // namespace Vantreel
