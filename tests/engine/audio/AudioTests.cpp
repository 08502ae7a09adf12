/*
 * Checks the timing of sources and the levels of a mixer without any audio output: positions and
 * ends follow from the frames that Wait steps through, a quarter of a second each. Such fractions
 * are exact in binary, which lets the tests expect a sound to end in a particular frame.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class AudioTest : public EngineTest {
protected:
    static Ref<AudioSource> MakeSource(float clipSeconds) {
        const auto source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
        // The clip has a length but no samples; the length is enough for a source to keep its
        // time.
        source->Clip = DataAsset::Create<AudioClip>();
        source->Clip->Length = clipSeconds;
        return source;
    }

    static void Wait(int quarterSeconds) { Step(quarterSeconds, 0.25f); }
};

TEST_F(AudioTest, AOneShotEndsAtItsLengthWhileTheTimeScaleIsZero) {
    // Sound runs on in real time: three steps reach 0.75 seconds and the fourth reaches the end.
    Time::SetTimeScale(0);
    const auto source = MakeSource(1);
    source->Play();
    Wait(3);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Position(), 0.75f);
    Wait(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ALoopKeepsItsScheduleAtItsPitchAndIsSilencedByDeactivation) {
    const auto source = MakeSource(1);
    source->Loop = true;
    source->Pitch = 2;
    // Starts after 0.5 seconds, at 0.25 seconds into the clip. After 1.25 seconds it has run for
    // 0.75 at double pitch, so 0.25 + 1.5 = 1.75, which the loop brings back to 0.75.
    source->Play(0.5f, 0.25f);
    Wait(1);
    EXPECT_FALSE(source->IsPlaying());
    Wait(4);
    EXPECT_FLOAT_EQ(source->Position(), 0.75f);
    // The stop is delayed too: the sound goes on for one more step and ends with the second.
    source->Stop(0.5f);
    Wait(1);
    EXPECT_TRUE(source->IsPlaying());
    Wait(1);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->GetSceneObject().SetActive(false);
    source->GetSceneObject().SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, TheListenersPauseHoldsAllButTheSourcesThatIgnoreIt) {
    const auto held = MakeSource(1);
    const auto menu = MakeSource(1);
    menu->IgnoreListenerPause = true;
    held->Play();
    menu->Play();
    Wait(1);
    AudioListener::SetPaused(true);
    Wait(4);
    AudioListener::SetPaused(false);
    Wait(1);
    // Two steps outside the pause make 0.5 seconds. The other source ran through all six and has
    // passed its end.
    EXPECT_FLOAT_EQ(held->Position(), 0.5f);
    EXPECT_FALSE(menu->IsPlaying());
}

TEST_F(AudioTest, ASnapshotAskedForEveryFrameIsReachedOnTimeAndSparesWhatWasSet) {
    const auto mixer = DataAsset::Create<AudioMixer>();
    mixer->Parameters = {{"Music", -2}, {"Effects", 0}};
    mixer->Snapshots = {{"Default", {}}, {"Dialog", {{"Music", -10}, {"Effects", -6}}}};
    EXPECT_FALSE(mixer->GetFloat("Voice"));
    EXPECT_FALSE(mixer->SetFloat("Voice", 0));
    EXPECT_FALSE(mixer->TransitionTo("Underwater", 1));
    // A level set by hand is left alone by snapshots, so it stays at -80 although Dialog asks for
    // -6.
    EXPECT_TRUE(mixer->SetFloat("Effects", -80));

    for (const float level : {-4.0f, -6.0f, -8.0f, -10.0f, -10.0f}) {
        // Asking again must not restart the transition. From -2 to -10 in four steps is 2 per
        // step; a restart would give -5.5 at the second step instead of -6.
        mixer->TransitionTo("Dialog", 1);
        Wait(1);
        EXPECT_EQ(mixer->GetFloat("Music"), level);
    }
    EXPECT_EQ(mixer->GetFloat("Effects"), -80);
    // Default lists no levels, so the music returns to its initial -2, and at once, as the time is
    // 0.
    mixer->TransitionTo("Default", 0);
    EXPECT_EQ(mixer->GetFloat("Music"), -2);
}

TEST_F(AudioTest, AClipOfSamplesLastsAsLongAsThemAndRefusesWhatIsNoSound) {
    // 1000 samples in two channels are 500 frames, or half a second at a rate of 1000.
    const auto clip = AudioClip::FromSamples(std::vector<std::int16_t>(2 * 500, 7), 2, 1000);
    EXPECT_FLOAT_EQ(clip->Length, 0.5f);
    ASSERT_TRUE(clip->Samples());
    EXPECT_EQ(clip->Samples()->Frames(), 500u);
    EXPECT_FALSE(DataAsset::Create<AudioClip>()->Samples());

    const auto source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
    source->Clip = clip;
    source->Play();
    EXPECT_EQ(source->RunCount(), 1);
    Wait(1);
    EXPECT_TRUE(source->IsPlaying());
    Wait(1);
    EXPECT_FALSE(source->IsPlaying());

    struct Case {
        std::size_t Samples;
        int Channels;
        int Rate;
    };
    // In turn: no samples, an incomplete last frame, four samples that three channels can't share
    // evenly, and a rate of zero, which would give no length.
    for (const Case bad : {Case{0, 1, 1000}, Case{3, 2, 1000}, Case{4, 3, 1000}, Case{4, 1, 0}}) {
        EXPECT_THROW(AudioClip::FromSamples(std::vector<std::int16_t>(bad.Samples), bad.Channels, bad.Rate),
                     ArgumentError);
    }
}

} // namespace
} // namespace Engine
