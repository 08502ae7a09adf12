/*
 * Voices the playing audio sources through OpenAL, on a device or into memory. Each `Update` reads
 * the listener, ends voices whose run is over, gives voices to newly playing sources by priority,
 * and then brings every voice up to date. Distance, panning and group volume are worked out here;
 * the library gets a gain, a direction and a velocity. `State` owns the library's objects, and
 * `Render` fetches the mix of a loopback output.
 */
#include "engine/audio/AudioOutput.h"

#include <numbers>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

/// A source that jumps, as one taken from a pool does, would otherwise whistle for a frame.
constexpr float FastestSpeed = 50.0f;
constexpr float QuarterTurn = std::numbers::pi_v<float> / 2;
/// The library's own angles for the two channels of a stereo clip.
constexpr float StereoAngle = std::numbers::pi_v<float> / 6;

/// One source that is being heard, with the library's source that voices it.
struct Voice {
    Ref<AudioSource> Source;
    // The source's run count when the voice began. A restart raises the count, which tells the old
    // run from the new one.
    int Run = 0;
    ALuint Id = 0;
    std::shared_ptr<const AudioSamples> Samples;
    // Empty until the first `Follow`, so a new voice starts with no speed.
    std::optional<Vector3> LastPosition;
    bool IsHeld = false;
};

/// Where the listener is and how it moves, at the origin when there is none.
struct Ear {
    Ref<Transform> Place;
    Vector3 Position;
    Vector3 Velocity;

    /// From the listener to `point`, in the library's frame: x to the right, y up and -z ahead.
    Vector3 Towards(Vector3 point) const { return Turn(point - Position); }

    Vector3 Turn(Vector3 direction) const {
        const Vector3 local = Place ? Place->InverseTransformDirection(direction) : direction;
        // The engine looks along +z and the library along -z, so the sign flips.
        return {local.x, local.y, -local.z};
    }
};

// The gain for a distance, 1 up to `MinDistance`. With distances of 1 and 11, a source 6 away gets
// 0.5 on the linear curve. The logarithmic one gives 1/4 at distance 4, and stops falling at
// `MaxDistance` rather than reaching silence.
float Attenuation(const AudioSource& source, float distance) {
    const float nearest = std::max(source.MinDistance, 0.0f);
    // Keeps the range from being reversed when `MaxDistance` is set below `MinDistance`.
    const float farthest = std::max(source.MaxDistance, nearest);
    if (distance <= nearest) {
        return 1.0f;
    }
    if (source.VolumeRolloff == EAudioRolloff::Linear) {
        return farthest > nearest ? Math::Clamp01(1.0f - (distance - nearest) / (farthest - nearest)) : 0.0f;
    }
    // A custom curve has no points in the engine, so it falls off as the logarithmic one does.
    return nearest / std::min(distance, farthest);
}

[[noreturn]] void Throw(std::string_view what) {
    throw Error("the sound library cannot " + std::string(what));
}

} // namespace

struct AudioOutput::State {
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    bool IsLoopback = false;
    bool HasStereoAngles = false;
    bool IsMuted = false;
    std::vector<Voice> Voices;
    /// Sources of the library that no voice uses.
    std::vector<ALuint> IdleIds;
    // One buffer per set of samples, shared by the voices that play it. Holding the pointer keeps
    // the samples alive, so the comparison in `BufferOf` cannot meet a reused address.
    std::vector<std::pair<std::shared_ptr<const AudioSamples>, ALuint>> Buffers;
    std::optional<Vector3> LastListenerPosition;
    // No limit until `Start` learns one; without one, `FreeId` finds the end when the library
    // refuses a new source.
    std::size_t VoiceLimit = std::numeric_limits<std::size_t>::max();

    // The order matters: a buffer cannot be deleted while a source uses it, and the context must
    // go before its device. Each part is tested because opening may have failed halfway, with a
    // device but no context.
    ~State() {
        if (Context) {
            alcMakeContextCurrent(Context);
            for (const Voice& voice : Voices) {
                IdleIds.push_back(voice.Id);
            }
            for (const ALuint id : IdleIds) {
                alSourceStop(id);
                alDeleteSources(1, &id);
            }
            for (const auto& buffer : Buffers) {
                alDeleteBuffers(1, &buffer.second);
            }
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(Context);
        }
        if (Device) {
            alcCloseDevice(Device);
        }
    }

    /// `voices` above 0 limits the voices below what the library offers.
    void Start(int voices) {
        alcMakeContextCurrent(Context);
        HasStereoAngles = alIsExtensionPresent("AL_EXT_STEREO_ANGLES") == AL_TRUE;
        ALCint mono = 0;
        ALCint stereo = 0;
        alcGetIntegerv(Device, ALC_MONO_SOURCES, 1, &mono);
        alcGetIntegerv(Device, ALC_STEREO_SOURCES, 1, &stereo);
        // A library that offers 255 mono and 1 stereo source gives a limit of 256; asking for 32
        // voices lowers it to 32. An answer of 0 leaves the limit open.
        if (const std::size_t offered =
                static_cast<std::size_t>(std::max(mono, 0)) + static_cast<std::size_t>(std::max(stereo, 0));
            offered > 0) {
            VoiceLimit = offered;
        }
        if (voices > 0) {
            VoiceLimit = std::min(VoiceLimit, static_cast<std::size_t>(voices));
        }
    }

    // Uploads samples the first time they are needed. Returns 0 if that fails and remembers
    // nothing, so a source that is still playing tries again in the next `Update`.
    ALuint BufferOf(const std::shared_ptr<const AudioSamples>& samples) {
        const auto known =
            std::ranges::find(Buffers, samples, &std::pair<std::shared_ptr<const AudioSamples>, ALuint>::first);
        if (known != Buffers.end()) {
            return known->second;
        }
        ALuint id = 0;
        // Clears an older error, which the test below would otherwise blame on this upload.
        alGetError();
        alGenBuffers(1, &id);
        const auto bytes = static_cast<ALsizei>(samples->Data.size() * sizeof(std::int16_t));
        alBufferData(id, samples->Channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples->Data.data(), bytes,
                     samples->Rate);
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &id);
            return 0;
        }
        Buffers.emplace_back(samples, id);
        return id;
    }

    void Release(Voice& voice) {
        alSourceStop(voice.Id);
        // Detaches the buffer, as one that is still attached could not be deleted later. Taking
        // the voice out of the list is left to the caller.
        alSourcei(voice.Id, AL_BUFFER, 0);
        IdleIds.push_back(voice.Id);
    }

    /// A source of the library for a voice of that priority: an idle one, a new one, or the one of the least
    /// important voice when the library has no more.
    std::optional<ALuint> FreeId(int priority) {
        if (Voices.size() < VoiceLimit) {
            if (!IdleIds.empty()) {
                const ALuint id = IdleIds.back();
                IdleIds.pop_back();
                return id;
            }
            ALuint id = 0;
            alGetError();
            alGenSources(1, &id);
            if (alGetError() == AL_NO_ERROR) {
                return id;
            }
        }
        // A higher number is less important: a voice of priority 128 gives way to a source of 10,
        // but equals keep their place. The voices' sources must still exist here, which `Update`
        // ensures by removing ended voices first.
        const auto least =
            std::ranges::max_element(Voices, {}, [](const Voice& voice) { return voice.Source->Priority; });
        if (least == Voices.end() || least->Source->Priority <= priority) {
            return std::nullopt;
        }
        Release(*least);
        Voices.erase(least);
        // `Release` has just put the victim's id at the end of the idle list, so this is the one
        // taken.
        const ALuint id = IdleIds.back();
        IdleIds.pop_back();
        return id;
    }

    void Begin(AudioSource& source, const std::shared_ptr<const AudioSamples>& samples) {
        // The buffer comes first, so that samples that cannot be uploaded do not cost another
        // voice its place.
        const ALuint buffer = BufferOf(samples);
        const std::optional<ALuint> id = buffer ? FreeId(source.Priority) : std::nullopt;
        if (!id) {
            return;
        }
        alSourcei(*id, AL_BUFFER, static_cast<ALint>(buffer));
        // Positions are relative to the listener, and the library's own rolloff is off, since
        // `Follow` already puts the distance into the gain.
        alSourcei(*id, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(*id, AL_ROLLOFF_FACTOR, 0.0f);
        // Starts where the source has got to, so a sound that gets its voice late joins in the
        // middle.
        alSourcef(*id, AL_SEC_OFFSET, source.Position());
        // The voice counts as held although nothing has played yet. `Follow` then sees a change
        // and starts it, after gain and direction are set.
        Voices.push_back({source, source.RunCount(), *id, samples, std::nullopt, true});
    }

    // Passes the source's current settings to the library, blending between a flat sound that
    // heeds only the pan (0) and a fully positional one (1).
    void Follow(Voice& voice, const Ear& ear, float seconds) const {
        const AudioSource& source = *voice.Source;
        const Vector3 position = source.GetTransform().Position();
        const Vector3 velocity = voice.LastPosition && seconds > 0.0f
                                     ? Vector3::ClampMagnitude((position - *voice.LastPosition) / seconds, FastestSpeed)
                                     : Vector3::Zero;
        voice.LastPosition = position;

        const float blend = Math::Clamp01(source.SpatialBlend);
        const Vector3 offset = ear.Towards(position);
        // A pan of 1 becomes 90 degrees, which points to the right as (1, 0, 0); a pan of 0 points
        // straight ahead.
        const float pan = std::clamp(source.StereoPan, -1.0f, 1.0f) * QuarterTurn;
        const Vector3 flat{std::sin(pan), 0.0f, -std::cos(pan)};
        // A source at the listener's own position has no direction, so the pan decides.
        const Vector3 heading = offset.SqrMagnitude() > 0.0f ? offset.Normalized() : flat;
        const Vector3 blended = flat * (1.0f - blend) + heading * blend;
        // The two directions can cancel out: a source straight behind, with no pan and a blend of
        // 0.5, gives zero, which cannot be normalized.
        const Vector3 direction = blended.SqrMagnitude() > 0.0f ? blended.Normalized() : flat;
        // The velocity is relative to the listener, whose own velocity in the library stays 0. A
        // flat sound gets none, and so no Doppler shift.
        const Vector3 motion = ear.Turn(velocity - ear.Velocity) * (blend * std::max(source.DopplerLevel, 0.0f));

        const float group = source.Output ? source.Output->Volume() : 1.0f;
        // With a blend of 0.5, an attenuation of 0.2 lowers the gain only to 0.6.
        const float falloff = Math::Lerp(1.0f, Attenuation(source, offset.Magnitude()), blend);
        alSourcef(voice.Id, AL_GAIN, std::max(source.Volume, 0.0f) * group * falloff);
        alSource3f(voice.Id, AL_POSITION, direction.x, direction.y, direction.z);
        alSource3f(voice.Id, AL_VELOCITY, motion.x, motion.y, motion.z);
        alSourcei(voice.Id, AL_LOOPING, source.Loop ? AL_TRUE : AL_FALSE);
        // The library takes only pitches above 0. A pitch of 0 holds the voice instead, and a
        // negative one plays forwards at the same rate.
        if (source.Pitch != 0.0f) {
            alSourcef(voice.Id, AL_PITCH, std::abs(source.Pitch));
        }
        if (voice.Samples->Channels == 2 && HasStereoAngles) {
            // Angles count anticlockwise, so panning right lowers both. Half a pan to the right
            // turns the flat pair from 30 and -30 degrees to -15 and -75.
            const std::array<ALfloat, 2> angles{StereoAngle - pan * (1.0f - blend),
                                                -StereoAngle - pan * (1.0f - blend)};
            alSourcefv(voice.Id, AL_STEREO_ANGLES, angles.data());
        }

        const bool isHeld = (AudioListener::IsPaused() && !source.IgnoreListenerPause) || source.Pitch == 0.0f;
        // The library is told only about changes, because playing a source that already plays
        // would start it again from the beginning.
        if (isHeld != voice.IsHeld) {
            if (isHeld) {
                alSourcePause(voice.Id);
            } else {
                alSourcePlay(voice.Id);
            }
            voice.IsHeld = isHeld;
        }
    }

    /// Forgets the buffers of samples that only this output still holds.
    void DropUnusedBuffers() {
        std::erase_if(Buffers, [this](const auto& buffer) {
            const bool isVoiced =
                std::ranges::any_of(Voices, [&](const Voice& voice) { return voice.Samples == buffer.first; });
            // A count of 1 is this table's own pointer. Ended voices have let go of their buffers
            // by the time `Update` gets here, so the deletion can succeed.
            if (isVoiced || buffer.first.use_count() > 1) {
                return false;
            }
            alDeleteBuffers(1, &buffer.second);
            return true;
        });
    }
};

// Returns null when there is no device or no context, so callers must expect to have no output. A
// device that did open is closed again by `State`.
std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
    auto state = std::make_unique<State>();
    state->Device = alcOpenDevice(nullptr);
    state->Context = state->Device ? alcCreateContext(state->Device, nullptr) : nullptr;
    if (!state->Context) {
        Log::Info("There is no sound device, so the game plays without sound.");
        return nullptr;
    }
    state->Start(0);
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(state)));
}

// Opens an output that renders stereo floats into memory at the given rate. Unlike `OpenDevice` it
// throws on failure. `voices` above 0 lowers the voice limit.
std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback(int rate, int voices) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        Throw("render without a device");
    }
    auto state = std::make_unique<State>();
    state->IsLoopback = true;
    state->Device = alcLoopbackOpenDeviceSOFT(nullptr);
    if (!state->Device ||
        alcIsRenderFormatSupportedSOFT(state->Device, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) != ALC_TRUE) {
        Throw("render stereo at " + std::to_string(rate) + " frames a second");
    }
    // Floating point is never dithered, and neither the limiter nor a head model bends the levels.
    std::vector<ALCint> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                   ALC_STEREO_SOFT,
                                   ALC_FORMAT_TYPE_SOFT,
                                   ALC_FLOAT_SOFT,
                                   ALC_FREQUENCY,
                                   rate,
                                   ALC_HRTF_SOFT,
                                   ALC_FALSE,
                                   ALC_OUTPUT_LIMITER_SOFT,
                                   ALC_FALSE};
    // The library reads the attribute list up to a 0.
    attributes.push_back(0);
    state->Context = alcCreateContext(state->Device, attributes.data());
    if (!state->Context) {
        Throw("open a loopback context");
    }
    state->Start(voices);
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(state)));
}

AudioOutput::AudioOutput(std::unique_ptr<State> state) : _State(std::move(state)) {}

// Defined here because the unique pointer needs the complete `State` to delete it.
AudioOutput::~AudioOutput() = default;

// Takes effect with the next `Update`. Voices go on silently, so unmuting finds them at the right
// place.
void AudioOutput::SetMuted(bool isMuted) {
    _State->IsMuted = isMuted;
}

void AudioOutput::Update() {
    State& state = *_State;
    // The current context is shared by the process, so it is set again in case another output has
    // changed it.
    alcMakeContextCurrent(state.Context);
    const float seconds = Time::UnscaledDeltaTime();

    Ear ear;
    if (const Ref<AudioListener> listener = FindObjectOfType<AudioListener>()) {
        ear.Place = listener->GetTransform();
        ear.Position = ear.Place->Position();
    }
    // The first frame has nothing to compare with, and a frame without elapsed time would divide
    // by zero; the listener then counts as still.
    if (state.LastListenerPosition && seconds > 0.0f) {
        ear.Velocity = Vector3::ClampMagnitude((ear.Position - *state.LastListenerPosition) / seconds, FastestSpeed);
    }
    state.LastListenerPosition = ear.Position;
    alListenerf(AL_GAIN, state.IsMuted ? 0.0f : AudioListener::Volume());

    // A voice ends with its run, and gives way to a new run of its source.
    std::erase_if(state.Voices, [&state](Voice& voice) {
        AudioSource* const source = voice.Source.Get();
        // Changing the clip also ends the voice, as its buffer holds the samples of the old one.
        const bool goesOn = source && source->IsPlaying() && source->RunCount() == voice.Run && source->Clip &&
                            source->Clip->Samples() == voice.Samples;
        if (!goesOn) {
            state.Release(voice);
        }
        return !goesOn;
    });

    std::vector<Ref<AudioSource>> sources = FindObjectsOfType<AudioSource>();
    std::erase_if(sources, [](const Ref<AudioSource>& source) {
        return !source->IsPlaying() || !source->Clip || !source->Clip->Samples();
    });
    // The most important sources choose first, so a new voice is not taken away again by a later
    // source in the same pass. Equal ones keep the order in which they were found.
    std::ranges::stable_sort(sources, {}, [](const Ref<AudioSource>& source) { return source->Priority; });
    for (const Ref<AudioSource>& source : sources) {
        if (std::ranges::none_of(state.Voices, [&](const Voice& voice) { return voice.Source == source; })) {
            state.Begin(*source, source->Clip->Samples());
        }
    }
    // New voices are included, and this is what starts them.
    for (Voice& voice : state.Voices) {
        state.Follow(voice, ear, seconds);
    }
    state.DropUnusedBuffers();
}

// Mixes the next `frames` frames, with left and right alternating, so 480 frames give 960 floats.
// Changes in the scene are heard only after an `Update`. A negative count gives an empty result.
std::vector<float> AudioOutput::Render(int frames) {
    if (!_State->IsLoopback) {
        throw InvalidOperationError("only a loopback output renders on demand");
    }
    std::vector<float> samples(static_cast<std::size_t>(std::max(frames, 0)) * 2);
    alcMakeContextCurrent(_State->Context);
    alcRenderSamplesSOFT(_State->Device, samples.data(), std::max(frames, 0));
    return samples;
}

// Held voices count too, since they keep their library source.
int AudioOutput::VoiceCount() const {
    return static_cast<int>(_State->Voices.size());
}

} // namespace Engine
