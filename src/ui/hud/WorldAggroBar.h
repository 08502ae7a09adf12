#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/statemachines/ActivityState.h"
#include "ui/hud/WorldWidget.h"

namespace Vantreel {

class Actor;
class AttachmentPoint;
class AudioCueConfig;

/// The bar above a zombie that fills as the hero comes near its aggro range. When the zombie notices the hero it
/// turns to its alerted look, sounds the alarm and fades away.
class WorldAggroBar final : public WorldWidget {
    REFLECTED(WorldAggroBar, WorldWidget);

public:
    ENUM(AggroState, Caution, Alerted);

    /// World units: the bar shows and fills while the hero is nearer, and fades out over `FadeDistance` beyond.
    float MaxDistance = 7.0f;
    float FadeDistance = 1.0f;
    /// Seconds that the alerted bar stays before it fades out over one more second.
    float FadeTimerAggro = 3.0f;
    /// The zombie's attachment point to stand on; empty for its position.
    std::string AttachmentPoint;
    /// World units, added to the point the bar stands on.
    Vector3 GlobalOffset;
    Ref<Image> AggroBar;
    ActivityStateProperty<AggroState> State;

    /// Empty when the template cannot be copied.
    static Ref<WorldAggroBar> Create(Actor& actor);

    /// Told by the zombie's aggro behaviour whenever it looks for the hero.
    void UpdateAggroUI(float distance, bool lineOfSight);

private:
    void WhenCreated() override;
    void WhenUpdated() override;

    void Init(Actor& actor);
    void UpdateUIElements(float distance);
    float AggroBarValue() const { return AggroBar->FillAmount(); }
    void SetAggroBarValue(float value);

    Ref<Vantreel::Actor> _Actor;
    Ref<CanvasGroup> _CanvasGroup;
    Ref<Vantreel::AttachmentPoint> _AttachmentPoint;
    float _LastAlpha = 0.0f;
    float _NewAlpha = 0.0f;
    bool _Update = false;
    /// World units.
    float _AggroDistance = 0.0f;
    /// Seconds since aggro began.
    float _AggroFadeTime = 0.0f;
    bool _HadAggro = false;
    ActivityState<AggroState> _State;
    Ref<AudioCueConfig> _AlertedSound;
};

} // namespace Vantreel
