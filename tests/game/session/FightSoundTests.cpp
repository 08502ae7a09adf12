#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/ContentManager.h"
#include "game/actors/AgentAudioConfig.h"
#include "support/ActionLevelTest.h"
#include "support/TestSounds.h"
#include "ui/hud/VictoryDefeatSplashScreen.h"

namespace Vantreel {
namespace {

constexpr int Rate = 48000;
constexpr int FramesPerStep = static_cast<int>(Rate * EngineTest::FrameSeconds + 0.5f);
/// Well above the quietest sound of the sample content.
constexpr float Heard = 0.002f;

/// The beach's fight as the windowed host plays it, heard through the sound library's loopback device.
class FightSoundTest : public ActionLevelTest {
protected:
    struct Loudness {
        float Left = 0.0f;
        float Right = 0.0f;
        /// The largest sample of either channel; full scale is 1.
        float Peak = 0.0f;

        float Both() const { return Left + Right; }
    };

    /// Plays on for `steps` frames, the output following each one, and measures each channel of what it renders
    /// meanwhile as its root mean square, after the library's short fade to new gains.
    Loudness Listen(int steps) {
        _Output->Update();
        _Output->Render(Rate / 20);
        double left = 0.0;
        double right = 0.0;
        float peak = 0.0f;
        for (int step = 0; step < steps; ++step) {
            Step();
            _Output->Update();
            const std::vector<float> samples = _Output->Render(FramesPerStep);
            for (std::size_t index = 0; index + 1 < samples.size(); index += 2) {
                left += static_cast<double>(samples[index]) * samples[index];
                right += static_cast<double>(samples[index + 1]) * samples[index + 1];
                peak = std::max({peak, std::abs(samples[index]), std::abs(samples[index + 1])});
            }
        }
        const double frames = static_cast<double>(steps) * FramesPerStep;
        return {static_cast<float>(std::sqrt(left / frames)), static_cast<float>(std::sqrt(right / frames)), peak};
    }

    static Ref<AudioMixer> Mixer() { return SourcesOf("Mus_Fight").at(0)->Output->Mixer; }

    std::unique_ptr<AudioOutput> _Output = AudioOutput::OpenLoopback(Rate);
};

constexpr int Second = 30;
constexpr int Moment = 8;

TEST_F(FightSoundTest, ASecondOfTheFightSoundsAsTheGameDecides) {
    StartFight();
    ASSERT_THAT(PlayingSounds(), testing::Contains("Mus_Fight"));

    // The music alone follows its group's volume.
    SoundManager::SetSoundEnabled(false);
    const float music = Listen(Second).Both();
    EXPECT_GT(music, 10 * Heard);
    Mixer()->SetFloat("Duck_Music", -20);
    const float ducked = Listen(Second).Both();
    EXPECT_GT(ducked, 0.05f * music);
    EXPECT_LT(ducked, 0.2f * music);
    SoundManager::SetMusicEnabled(false);
    EXPECT_EQ(Listen(Moment).Both(), 0);

    // A blow three metres to the listener's left is louder in the left ear.
    SoundManager::SetSoundEnabled(true);
    const Transform& listener = FindObjectOfType<AudioListener>()->GetTransform();
    const auto hit = ContentManager::Load<AudioCueConfig>("Assets/Audio/Common/Hit.asset");
    ASSERT_TRUE(SoundManager::Play(hit, listener.Position() - listener.Right() * 3));
    const Loudness blow = Listen(Moment);
    EXPECT_GT(blow.Left, Heard);
    EXPECT_GT(blow.Left, 2 * blow.Right);

    // A line that its instance limit stops makes no voice of its own.
    const auto line = ContentManager::Load<AudioCueConfig>("Assets/Audio/Common/Line.asset");
    ASSERT_TRUE(SoundManager::Play(line, listener.Position()));
    _Output->Update();
    const int voices = _Output->VoiceCount();
    EXPECT_FALSE(SoundManager::Play(line, listener.Position()));
    _Output->Update();
    EXPECT_EQ(_Output->VoiceCount(), voices);

    // While the listener is paused, the fight is silent, though it goes on.
    AudioListener::SetPaused(true);
    EXPECT_EQ(Listen(Second).Both(), 0);
    ASSERT_TRUE(SoundManager::Play(hit, listener.Position() - listener.Right() * 3));
    EXPECT_EQ(Listen(Moment).Both(), 0);
    AudioListener::SetPaused(false);
}

TEST_F(FightSoundTest, TheNewMomentsOfAFightAreHeardUnclippedAndItsEndByItsOwnSting) {
    StartFight();
    SoundManager::SetMusicEnabled(false);
    const Transform& listener = FindObjectOfType<AudioListener>()->GetTransform();
    std::vector<Ref<AudioCueConfig>> cues;
    for (const char* const cue : {"Assets/Audio/Common/Alarmed.asset", "Assets/Audio/Common/Hazard.asset",
                                  "Assets/Audio/UI/Common/GateFlash.asset", "Assets/Audio/UI/Common/MetalHarvest.asset",
                                  "Assets/Audio/UI/Common/HeroUnlock.asset", "Assets/Audio/Voice/Bios/Bio_Tarvo.asset",
                                  "Assets/Audio/UI/Common/SkillReady.asset"}) {
        cues.push_back(ContentManager::Load<AudioCueConfig>(cue));
    }
    for (const DamageType type : {DamageType::Electricity, DamageType::Acid}) {
        cues.push_back(AudioDeathConfig::Instance()->GetAudioCue(type));
    }
    for (std::size_t index = 0; index < cues.size(); ++index) {
        const Ref<AudioCueConfig>& cue = cues[index];
        SCOPED_TRACE(index);
        ASSERT_TRUE(cue);
        ASSERT_TRUE(SoundManager::Play(cue, listener.Position()));
        const Loudness heard = Listen(Moment);
        EXPECT_GT(heard.Both(), Heard);
        EXPECT_LT(heard.Peak, 1.0f);
        Listen(2 * Second);
    }

    // The end of the fight is told by the splash's own sting.
    EXPECT_THAT(PlayingSounds(),
                testing::Not(testing::AnyOf(testing::Contains("Sfx_UI_Victory"), testing::Contains("Sfx_UI_Defeat"))));
    KillHorde();
    ASSERT_TRUE(
        StepUntil([] { return VictoryDefeatSplashScreen::Instance()->Visibility() == EMenuVisibility::Shown; }));
    EXPECT_THAT(PlayingSounds(), testing::Contains("Sfx_UI_Victory"));
    EXPECT_THAT(PlayingSounds(), testing::Not(testing::Contains("Sfx_UI_Defeat")));
    const Loudness sting = Listen(Moment);
    EXPECT_GT(sting.Both(), Heard);
    EXPECT_LT(sting.Peak, 1.0f);
}

TEST_F(FightSoundTest, ALostFightEndsWithTheDefeatSting) {
    OpenLevel();
    VictoryDefeatSplashScreen::Show({.State = EFinishReason::CampCaptured});
    ASSERT_TRUE(
        StepUntil([] { return VictoryDefeatSplashScreen::Instance()->Visibility() == EMenuVisibility::Shown; }));
    EXPECT_THAT(PlayingSounds(), testing::Contains("Sfx_UI_Defeat"));
    EXPECT_THAT(PlayingSounds(), testing::Not(testing::Contains("Sfx_UI_Victory")));
}

} // namespace
} // namespace Vantreel
