/*
 * Plays sounds through SoundManager and checks what is heard, what is refused and when an instance
 * returns to its pool. The first fixture installs a small set of assets written as JSON and adds a
 * listener, then steps simulated time, so clip lengths and step sizes have to agree. Several tests
 * compare instance and allocation counts, which makes the order of plays and steps part of what
 * they check. The last two tests run on the sample content instead, and look at its mixer and at
 * the samples of its clips.
 */
#include "engine/content/AssetBundle.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/Preferences.h"
#include "framework/audio/AudioEmitters.h"
#include "framework/audio/AudioInstanceLimitConfig.h"
#include "framework/audio/SoundMixer.h"
#include "framework/content/ContentManager.h"
#include "support/Allocations.h"
#include "support/FrameworkTest.h"
#include "support/TestContent.h"
#include "support/TestSounds.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using EVariation = AudioCueConfig::EVariation;

// Lengths are chosen against the steps of the tests: X, Y and Z last 0.2 s and are over after a
// step of 0.3 s, while Flat, Two and Grouped last 1 s and still sound when the next play comes.
// Silent has a limit but no clip at all. Middle overrides Volume with 0.9 so that a test can tell
// whether a sound below it takes the value from there or from Base.
constexpr const char* Sounds = R"({
    "$defaults": {"$type": "AudioClipConfig"},
    "Mixer.mixer": {"$type": "AudioMixer", "$guid": "ce32d0cfb20bd486e98c7bcebca8321a",
        "Parameters": [{"Name": "Volume_Music", "Value": -6}, {"Name": "Volume_Sfx"}, {"Name": "Volume_Voice"},
                       {"Name": "Duck"}],
        "Snapshots": [{"Name": "Default"}, {"Name": "Dialog", "Values": [{"Name": "Duck", "Value": -10}]}]},
    "Base.asset": {"Volume": 0.5, "SpatialBlend": 1, "MaxDistance": 20},
    "Middle.asset": {"Template": "./Base.asset", "Override": "Volume", "Volume": 0.9},
    "X.asset": {"Template": "./Middle.asset", "FadeInClip": {"Length": 0.2}},
    "Y.asset": {"$extends": "./X.asset", "Override": "FadeInClip, Volume", "Volume": 0.8},
    "Z.asset": {"$extends": "./X.asset"},
    "Flat.asset": {"FadeInClip": {"Length": 1}},
    "Two.asset": {"FadeInClip": {"Length": 1}, "SpatialBlend": 1, "InstanceLimit": 2},
    "Silent.asset": {"InstanceLimit": 1, "SpatialBlend": 1},
    "Group.asset": {"$type": "AudioInstanceLimitConfig", "Count": 2},
    "Grouped.asset": {"FadeInClip": {"Length": 1}, "SpatialBlend": 1, "InstanceLimitGroup": "./Group.asset"},
    "Grouped2.asset": {"$extends": "./Grouped.asset"},
    "Engine.asset": {"FadeInClip": {"Length": 0.5}, "LoopClip": {"Length": 2}, "FadeOutClip": {"Length": 1}},
    "Patient.asset": {"$extends": "./Engine.asset", "StopMode": "CompleteLoop, CompleteFadeOut"},
    "Abrupt.asset": {"$extends": "./Engine.asset", "StopMode": 0},
    "Vo_Hero_Hi.asset": {},
    "Inner.asset": {"$type": "AudioCueConfig", "Type": "Forward", "Clips": ["./X.asset", {}, "./Y.asset"]},
    "Outer.asset": {"$type": "AudioCueConfig", "Type": "Forward", "Clips": ["./Inner.asset", "./Z.asset"]}
})";

class SoundManagerTest : public FrameworkTest {
protected:
    // The type defaults to the base of clips and cues, so Play and Cue can name either kind; a
    // test that needs the members of a cue or a limit group asks for that type.
    template <class T = AbstractSoundEffect>
    static Ref<T> Asset(const std::string& name) {
        return ContentManager::Load<T>("Assets/Audio/" + name + ".asset");
    }

    static Ref<AudioMixer> Mixer() { return ContentManager::Load<AudioMixer>("Assets/Audio/Mixer.mixer"); }

    static SoundHandle Play(const std::string& name, Vector3 position = {}) {
        return SoundManager::Play({.Sound = Asset(name), .Position = position});
    }

    // Builds a cue in code. The creation hook is called here by hand, after the clips are in,
    // because no asset load takes place for such a cue.
    static Ref<AudioCueConfig> Cue(EVariation type, const std::vector<std::string>& names) {
        const Ref<AudioCueConfig> cue = DataAsset::Create<AudioCueConfig>();
        cue->Type = type;
        for (const std::string& name : names) {
            cue->Clips.push_back({.Config = Asset(name)});
        }
        cue->OnSoundManagerCreate();
        return cue;
    }

    /// What is heard when the request is played some times, each to its end.
    static std::string Heard(const SoundManager::PlayArgs& request, int times = 1) {
        // The names of one play are joined before time moves on, so parallel sounds appear side by
        // side and a refused or empty play adds nothing. The step of 0.3 s outlasts the 0.2 s of
        // X, Y and Z; a longer clip such as Flat would still sound in the next round and be
        // counted again.
        std::string names;
        for (int play = 0; play < times; ++play) {
            SoundManager::Play(request);
            for (const std::string& name : PlayingSounds()) {
                names += name;
            }
            StepSeconds(0.3f);
        }
        return names;
    }

    // Inactive instances are included, so the ones waiting in a pool count as well as those that
    // sound.
    static std::size_t InstanceCount() { return FindObjectsOfType<SoundInstance>(EInactive::Include).size(); }

    // Declared before the listener because members are initialised in order: the assets are in
    // place by the time the listener is added.
    const TestContent _Content{
        {"Assets/GameDesign/Global_Sound_Config.asset", R"({"$type": "GlobalSoundConfig"})"},
        {"Assets/Audio/Sounds.assets", Sounds},
    };
    Transform& _Listener = AddListener();
};

TEST_F(SoundManagerTest, ANestedCuePlaysItsClipsInTurnFromReusedInstancesWithoutAllocating) {
    const Ref<AudioCueConfig> cue = Asset<AudioCueConfig>("Outer");
    // Outer stays on Inner until Inner has finished its round: X, then Y with the empty entry
    // between them skipped, then Z from Outer itself. Seven plays make two rounds of three and one
    // more X.
    EXPECT_EQ(Heard({.Sound = cue}, 7), "XYZXYZX");
    EXPECT_EQ(InstanceCount(), 3u);

    // The seventh play was X, so these two give Y and Z. No step lies between them, which leaves
    // both sounding for the checks of their sources below.
    SoundManager::Play(cue);
    const std::size_t allocations = AllocationCount();
    SoundManager::Play(cue);
    EXPECT_EQ(AllocationCount(), allocations);

    // Y overrides Volume itself. Z inherits through X and Middle and ends at the 0.5 of Base,
    // although Middle says 0.9.
    EXPECT_FLOAT_EQ(SourcesOf("Y").at(0)->Volume, 0.8f);
    EXPECT_FLOAT_EQ(SourcesOf("Z").at(0)->Volume, 0.5f) << "the middle of a template chain is not asked";
    EXPECT_FLOAT_EQ(SourcesOf("Z").at(0)->MaxDistance, 20);
}

TEST_F(SoundManagerTest, TheVariationsChooseAsAuthored) {
    EXPECT_EQ(Heard({.Sound = Cue(EVariation::Single, {"X", "Y"})}, 2), "XX");
    EXPECT_EQ(Heard({.Sound = Cue(EVariation::Empty, {"X"})}), "");
    // The nested cue moves on by one entry per play while Z repeats: X with Z, then Y with Z.
    EXPECT_EQ(Heard({.Sound = Cue(EVariation::Parallel, {"Inner", "Z"})}, 2), "XZYZ");
    // With two clips and no repeats the only freedom is the first choice, so the result is one of
    // two strict alternations.
    EXPECT_THAT(Heard({.Sound = Cue(EVariation::RandomNoImmediateRepeats, {"X", "Y"})}, 8),
                testing::AnyOf("XYXYXYXY", "YXYXYXYX"));
    // Each round starts at a random entry and runs to the end, giving XYZ, YZ or Z. The tail of
    // the pattern allows a last round that the thirtieth play cuts off before its Z.
    EXPECT_THAT(Heard({.Sound = Cue(EVariation::ForwardFromRandom, {"X", "Y", "Z"})}, 30),
                testing::MatchesRegex("((X?Y)?Z)+(X?Y?)"));

    // Next answers false on the call that completes a round, here the third of three clips. The
    // braces evaluate the calls from left to right, so the array holds the answers in order.
    const Ref<AudioCueConfig> random = Cue(EVariation::Random, {"X", "Y", "Z"});
    EXPECT_THAT((std::array{random->Next(), random->Next(), random->Next()}), ElementsAre(true, true, false));
}

TEST_F(SoundManagerTest, UnderAFixedSeedARandomCueChoosesAlikeInEveryLevel) {
    // A new cue is made for each run, so no position is carried over and equal strings have to
    // come from the seed. Twelve even choices among three clips would agree by chance once in
    // 531441 runs.
    const auto choices = [] { return Heard({.Sound = Cue(EVariation::Random, {"X", "Y", "Z"})}, 12); };
    const std::string first = choices();
    ChangeLevel();
    EXPECT_EQ(choices(), first);
}

TEST_F(SoundManagerTest, ParametersOfTheRequestOrOfTheSceneSelectEntries) {
    const Ref<SoundParameter> first = DataAsset::Create<SoundParameter>();
    const Ref<SoundParameter> second = DataAsset::Create<SoundParameter>();
    // Flat keeps no parameter, X gets the first, and the last entry gets two sounds under the
    // second. With no parameter in force X is heard, not Flat; with the second one, both Y and Z.
    const Ref<AudioCueConfig> cue = Cue(EVariation::Parameter2, {"Flat", "X", "Y"});
    cue->Clips[1].Parameter = first;
    cue->Clips[2] = {Asset("Y"), Asset("Z"), second};
    EXPECT_EQ(Heard({.Sound = cue}), "X");

    SoundManager::PlayArgs request{.Sound = cue};
    request.Parameters.Add(second);
    EXPECT_EQ(Heard(request), "YZ");

    // The component is off while its parameter is set, because enabling it is what puts the
    // parameter in force. The parameter is a new one that no entry carries, so the cue plays
    // nothing until the component is disabled again.
    const auto global = Make<AudioAddGlobalSoundParameter>();
    global->SetEnabled(false);
    global->Parameter = DataAsset::Create<SoundParameter>();
    global->SetEnabled(true);
    EXPECT_EQ(Heard({.Sound = cue}), "");
    global->SetEnabled(false);
    EXPECT_EQ(Heard({.Sound = cue}), "X");
}

TEST_F(SoundManagerTest, ARefusedPlayDoesNotAdvanceTheCue) {
    // Each entry pairs the clip that the cue tries first with the action that gets it refused: one
    // Flat already sounding, two of Two at its limit of 2, a group of 2 filled by the other
    // member, a listener 0.1 beyond the MaxDistance of 20, and audio switched off.
    const std::pair<std::string, std::function<void()>> obstacles[] = {
        {"Flat", [] { Play("Flat"); }},
        {"Two", [] { Play("Two"), Play("Two"); }},
        {"Grouped", [] { Play("Grouped2"), Play("Grouped2"); }},
        {"X", [this] { _Listener.SetPosition({20.1f, 0, 0}); }},
        {"X", [] { SoundManager::DisableAudio = true; }},
    };
    for (const auto& [name, obstruct] : obstacles) {
        const Ref<AudioCueConfig> cue = Cue(EVariation::Forward, {name, "Z"});
        obstruct();
        EXPECT_FALSE(SoundManager::Play(cue)) << name;

        // Clears every obstacle: the 1.1 s outlast the longest obstructing clip, and a listener at
        // exactly 20 is still within range.
        SoundManager::DisableAudio = false;
        _Listener.SetPosition({20, 0, 0});
        StepSeconds(1.1f);
        // Had the refusal advanced the cue, Z would be heard here instead of the clip that was
        // refused.
        EXPECT_TRUE(SoundManager::Play(cue));
        EXPECT_THAT(PlayingSounds(), ElementsAre(name));
        StepSeconds(1.1f);
    }
}

TEST_F(SoundManagerTest, ALimitGroupSpacesThinsAndQuietensItsSounds) {
    using enum AudioInstanceLimitConfig::EOverrides;
    AudioInstanceLimitConfig& group = *Asset<AudioInstanceLimitConfig>("Group");
    // Grouped and Grouped2 share this group, so a new sound of one turns down an older sound of
    // the other: the first stands at 0.2 as soon as a second has joined.
    group.Override = VolumeScale;
    group.VolumeScale = 0.2f;
    const SoundHandle first = Play("Grouped");
    Play("Grouped2");
    EXPECT_FLOAT_EQ(SourcesOf("Grouped").at(0)->Volume, 0.2f);
    Play("Grouped2");
    Play("Grouped2");
    Step();
    EXPECT_FALSE(first) << "it has become too quiet";

    // The latest play of the group is one frame old, which is too recent under this override;
    // after another 0.1 s the same request passes.
    group.Override = Delay;
    EXPECT_FALSE(Play("Grouped"));
    StepSeconds(0.1f);
    EXPECT_TRUE(Play("Grouped"));

    group.Override = Probability;
    group.Probability = 0;
    EXPECT_FALSE(Play("Grouped"));
    // A Count of -1 lifts the group's restrictions, since the play succeeds although Probability
    // is still 0.
    group.Count = -1;
    EXPECT_TRUE(Play("Grouped"));
}

TEST_F(SoundManagerTest, AnOldHandleStaysDeadAfterReuseAndAfterASceneChange) {
    const SoundHandle old = Play("X");
    StepSeconds(0.3f);
    const SoundHandle fresh = Play("X");
    // Both plays used the same instance, so a handle has to identify one use of it and not merely
    // the object. Otherwise the old handle would stop the new sound.
    EXPECT_EQ(InstanceCount(), 1u);
    EXPECT_FALSE(old.Stop(false));
    EXPECT_NE(old, fresh);
    Step();
    EXPECT_TRUE(fresh);

    const SoundHandle following = Play("Engine");
    following.SetParent(_Listener);
    ChangeLevel();
    EXPECT_FALSE(fresh);
    EXPECT_FALSE(following);
    // Checked before the next play, which needs a manager again. That later X must not revive a
    // handle from the previous scene.
    EXPECT_FALSE(SoundManager::HasInstance());
    EXPECT_TRUE(Play("X"));
    EXPECT_FALSE(fresh);
}

TEST_F(SoundManagerTest, ALoopFollowsItsLeadInOnTheAudioClockAndWaitsForGameTimeToReturn) {
    Time::SetTimeScale(0);
    Step();
    const SoundHandle engine = Play("Engine");
    // The sources are looked up once and kept by the lambda; they stand in the order lead-in,
    // loop, fade-out.
    const auto playing = [sources = SourcesOf("Engine")] {
        return std::array{sources[0]->IsPlaying(), sources[1]->IsPlaying(), sources[2]->IsPlaying()};
    };
    EXPECT_THAT(playing(), ElementsAre(true, false, false));
    // Game time stands still, yet the lead-in of 0.5 s ends and the loop takes over, so the
    // hand-over cannot depend on the scaled clock.
    StepSeconds(5);
    EXPECT_THAT(playing(), ElementsAre(false, true, false));
    EXPECT_TRUE(engine.IsLoop());

    engine.Stop(true);
    EXPECT_THAT(playing(), ElementsAre(false, false, true));
    // The fade-out of 1 s is over for the ear, but the return is due in game time, which has not
    // moved. The handle therefore lives until 1.1 s have passed at normal speed.
    StepSeconds(2);
    EXPECT_TRUE(engine);
    Time::SetTimeScale(1);
    StepSeconds(1.1f);
    EXPECT_FALSE(engine);
}

TEST_F(SoundManagerTest, TheStopModeSaysWhatMayFinish) {
    // Engine stopped after 1 s is in its loop and has its fade-out of 1 s left; after 0.2 s it
    // finishes the remaining 0.3 s of its lead-in. Patient after 1 s has used 0.5 s of its 2 s
    // loop, so 1.5 s of loop and 1 s of fade-out remain, 2.5 s together. Its mode does not list
    // the lead-in, so stopping it there ends it at once.
    const struct {
        std::string Name;
        float PlayedSeconds;
        bool AsAuthored;
        float SecondsLeft;
    } cases[] = {{"Engine", 1, true, 1},     {"Engine", 0.2f, true, 0.3f}, {"Engine", 1, false, 0},
                 {"Patient", 1, true, 2.5f}, {"Patient", 0.2f, true, 0},   {"Abrupt", 1, true, 0}};
    for (const auto& [name, played, asAuthored, left] : cases) {
        const SoundHandle sound = Play(name);
        StepSeconds(played);
        sound.Stop(asAuthored);
        // The tolerance leaves room for time moving in whole frames.
        EXPECT_NEAR(sound.ReturnTime() - Time::GameTime(), left, 0.04f) << name << ' ' << played;
        StepSeconds(left + 0.1f);
        EXPECT_THAT(PlayingSounds(), IsEmpty());
    }
}

TEST_F(SoundManagerTest, OnlySavedSwitchesReachTheNextScene) {
    SoundManager::SetMusicEnabled(false);
    EXPECT_EQ(Mixer()->GetFloat("Volume_Music"), -80);
    // The switch was not saved, so the next scene has music on, at the authored -6 and not at 0.
    ChangeLevel("Level", {"audio"});
    EXPECT_TRUE(SoundManager::MusicEnabled());
    EXPECT_EQ(Mixer()->GetFloat("Volume_Music"), -6);

    SoundManager::SetSoundEnabled(false);
    SoundManager::SaveSoundSettings();
    Preferences::Reload();
    ChangeLevel();
    // A level change leaves no manager behind, so a play brings one up before the mixer is read.
    // The one saved switch silences both the effects and the voices.
    EXPECT_TRUE(Play("X"));
    EXPECT_EQ(Mixer()->GetFloat("Volume_Sfx"), -80);
    EXPECT_EQ(Mixer()->GetFloat("Volume_Voice"), -80);
    EXPECT_EQ(Mixer()->GetFloat("Volume_Music"), -6);
}

TEST_F(SoundManagerTest, ASnapshotHoldsOnlyWhileItIsRequested) {
    // Duck is at -10 one step after the first request. Asking for the same snapshot again, even
    // with a blend of one second, must not let it drift away from there.
    for (const float seconds : {0.0f, 0.0f, 1.0f}) {
        SoundManager::Snapshot("Dialog", seconds);
        Step();
        EXPECT_EQ(Mixer()->GetFloat("Duck"), -10);
    }
    // A name the mixer does not have leads back to the default: half way through the second Duck
    // is near -5, and after 1.1 s it is exactly 0.
    SoundManager::Snapshot("Unknown", 1);
    StepSeconds(0.5f);
    EXPECT_NEAR(*Mixer()->GetFloat("Duck"), -5, 0.5f);
    StepSeconds(0.6f);
    EXPECT_EQ(Mixer()->GetFloat("Duck"), 0);
}

TEST_F(SoundManagerTest, PrewarmingMakesTwoInstancesAFrameUpToOneMoreThanTheTarget) {
    // The nested cue counts with its own clips, so X, Y, Z, Flat and Two need one instance each.
    // Two are made per frame, giving 2, 4 and 5, and the fourth step adds none.
    Cue(EVariation::Parallel, {"Outer", "Flat", "Two"})->CreatePool();
    for (const std::size_t count : {2, 4, 5, 5}) {
        Step();
        EXPECT_EQ(InstanceCount(), count);
    }
    // Six entries naming the same sound bring two instances and not six, which takes the total
    // from 5 to 7.
    Cue(EVariation::Random, std::vector<std::string>(6, "Vo_Hero_Hi"))->CreatePool();
    Step(5);
    EXPECT_EQ(InstanceCount(), 7u);
}

TEST_F(SoundManagerTest, APlayTakesNoMoreInstancesThanItsHandleHoldsAndAnEmptyConfigKeepsNone) {
    // Five sounds are asked for at once, but four instances are made, so every one that plays can
    // be stopped through the handle.
    const SoundHandle crowd = SoundManager::Play(Cue(EVariation::Parallel, std::vector<std::string>(5, "Engine")));
    EXPECT_EQ(InstanceCount(), 4u);
    crowd.Stop(false);
    Step();

    // Silent allows one instance. If its first play kept one, the second would be refused, the cue
    // would not advance, and the third play would not reach X.
    const Ref<AudioCueConfig> cue = Cue(EVariation::Forward, {"Silent", "Silent", "X"});
    SoundManager::Play(cue);
    SoundManager::Play(cue);
    SoundManager::Play(cue);
    EXPECT_THAT(PlayingSounds(), ElementsAre("X"));
}

TEST_F(SoundManagerTest, SoundsThatEndWithTheObjectTheyFollowLeaveTheirPoolAndGroupUsable) {
    // The limit of Two and the count of the group are both 2, so a third round can only succeed if
    // the sounds of earlier rounds have been given up. The first round ends them by deactivation,
    // the others by destroying the object they follow.
    for (int round = 0; round < 3; ++round) {
        const Ref<SceneObject> zombie = SceneObject::Create("Zombie");
        EXPECT_TRUE(Play("Grouped").SetParent(zombie->GetTransform()));
        EXPECT_TRUE(Play("Two").SetParent(zombie->GetTransform()));
        if (round == 0) {
            // Its sounds are back in their pools by the time they are destroyed.
            zombie->SetActive(false);
        }
        DestroyImmediate(zombie);
        Step();
    }

    const Ref<SceneObject> hidden = SceneObject::Create("Hidden");
    const SoundHandle before = Play("Engine");
    before.SetParent(hidden->GetTransform());
    hidden->SetActive(false);
    EXPECT_FALSE(before);

    const Ref<SceneObject> next = SceneObject::Create("Next");
    Play("Engine").SetParent(next->GetTransform());
    Step(2);
    // Two frames later the new sound still plays under its own parent, so nothing left over from
    // the end of the earlier one takes it away.
    EXPECT_TRUE(SourcesOf("Engine").at(0)->IsPlaying());
    EXPECT_EQ(next->GetTransform().ChildCount(), 1);
}

TEST_F(SoundManagerTest, AsManySoundsAsThePoolEverHeldComeBackAtOnceWithoutAllocating) {
    // Each sound takes a new instance while the others play, and all of them end with the object they follow. The
    // crowd of another pool goes first, so that the hierarchy has had such a change.
    const auto crowd = [](const std::string& name) {
        const Ref<SceneObject> crowd = SceneObject::Create("Crowd");
        for (int sound = 0; sound < 12; ++sound) {
            EXPECT_TRUE(Play(name).SetParent(crowd->GetTransform()));
        }
        Step();
        return crowd;
    };
    crowd("Patient")->SetActive(false);
    Step();
    const Ref<SceneObject> engines = crowd("Engine");
    // Twelve Engine sounds return within the one call measured here, and none has returned before,
    // so their pool must have had room for them already.
    const std::size_t allocations = AllocationCount();
    engines->SetActive(false);
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_THAT(PlayingSounds(), IsEmpty());
}

TEST_F(SoundManagerTest, ACueThatContainsItselfIsReportedAndCutShort) {
    const Ref<AudioCueConfig> cue = Cue(EVariation::Parallel, {"X"});
    EXPECT_FALSE(AbstractSoundEffect::HasRecursionError(cue));
    // The outer pass plays X, the nested pass plays X once more, and the cue is then cut off,
    // which gives the two letters expected below.
    cue->Clips.push_back({.Config = cue});
    EXPECT_TRUE(AbstractSoundEffect::HasRecursionError(cue));

    EXPECT_EQ(Heard({.Sound = cue}), "XX");
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::Not(IsEmpty()),
                                             testing::Each(testing::HasSubstr("Audio: Infinite recursion in"))));
}

using SampleSoundTest = FrameworkTest;

TEST_F(SampleSoundTest, TheSampleMixerLoadsAndNothingPlaysWithoutAListener) {
    const auto click = ContentManager::Load<AudioCueConfig>("Assets/Audio/UI/Common/Click.asset");
    EXPECT_FALSE(SoundManager::Play(click));
    AddListener();
    EXPECT_TRUE(SoundManager::Play(click));

    // What is heard of the group follows the switch at once.
    const Ref<AudioMixerGroup> group = SourcesOf("Sfx_UI_Click").at(0)->Output;
    const Ref<AudioMixer> mixer = group->Mixer;
    // Volume() of the group is a linear factor, 1 or 0, whereas the mixer parameter is in
    // decibels.
    EXPECT_FLOAT_EQ(group->Volume(), 1);
    SoundManager::SetSoundEnabled(false);
    EXPECT_EQ(mixer->GetFloat(SoundMixer::VolumeSfxParam), SoundMixer::DecibelOff);
    EXPECT_EQ(group->Volume(), 0);
    EXPECT_TRUE(mixer->HasSnapshot("SlowMotion") && mixer->HasSnapshot("Dialog"));
}

TEST_F(SampleSoundTest, EveryClipOfTheSampleHasTheSamplesOfItsRecipe) {
    // The bundles are opened directly, without ContentManager, and stay open while the clips are
    // examined.
    std::vector<Shared<AssetBundle>> bundles;
    for (const std::filesystem::path& file : Directory::GetFiles(DataFolders::StreamingAssets())) {
        if (file.filename().string().starts_with("audio")) {
            bundles.push_back(AssetBundle::Open(file));
        }
    }
    for (const Shared<AssetBundle>& bundle : bundles) {
        for (const std::string& path : bundle->AssetPaths()) {
            if (path.starts_with("Assets/Audio/")) {
                bundle->LoadAsset(path, Object::StaticType());
            }
        }
    }
    const std::vector<Ref<AudioClip>> clips = DataAsset::AllLoaded<AudioClip>();
    // Without a minimum the loop below would pass even if no clip had been loaded.
    EXPECT_GE(clips.size(), 29);
    for (const Ref<AudioClip>& clip : clips) {
        ASSERT_TRUE(clip->Samples()) << clip->Name();
        EXPECT_EQ(clip->Length, clip->Samples()->Seconds());
        // The maximum is taken by magnitude but returns the signed sample, hence the second abs.
        // The lambda works in int, so even -32768 has a valid magnitude. The threshold of 1000
        // catches clips that are silent or nearly so.
        const auto loudest =
            std::ranges::max(clip->Samples()->Data, {}, [](std::int16_t sample) { return std::abs(sample); });
        EXPECT_GT(std::abs(loudest), 1000) << clip->Name();
    }
    for (const Shared<AssetBundle>& bundle : bundles) {
        bundle->Close(ELoadedAssets::Keep);
    }
}

} // namespace
} // namespace Vantreel
