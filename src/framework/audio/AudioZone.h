#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A component on or below an `AudioZone` that is told where the listener is.
class IAudioZoneHandler {
public:
    virtual void OnAudioZoneEnter() = 0;
    virtual void OnAudioZoneExit() = 0;

    /// Every frame: the listener's own position while it is inside, and otherwise the nearest point of the outline.
    virtual void OnAudioZoneUpdate(Vector3 position) = 0;

protected:
    ~IAudioZoneHandler() = default;
};

/// An area on the ground that watches for the audio listener. It fixes its outline and finds its handlers once, half a
/// second after its start.
class AudioZone final : public SceneBehaviour {
    REFLECTED(AudioZone, SceneBehaviour);

public:
    /// A corner, in the zone's own space. Content may write just the position.
    struct Key {
        REFLECTED_VALUE(Key);

        Vector3 Position;
    };

    /// The last connects back to the first.
    std::vector<Key> Keys{{{-5, 0, -5}}, {{-5, 0, 5}}, {{5, 0, 5}}, {{5, 0, -5}}};

private:
    void WhenStarted() override;
    void WhenLateUpdated() override;

    Routine SetUp();
    bool IsInsideZone(Vector3 position) const;
    Vector3 ClosestPointOfOutline(Vector3 position) const;

    /// The start and the end of each edge, in world space. Empty unless there are at least three.
    std::vector<std::pair<Vector3, Vector3>> _Edges;
    std::vector<Ref<IAudioZoneHandler>> _Handlers;
    bool _PrevIsInside = false;
};

} // namespace Vantreel
