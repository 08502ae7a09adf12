/*
 * Shows how near the hero is to being noticed by an actor, and raises the alert when that happens.
 * UpdateAggroUI, called from outside, switches the bar's work on and off through _Update; while it
 * is on, each update derives fill, alpha and look from the distance and the actor's aggro. A new
 * alpha is held in _NewAlpha and reaches the canvas group at the start of the next update.
 */
#include "ui/hud/WorldAggroBar.h"

#include "app/config/GlobalSoundConfig.h"
#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/SoundManager.h"
#include "framework/effects/AttachmentPoint.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/zombie/Zombie.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/session/GameMain.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/UIValueSetters.h"

namespace Vantreel {

namespace {

/// Seconds over which the alerted bar fades out.
constexpr float AlertedFadeSeconds = 1.0f;

} // namespace

REFLECT(WorldAggroBar, type) {
    type.FIELD(MaxDistance)
        .FIELD(FadeDistance)
        .FIELD(FadeTimerAggro)
        .FIELD(AttachmentPoint)
        .FIELD(GlobalOffset)
        .FIELD(AggroBar)
        .FIELD(State);
}

Ref<WorldAggroBar> WorldAggroBar::Create(Actor& actor) {
    const Ref<WorldAggroBar> bar =
        WorldWidgetCanvas::CreateWidget<WorldAggroBar>(GlobalUIConfig::Instance()->AggroBarPrefab, actor.Position());
    if (bar) {
        bar->Init(actor);
    }
    return bar;
}

void WorldAggroBar::WhenCreated() {
    _CanvasGroup = GetComponent<CanvasGroup>();
    _State = ActivityState<AggroState>(State);
    _AlertedSound = GlobalSoundConfig::Instance()->ZombieAlarmed.Load<AudioCueConfig>();
}

void WorldAggroBar::Init(Actor& actor) {
    _Actor = actor;
    if (!AttachmentPoint.empty()) {
        _AttachmentPoint = actor.FindAttachmentPoint(AttachmentPoint);
    }
    _CanvasGroup->SetAlpha(0.0f);
    _LastAlpha = 0.0f;
    _NewAlpha = 0.0f;
    const auto* zombie = dynamic_cast<const Zombie*>(&actor);
    const Ref<ZombieConfig> config = zombie ? zombie->GetZombieConfig() : nullptr;
    const Ref<ZombieAggroConfig> aggro = config ? config->AggroConfig() : nullptr;
    // Without an aggro config the range is 0, so the bar is full only when the distance is 0.
    _AggroDistance = aggro ? aggro->AggroRange : 0.0f;
    _AggroFadeTime = 0.0f;
    _State.SetState(AggroState::Caution);
}

void WorldAggroBar::SetAggroBarValue(float value) {
    ZzzUIImage::SetFillAmount(AggroBar, value);
}

void WorldAggroBar::UpdateAggroUI(float distance, bool lineOfSight) {
    // With clear sight and the default 7 and 1, a distance from 7 to 8 leaves _Update as it was,
    // which lets a live bar fade out. Lost sight overrides the first test.
    if (distance < MaxDistance) {
        _Update = true;
    }
    if (distance > MaxDistance + FadeDistance || !lineOfSight) {
        _Update = false;
        _NewAlpha = 0.0f;
    }
}

void WorldAggroBar::WhenUpdated() {
    const Ref<Hero> player = Hero::Player();
    if (!_Actor || !GameMain::Instance() || !player) {
        return;
    }
    // Must stay ahead of the _Update check: hiding clears _Update along with setting the alpha to
    // 0, and that 0 still has to reach the group.
    if (_NewAlpha != _LastAlpha) {
        ZzzUICanvasGroup::SetAlpha(_CanvasGroup, _NewAlpha);
        _LastAlpha = _NewAlpha;
    }
    if (!_Update) {
        return;
    }
    UpdateUIElements(Vector3::Distance(player->GetTransform().Position(), _Actor->GetTransform().Position()));
    SetWorldPos(GlobalOffset + (_AttachmentPoint ? _AttachmentPoint->Position() : _Actor->GetTransform().Position()));
}

void WorldAggroBar::UpdateUIElements(float distance) {
    const bool aggro = _Actor->HasAggro();
    if (!aggro) {
        if (_HadAggro) {
            _State.SetState(AggroState::Caution);
            _AggroFadeTime = 0.0f;
        }
        if (distance > MaxDistance) {
            // At 7.25 with the defaults the alpha is 1 - 0.25 / 1 = 0.75. A FadeDistance of 0
            // takes the first branch, so nothing is divided by it.
            _NewAlpha = distance > MaxDistance + FadeDistance
                            ? 0.0f
                            : std::clamp(1.0f - (distance - MaxDistance) / FadeDistance, 0.0f, 1.0f);
        } else {
            _NewAlpha = 1.0f;
            // With MaxDistance 7 and an aggro range of 3, a hero at 5 gives (7 - 5) / (7 - 3) =
            // 0.5. MaxDistance has to exceed the aggro range.
            SetAggroBarValue(std::clamp((MaxDistance - distance) / (MaxDistance - _AggroDistance), 0.0f, 1.0f));
        }
    } else if (_HadAggro) {
        _AggroFadeTime += Time::DeltaTime();
        // With the default 3 s, the alpha is 0.6 at 3.4 s and 0 from 4 s on. UpdateAggroUI may set
        // _Update again, but the timer is kept while aggro lasts, so the bar stays hidden.
        if (_AggroFadeTime >= FadeTimerAggro + AlertedFadeSeconds) {
            _NewAlpha = 0.0f;
            _Update = false;
        } else if (_AggroFadeTime > FadeTimerAggro) {
            _NewAlpha = std::clamp(1.0f - (_AggroFadeTime - FadeTimerAggro) / AlertedFadeSeconds, 0.0f, 1.0f);
        }
    } else {
        // Runs only in the update that first sees the aggro, because _HadAggro is stored below;
        // the sounds therefore do not repeat in every frame.
        _State.SetState(AggroState::Alerted);
        if (const Ref<Agent> agent = _Actor.As<Agent>()) {
            agent->PlayFirstAppearSound();
        }
        SoundManager::Play(_AlertedSound, _Actor->Position());
        _AggroFadeTime = 0.0f;
    }
    _HadAggro = aggro;
}

} // namespace Vantreel
