/*
 * Forwards each operation on a handle to those of its instances that still serve the same use. An
 * entry pairs an instance with the number it carried when it was added, and the two are compared
 * before anything is called, so an instance that has since been handed out again is left alone.
 */
#include "framework/audio/SoundHandle.h"

#include "framework/audio/SoundInstance.h"

namespace Vantreel {

bool SoundHandle::Entry::IsValid() const {
    // An idle instance carries NoHandle too, so without the middle test an entry holding -1 would
    // match it.
    return Instance && Handle != SoundInstance::NoHandle && Instance->Handle() == Handle;
}

template <class Action>
bool SoundHandle::ForEachValid(Action action) const {
    bool foundAny = false;
    for (const Entry& entry : _Entries) {
        if (entry.IsValid()) {
            action(*entry.Instance);
            // Counts even if the action itself ends the instance, as Play does for one without
            // clips.
            foundAny = true;
        }
    }
    return foundAny;
}

void SoundHandle::AddSoundInstance(SoundInstance& instance) {
    // Copies the number at this moment, so the instance must have been given its new handle
    // before.
    _Entries.Add({instance.Handle(), instance});
}

bool SoundHandle::IsValid() const {
    return std::ranges::any_of(_Entries, &Entry::IsValid);
}

bool SoundHandle::IsLoop() const {
    return std::ranges::any_of(_Entries,
                               [](const Entry& entry) { return entry.IsValid() && entry.Instance->IsLoop(); });
}

float SoundHandle::ReturnTime() const {
    // Takes the first valid entry in the order of adding, which need not be the one that ends
    // first.
    const Entry* first = std::ranges::find_if(_Entries, &Entry::IsValid);
    return first != _Entries.end() ? first->Instance->ReturnTime() : SoundInstance::NotScheduled;
}

bool SoundHandle::Equals(const SoundHandle& other) const {
    // Compares only the stored numbers, in order, so two empty handles are equal.
    return std::ranges::equal(_Entries, other._Entries, {}, &Entry::Handle, &Entry::Handle);
}

bool SoundHandle::Play() const {
    return ForEachValid([](SoundInstance& sound) { sound.Play(); });
}

bool SoundHandle::Stop(bool asAuthored) const {
    return ForEachValid([&](SoundInstance& sound) {
        sound.GetTransform().SetParent(nullptr);
        sound.Stop(asAuthored);
    });
}

bool SoundHandle::SetParent(Ref<Transform> parent) const {
    return ForEachValid([&](SoundInstance& sound) {
        Transform& transform = sound.GetTransform();
        transform.SetParent(parent);
        transform.SetLocalPosition(Vector3::Zero);
        transform.SetLocalRotation(Quaternion::Identity);
    });
}

bool SoundHandle::SetPosition(Vector3 position) const {
    return ForEachValid([&](SoundInstance& sound) { sound.GetTransform().SetPosition(position); });
}

bool SoundHandle::SetMinMaxDistance(float min, float max) const {
    return ForEachValid([&](SoundInstance& sound) { sound.SetMinMaxDistance(min, max); });
}

bool SoundHandle::SetSpatialBlend(float value) const {
    return ForEachValid([&](SoundInstance& sound) { sound.SetSpatialBlend(value); });
}

bool SoundHandle::MusicVolumeScale(float value) const {
    return ForEachValid([&](SoundInstance& sound) { sound.SetMusicVolumeScale(value); });
}

bool SoundHandle::FadeInMusic() const {
    // Starts the share at 0, whatever it was, and lets it rise to 1.
    return ForEachValid([](SoundInstance& sound) { sound.SetMusicVolumeScale(1.0f, 0.0f); });
}

bool SoundHandle::FadeOutMusic() const {
    return MusicVolumeScale(0.0f);
}

} // namespace Vantreel
