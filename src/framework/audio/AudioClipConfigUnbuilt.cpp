/*
 * Supplies weak definitions of the config's out-of-line methods, which the linker drops wherever
 * an ordinary definition of the same method is linked in. Each passes its own name to
 * `NotBuiltYet`.
 */
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "framework/audio/AudioClipConfig.h"

namespace Vantreel {

REFLECT(AudioClipConfig, type) {}

[[gnu::weak]] auto AudioClipConfig::Template() const -> Ref<AudioClipConfig> {
    NotBuiltYet("AudioClipConfig::Template");
    return {};
}

[[gnu::weak]] auto AudioClipConfig::GetMaximumRecursion(int, int) const -> bool {
    NotBuiltYet("AudioClipConfig::GetMaximumRecursion");
    return {};
}

[[gnu::weak]] void AudioClipConfig::OnReset() {
    NotBuiltYet("AudioClipConfig::OnReset");
}

[[gnu::weak]] void AudioClipConfig::OnCreatePool() {
    NotBuiltYet("AudioClipConfig::OnCreatePool");
}

// A reference cannot be empty, so this throws where others return `{}`. The inline getters that
// read through it throw too.
[[gnu::weak]] auto AudioClipConfig::SourceOf(EOverrides) const -> const AudioClipConfig& {
    NotBuiltYet("AudioClipConfig::SourceOf");
    throw InvalidOperationError("AudioClipConfig::SourceOf has nothing to give yet");
}

[[gnu::weak]] void AudioClipConfig::DrawValues() {
    NotBuiltYet("AudioClipConfig::DrawValues");
}

} // namespace Vantreel
