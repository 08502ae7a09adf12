/*
 * Measures what the audio output would play. A test sets up sources, a mixer or the listener, and
 * Listen then runs a scene frame, passes the state on to the output and renders samples, whose
 * loudness per channel is compared. Only the relation between two measurements is checked in most
 * places, so the tests do not depend on exact gains.
 */
#include <numbers>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

constexpr int Rate = 48000;
constexpr float Tone = 440.0f;
/// The tone's own level is about 0.25.
constexpr float Heard = 0.05f;

/// Renders through the library's loopback device, so that what would be heard can be measured.
class AudioOutputTest : public EngineTest {
protected:
    // Sources are placed relative to this listener: negative x is heard on the left.
    AudioOutputTest() { Make<AudioListener>("Listener"); }

    struct Loudness {
        float Left = 0.0f;
        float Right = 0.0f;

        float Both() const { return Left + Right; }
    };

    /// One second of a steady tone that never ends.
    static Ref<AudioClip> ToneClip() {
        // The tone has 440 whole cycles in its one second, so the loop continues without a click.
        // A peak of 12000 out of 32768 is 0.37, and divided by √2 that is a level of about 0.26.
        std::vector<std::int16_t> samples(Rate);
        for (std::size_t frame = 0; frame < samples.size(); ++frame) {
            const double phase = 2.0 * std::numbers::pi * Tone * static_cast<double>(frame) / Rate;
            samples[frame] = static_cast<std::int16_t>(std::lround(12000.0 * std::sin(phase)));
        }
        return AudioClip::FromSamples(std::move(samples), 1, Rate);
    }

    static Ref<AudioSource> MakeSource(Vector3 position, float spatialBlend = 1.0f) {
        const auto source = Make<AudioSource>("Sound");
        source->GetTransform().SetPosition(position);
        source->Clip = ToneClip();
        source->Loop = true;
        source->SpatialBlend = spatialBlend;
        // Sources closer than this are near ones; the 60 units used below are twelve times as far.
        source->MinDistance = 5.0f;
        return source;
    }

    /// The frame is played and the output follows it; the root mean square of each channel over the next `seconds`,
    /// after the library's short fade to new gains.
    Loudness Listen(float seconds) {
        // The order matters: the frame settles the state of the sources, Update carries it over to
        // the output, and the first 50 milliseconds are rendered and dropped. The samples
        // alternate between left and right, so 0.25 seconds give 12000 frames in 24000 values. The
        // time must be above zero, as the sums are divided by the number of frames.
        Step();
        _Output->Update();
        _Output->Render(Rate / 20);
        const std::vector<float> samples = _Output->Render(static_cast<int>(seconds * Rate));
        double left = 0.0;
        double right = 0.0;
        for (std::size_t index = 0; index + 1 < samples.size(); index += 2) {
            left += static_cast<double>(samples[index]) * samples[index];
            right += static_cast<double>(samples[index + 1]) * samples[index + 1];
        }
        const double frames = static_cast<double>(samples.size()) / 2;
        return {static_cast<float>(std::sqrt(left / frames)), static_cast<float>(std::sqrt(right / frames))};
    }

    std::unique_ptr<AudioOutput> _Output = AudioOutput::OpenLoopback(Rate);
};

TEST_F(AudioOutputTest, ASoundOnTheLeftIsLouderInTheLeftChannelAndAFlatOneFollowsItsPan) {
    const auto blow = MakeSource({-3, 0, 0});
    blow->Play();
    const Loudness left = Listen(1);
    EXPECT_GT(left.Left, Heard);
    EXPECT_GT(left.Left, 4 * left.Right);

    blow->GetTransform().SetPosition({0, 0, 60});
    const Loudness far = Listen(0.25f);
    EXPECT_LT(far.Both(), left.Both() / 5);

    // Silenced first, so that the next measurement holds the flat sound alone. That one stands on
    // the left as well, but with a spatial blend of 0 only its pan counts.
    blow->Stop();
    const auto menu = MakeSource({-3, 0, 0}, 0);
    menu->StereoPan = 1;
    menu->Play();
    const Loudness right = Listen(0.25f);
    EXPECT_GT(right.Right, 4 * right.Left);
}

TEST_F(AudioOutputTest, ASourceThatStopsOrIsPausedWithTheListenerIsNotHeard) {
    const auto blow = MakeSource({0, 0, 2});
    blow->Play();
    EXPECT_GT(Listen(0.25f).Both(), Heard);
    blow->Stop();
    // Exactly zero, since the fade to silence ends within the part that Listen drops. The voice
    // has been given back too.
    EXPECT_EQ(Listen(0.25f).Both(), 0);
    EXPECT_EQ(_Output->VoiceCount(), 0);

    blow->Play();
    AudioListener::SetPaused(true);
    EXPECT_EQ(Listen(1).Both(), 0);
    const auto menu = MakeSource({0, 0, 2});
    menu->IgnoreListenerPause = true;
    menu->Play();
    EXPECT_GT(Listen(0.25f).Both(), Heard);
    menu->Stop();
    AudioListener::SetPaused(false);
    // The loop was held, not stopped, and is heard again without another Play.
    EXPECT_GT(Listen(0.25f).Both(), Heard);
}

TEST_F(AudioOutputTest, WhatIsHeardFollowsTheGroupTheListenerAndTheMute) {
    const auto mixer = DataAsset::Create<AudioMixer>();
    mixer->Parameters = {{"Volume_Music", 0}, {"Duck_Music", 0}};
    const auto music = DataAsset::Create<AudioMixerGroup>();
    music->Mixer = mixer;
    music->Levels = {"Volume_Music", "Duck_Music"};
    const auto source = MakeSource({0, 0, 2}, 0);
    source->Output = music;
    source->Play();

    // The reference for the ratios below, with both levels at 0 dB.
    const float full = Listen(0.25f).Both();
    // The levels are decibels: -20 dB is a factor of 0.1, and the listener's volume of one half
    // makes it 0.05.
    mixer->SetFloat("Duck_Music", -20);
    EXPECT_NEAR(Listen(0.25f).Both() / full, 0.1f, 0.01f);
    AudioListener::SetVolume(0.5f);
    EXPECT_NEAR(Listen(0.25f).Both() / full, 0.05f, 0.005f);
    AudioListener::SetVolume(1);
    // By calculation -80 dB would leave a ten-thousandth; the exact zero shows that it counts as
    // silence.
    mixer->SetFloat("Volume_Music", -80);
    EXPECT_EQ(Listen(0.25f).Both(), 0);

    mixer->SetFloat("Volume_Music", 0);
    mixer->SetFloat("Duck_Music", 0);
    _Output->SetMuted(true);
    EXPECT_EQ(Listen(0.25f).Both(), 0);
    _Output->SetMuted(false);
    EXPECT_NEAR(Listen(0.25f).Both() / full, 1, 0.01f);
}

TEST_F(AudioOutputTest, WhenTheVoicesRunOutTheLeastImportantSourceGivesWay) {
    // Closes the first output before the second is opened. A plain assignment would open the new
    // one while the old one still exists.
    _Output.reset();
    _Output = AudioOutput::OpenLoopback(Rate, 1);
    const auto ambience = MakeSource({4, 0, 0});
    ambience->Priority = 200;
    ambience->Play();
    EXPECT_GT(Listen(0.25f).Right, Heard);

    const auto blow = MakeSource({-4, 0, 0});
    // The lower number is the more important one, so this source takes the only voice. The other
    // keeps playing as far as the scene is concerned and merely isn't heard.
    blow->Priority = 20;
    blow->Play();
    const Loudness both = Listen(0.25f);
    EXPECT_EQ(_Output->VoiceCount(), 1);
    EXPECT_GT(both.Left, 4 * both.Right);
    EXPECT_TRUE(ambience->IsPlaying());

    const auto crowd = MakeSource({4, 0, 0});
    // Less important than the source that holds the voice, so the left channel must stay the
    // louder one.
    crowd->Priority = 200;
    crowd->Play();
    const Loudness later = Listen(0.25f);
    EXPECT_GT(later.Left, 4 * later.Right);
}

} // namespace
} // namespace Engine
