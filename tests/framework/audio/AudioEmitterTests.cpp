/*
 * Checks zones, ambience, music, point and footstep emitters and the master volume by moving a
 * listener, letting time pass and looking at the sources that play. The fixture supplies one
 * listener and one zone; a diary or an ambience made as a child of the zone is told when the
 * listener crosses its edge and where the nearest point is. Emitters do not react at once, so
 * tests let a short time pass before they look.
 */
#include "framework/audio/AudioAmbienceEmitter.h"
#include "framework/audio/AudioEmitters.h"
#include "framework/audio/AudioListenerVolume.h"
#include "framework/audio/AudioMusicEmitter.h"
#include "framework/content/ContentManager.h"
#include "support/FrameworkTest.h"
#include "support/MathMatchers.h"
#include "support/TestSounds.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what its zone tells it.
class ZoneDiary final : public SceneBehaviour, public IAudioZoneHandler {
    REFLECTED(ZoneDiary, SceneBehaviour);

public:
    std::string Visits;
    Vector3 Position;

    void OnAudioZoneEnter() override { Visits += '('; }
    void OnAudioZoneExit() override { Visits += ')'; }
    void OnAudioZoneUpdate(Vector3 position) override { Position = position; }
};

REFLECT(ZoneDiary, type) {}

class AudioEmitterTest : public FrameworkTest {
protected:
    // Cues are named by asset, such as Wind, whereas the lookups of playing sources use the
    // sound's own name, such as Amb_Wind.
    static WeakAssetReference Weak(const std::string& cue) {
        return WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Audio/Common/" + cue + ".asset"));
    }

    static Ref<AudioCueConfig> Cue(const std::string& name) { return Weak(name).Load<AudioCueConfig>(); }
    static float VolumeOf(std::string_view sound) { return SourcesOf(sound).at(0)->Volume; }

    static Ref<AudioMusicEmitter> Music(const std::string& cue) {
        const Ref<AudioMusicEmitter> emitter = Make<AudioMusicEmitter>();
        emitter->AudioCue = Weak(cue);
        return emitter;
    }

    void MoveListener(Vector3 position) {
        _Listener.SetPosition(position);
        Step();
    }

    Transform& _Listener = AddListener();
    Ref<AudioZone> _Zone = Make<AudioZone>("Zone");
};

TEST_F(AudioEmitterTest, AZoneTellsOfEachCrossingOnceAndOfTheNearestPointEveryFrame) {
    const auto diary = Make<ZoneDiary>("Diary", _Zone->GetTransform());
    // The listener already stands inside, but the zone reports that only after a short wait,
    // between 0.4 and 0.7 seconds.
    StepSeconds(0.4f);
    EXPECT_EQ(diary->Visits, "");
    StepSeconds(0.3f);
    MoveListener({5, 3, 0});
    EXPECT_EQ(diary->Visits, "(");
    // Inside, the nearest point is the listener itself, height included. Outside it is on the edge
    // at the zone's own height, hence y 0 further down.
    EXPECT_THAT(diary->Position, IsAt(5, 3, 0));

    MoveListener({-5, 0, 0});
    MoveListener({6, 3, 0});
    EXPECT_EQ(diary->Visits, "()");
    EXPECT_THAT(diary->Position, IsAt(5, 0, 0));
}

TEST_F(AudioEmitterTest, ACornerLevelWithTheListenerOrAuthoredTwiceDoesNotConfuseAZone) {
    // The repeated corner makes an edge of no length, and a listener at z 0, 5 or -5 is level with
    // corners. Either could upset an inside test that counts crossed edges or a nearest point that
    // divides by the edge's length.
    _Zone->Keys = {{{-5, 0, 0}}, {{-5, 0, 0}}, {{0, 0, 5}}, {{5, 0, 0}}, {{0, 0, -5}}};
    const auto diary = Make<ZoneDiary>("Diary", _Zone->GetTransform());
    StepSeconds(0.7f);
    EXPECT_EQ(diary->Visits, "(");

    MoveListener({-9, 0, 0});
    EXPECT_THAT(diary->Position, IsAt(-5, 0, 0));
    MoveListener({-9, 0, 5});
    MoveListener({-9, 0, -5});
    EXPECT_EQ(diary->Visits, "()");
}

TEST_F(AudioEmitterTest, AnAmbienceStartsFlattensAndScattersOneShotsAsTheListenerComesAndStays) {
    const auto birds = DataAsset::Create<AudioAmbienceSurroundingSoundsConfig>();
    birds->Entries = {{.AudioCue = Cue("Crow"), .MaximumTime = 6, .MinimumDelay = 1, .MaximumDelay = 1}};
    const auto ambience = Make<AudioAmbienceEmitter>("Ambience", _Zone->GetTransform());
    ambience->AudioCue = Cue("Wind");
    // The empty entry must be passed over without stopping the birds after it.
    ambience->SurroundingSounds = {nullptr, birds};

    MoveListener({25, 0, 0});
    StepSeconds(5);
    EXPECT_THAT(PlayingSounds(), IsEmpty());

    MoveListener({20, 0, 0});
    const Ref<AudioSource> wind = SourcesOf("Amb_Wind").at(0);
    // The listener is 15 from the edge at x 5. The blends expected here fit (distance - 10) / 10:
    // 15 gives 0.5, 12 gives 0.2, and at 10 or nearer the sound is flat.
    EXPECT_FLOAT_EQ(wind->SpatialBlend, 0.5f);
    EXPECT_FLOAT_EQ(wind->MaxDistance, 20);
    EXPECT_THAT(wind->GetTransform().Position(), IsAt(5, 0, 0));

    MoveListener({1, 0, 0});
    EXPECT_EQ(wind->SpatialBlend, 0);
    StepSeconds(3.8f);
    EXPECT_THAT(PlayingSounds(), ElementsAre("Amb_Wind"));
    StepSeconds(0.4f);
    const Vector3 offset = SourcesOf("Amb_Crow").at(0)->GetTransform().Position() - _Listener.Position();
    // One-shots are placed around the listener, not the zone: 5 to 10 units away along x and z, on
    // either side.
    EXPECT_NEAR(std::abs(offset.x), 7.5f, 2.51f);
    EXPECT_NEAR(std::abs(offset.z), 7.5f, 2.51f);
    StepSeconds(3.2f);
    EXPECT_THAT(PlayingSounds(), ElementsAre("Amb_Wind"));

    ambience->Use3D = true;
    // The listener is above the zone, so its 12 units count just because height is included now.
    MoveListener({1, 12, 0});
    EXPECT_FLOAT_EQ(wind->SpatialBlend, 0.2f);

    ambience->Use3D = false;
    ambience->MaximumDistance = 10;
    // A distance of exactly 10 still plays; 10.1 is beyond the limit and stops the sound.
    MoveListener({15, 0, 0});
    EXPECT_EQ(wind->SpatialBlend, 0);
    MoveListener({15.1f, 0, 0});
    EXPECT_FALSE(wind->IsPlaying());
}

TEST_F(AudioEmitterTest, MusicGoesOnForTheSameCueAndCrossFadesToAnother) {
    const Ref<AudioMusicEmitter> first = Music("MapMusic");
    // After the wait of 0.2 seconds, 1.25 seconds reach half volume, so fading in takes 2.5.
    StepSeconds(0.2f + 1.25f);
    EXPECT_NEAR(VolumeOf("Mus_Map"), 0.5f, 0.04f);

    const Ref<AudioMusicEmitter> second = Music("MapMusic");
    StepSeconds(2);
    Music("FightMusic")->SetEnabled(false);
    StepSeconds(1);
    first->SetEnabled(false);
    second->SetEnabled(false);
    StepSeconds(1);
    EXPECT_THAT(PlayingSounds(), ElementsAre("Mus_Map"));
    EXPECT_NEAR(VolumeOf("Mus_Map"), 1, 1e-4f);
    // More than five seconds in, the music has not started over: neither the second emitter, the
    // one switched off at once nor the disabling of both broke it off.
    EXPECT_GT(SourcesOf("Mus_Map").at(0)->Position(), 5);

    Destroy(second);
    Music("FightMusic");
    StepSeconds(0.2f + 1);
    // Fading out takes 1.25 seconds and fading in 2.5, so after one second the volumes are 1 - 0.8
    // = 0.2 and 0.4.
    EXPECT_NEAR(VolumeOf("Mus_Map"), 0.2f, 0.06f);
    EXPECT_NEAR(VolumeOf("Mus_Fight"), 0.4f, 0.04f);
    StepSeconds(0.5f);
    EXPECT_THAT(PlayingSounds(), ElementsAre("Mus_Fight"));
}

TEST_F(AudioEmitterTest, APointEmitterSoundsWhileEnabledAndAFootWhenItComesDown) {
    const auto fire = Make<AudioPointEmitter>();
    fire->AudioCueWeak = Weak("Fire");
    fire->PlayOnAwake = true;
    fire->SetEnabled(false);
    fire->SetEnabled(true);
    StepSeconds(3);
    fire->SetEnabled(false);
    // Disabling lets a sound that has begun play on. The second that follows lets it end, since
    // the footstep checks count whatever is playing.
    EXPECT_TRUE(SourcesOf("Sfx_Fire").at(2)->IsPlaying());
    StepSeconds(1);

    const auto walker = Make<AudioFootstepEmitter>();
    walker->AudioCueR = Cue("Footstep");
    walker->GetTransform().SetPosition({0, 2, 0});
    Transform& foot = SceneObject::Create("bip001 r foot", walker->GetTransform())->GetTransform();
    // The foot sounds once, on dropping from 0.5 to 0.3. Starting low is silent, and so is sinking
    // further. The wait after each step lets the sound end before the next count.
    for (const auto& [height, sounds] : {std::pair(0.1f, 0u), {0.5f, 0u}, {0.3f, 1u}, {0.2f, 0u}}) {
        foot.SetLocalPosition({0, height, 0});
        Step();
        EXPECT_EQ(PlayingSounds().size(), sounds) << height;
        StepSeconds(0.3f);
    }
}

TEST_F(AudioEmitterTest, TheMasterVolumeFadesOnRealTimeAndALongFrameCountsAsAShortOne) {
    Make<AudioListenerVolume::AudioMasterVolumeInternal>();
    Time::SetTimeScale(0);
    AudioListenerVolume::SetVolume(-1, 0.5f);
    Step(6, 0.25f);
    // Each frame of 0.25 seconds counts as 1/30, so six make 0.2 seconds, which is 0.4 of a
    // half-second fade. Taken in full, they would have ended it.
    EXPECT_NEAR(AudioListenerVolume::Volume(), 0.6f, 0.001f);
    Step(10);
    EXPECT_EQ(AudioListenerVolume::Volume(), 0);

    // With a time of 0 the fade lasts one second, so 15 frames of 1/30 bring half the volume.
    AudioListenerVolume::SetVolume(1, 0);
    Step(15);
    EXPECT_NEAR(AudioListenerVolume::Volume(), 0.5f, 0.001f);
    Step(16);
    EXPECT_EQ(AudioListenerVolume::Volume(), 1);
}

} // namespace
} // namespace Vantreel
