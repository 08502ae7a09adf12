#pragma clang diagnostic ignored "-Wunused-private-field"
#include "framework/audio/AudioCueConfig.h"

namespace Vantreel {

REFLECT(AudioCueConfig, type) {}

REFLECT(AudioCueConfig::Entry, type) {}

// False means that the depth limit is not reached.
[[gnu::weak]] auto AudioCueConfig::GetMaximumRecursion(int, int) const -> bool {
    NotBuiltYet("AudioCueConfig::GetMaximumRecursion");
    return {};
}

[[gnu::weak]] void AudioCueConfig::OnReset() {
    NotBuiltYet("AudioCueConfig::OnReset");
}

[[gnu::weak]] void AudioCueConfig::OnPeek(AudioClipConfigList&) {
    NotBuiltYet("AudioCueConfig::OnPeek");
}

// False tells the caller that nothing follows, so a loop that runs while there is more ends here.
[[gnu::weak]] auto AudioCueConfig::OnNext() -> bool {
    NotBuiltYet("AudioCueConfig::OnNext");
    return {};
}

[[gnu::weak]] void AudioCueConfig::OnCreatePool() {
    NotBuiltYet("AudioCueConfig::OnCreatePool");
}

[[gnu::weak]] void AudioCueConfig::OnCollectAudioClipConfigs(AudioClipConfigList&) {
    NotBuiltYet("AudioCueConfig::OnCollectAudioClipConfigs");
}

[[gnu::weak]] void AudioCueConfig::Init() {
    NotBuiltYet("AudioCueConfig::Init");
}

[[gnu::weak]] void AudioCueConfig::ForgetState() {
    NotBuiltYet("AudioCueConfig::ForgetState");
}

[[gnu::weak]] auto AudioCueConfig::IsSequential() const -> bool {
    NotBuiltYet("AudioCueConfig::IsSequential");
    return {};
}

[[gnu::weak]] auto AudioCueConfig::StartsAtRandom() const -> bool {
    NotBuiltYet("AudioCueConfig::StartsAtRandom");
    return {};
}

// False leaves the entry out.
[[gnu::weak]] auto AudioCueConfig::TakesPart(const Entry&) const -> bool {
    NotBuiltYet("AudioCueConfig::TakesPart");
    return {};
}

[[gnu::weak]] auto AudioCueConfig::MoveToNextEntry() -> bool {
    NotBuiltYet("AudioCueConfig::MoveToNextEntry");
    return {};
}

// Zero is the first index, which is valid only for a table that has entries.
[[gnu::weak]] auto AudioCueConfig::DrawIndex() const -> int {
    NotBuiltYet("AudioCueConfig::DrawIndex");
    return {};
}

} // namespace Vantreel
