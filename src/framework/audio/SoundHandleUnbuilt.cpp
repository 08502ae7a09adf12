#pragma clang diagnostic ignored "-Wunused-private-field"
#include "framework/audio/SoundHandle.h"

namespace Vantreel {

[[gnu::weak]] auto SoundHandle::Entry::IsValid() const -> bool {
    NotBuiltYet("SoundHandle::Entry::IsValid");
    return {};
}

// The conversion to bool goes through this, so with this body a handle tests as false.
[[gnu::weak]] auto SoundHandle::IsValid() const -> bool {
    NotBuiltYet("SoundHandle::IsValid");
    return {};
}

[[gnu::weak]] auto SoundHandle::IsLoop() const -> bool {
    NotBuiltYet("SoundHandle::IsLoop");
    return {};
}

[[gnu::weak]] auto SoundHandle::ReturnTime() const -> float {
    NotBuiltYet("SoundHandle::ReturnTime");
    // Yields 0.0f, which differs from the -1 that stands for an open end.
    return {};
}

[[gnu::weak]] auto SoundHandle::Play() const -> bool {
    NotBuiltYet("SoundHandle::Play");
    return {};
}

[[gnu::weak]] auto SoundHandle::Stop(bool) const -> bool {
    NotBuiltYet("SoundHandle::Stop");
    return {};
}

[[gnu::weak]] auto SoundHandle::SetParent(Ref<Transform>) const -> bool {
    NotBuiltYet("SoundHandle::SetParent");
    return {};
}

[[gnu::weak]] auto SoundHandle::SetPosition(Vector3) const -> bool {
    NotBuiltYet("SoundHandle::SetPosition");
    return {};
}

[[gnu::weak]] auto SoundHandle::SetMinMaxDistance(float, float) const -> bool {
    NotBuiltYet("SoundHandle::SetMinMaxDistance");
    return {};
}

[[gnu::weak]] auto SoundHandle::SetSpatialBlend(float) const -> bool {
    NotBuiltYet("SoundHandle::SetSpatialBlend");
    return {};
}

[[gnu::weak]] auto SoundHandle::MusicVolumeScale(float) const -> bool {
    NotBuiltYet("SoundHandle::MusicVolumeScale");
    return {};
}

[[gnu::weak]] auto SoundHandle::FadeInMusic() const -> bool {
    NotBuiltYet("SoundHandle::FadeInMusic");
    return {};
}

[[gnu::weak]] auto SoundHandle::FadeOutMusic() const -> bool {
    NotBuiltYet("SoundHandle::FadeOutMusic");
    return {};
}

// The equality operator calls this, so with this body a handle does not even equal itself.
[[gnu::weak]] auto SoundHandle::Equals(const SoundHandle&) const -> bool {
    NotBuiltYet("SoundHandle::Equals");
    return {};
}

[[gnu::weak]] void SoundHandle::AddSoundInstance(SoundInstance&) {
    NotBuiltYet("SoundHandle::AddSoundInstance");
}

} // namespace Vantreel
