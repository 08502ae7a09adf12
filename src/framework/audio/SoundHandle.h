#pragma once

#include "framework/Vantreel.h"
#include "framework/types/ValueList.h"

namespace Vantreel {

class SoundInstance;

/// Names the pooled instances of one play. It is safe to keep: once they have ended, its operations do nothing and
/// answer false, whatever those instances play by then. Assign `{}` to clear one.
class SoundHandle {
public:
    /// One use of one instance.
    struct Entry {
        int Handle = -1;
        Ref<SoundInstance> Instance;

        bool IsValid() const;
    };

    bool IsValid() const;
    explicit operator bool() const { return IsValid(); }
    bool IsLoop() const;

    /// The game time at which the first instance ends; -1 when that is open or there is none.
    float ReturnTime() const;

    bool Play() const;

    /// Also detaches the sound, so that its fade-out can outlast the object that it followed.
    bool Stop(bool asAuthored) const;

    /// The sound follows `parent`, and ends when that is deactivated.
    bool SetParent(Ref<Transform> parent) const;
    bool SetPosition(Vector3 position) const;
    bool SetMinMaxDistance(float min, float max) const;

    /// From 0, flat, to 1, fully positional.
    bool SetSpatialBlend(float value) const;

    /// Fades towards that share of the authored volume. A sound that reaches 0 stops.
    bool MusicVolumeScale(float value) const;
    bool FadeInMusic() const;
    bool FadeOutMusic() const;

    /// Whether both name the same uses, ended or not.
    bool Equals(const SoundHandle& other) const;
    bool operator==(const SoundHandle& other) const { return Equals(other); }

    /// For the sound manager.
    void AddSoundInstance(SoundInstance& instance);
    bool IsFull() const { return _Entries.Count() == _Entries.Capacity(); }

private:
    template <class Action>
    bool ForEachValid(Action action) const;

    ValueList4<Entry> _Entries;
};

} // namespace Vantreel
