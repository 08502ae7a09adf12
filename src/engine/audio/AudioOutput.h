#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// Makes the sources heard. Each frame it follows every playing source that has samples, and the listener, with a
/// voice of the sound library; sources without samples stay silent. Only one output is open at a time.
class AudioOutput {
public:
    /// Through the machine's default sound device. Null, after one log line, when there is none.
    static std::unique_ptr<AudioOutput> OpenDevice();
    /// Heard nowhere: it mixes in stereo at `rate` frames a second only when `Render` asks, in floating point. `voices`
    /// limits how many sources sound at once; 0 leaves that to the library. Throws an `Error` when the library cannot
    /// do that.
    static std::unique_ptr<AudioOutput> OpenLoopback(int rate, int voices = 0);

    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    /// Silence without stopping anything.
    void SetMuted(bool isMuted);

    /// Once a frame, after the game's: starts, moves, holds and stops the voices.
    void Update();

    /// For an output that was opened with `OpenLoopback`: the next `frames` frames, interleaved left and right, from -1
    /// to 1.
    std::vector<float> Render(int frames);

    /// How many sources are heard right now.
    int VoiceCount() const;

private:
    struct State;

    explicit AudioOutput(std::unique_ptr<State> state);

    std::unique_ptr<State> _State;
};

} // namespace Engine
