/*
 * Keeps one lighting set-up of `Hours` switched on, chosen by the local hour. Enabling, pause and
 * focus changes and a slow check in KeepHourCurrent lead to SetHour, which does the switching.
 */
#include "ui/map/DayNightCycle.h"

#include "engine/time/Clock.h"
#include "framework/core/Dbg.h"
#include "tutorial/IslandTutorialManager.h"

namespace Vantreel {

namespace {

/// How often the hour is read again, in unscaled seconds.
constexpr float HourCheckSeconds = 60;
/// Before this many seconds in the scene, only focus and pause changes read the hour.
constexpr float HourCheckAfterLevelLoadSeconds = 900;

} // namespace

REFLECT(DayNightCycle, type) {
    type.FIELD(Hours).FIELD(_TutorialHour);
}

void DayNightCycle::WhenCreated() {
    // Starts with each set-up off, because SetHour later switches off no more than the one in
    // _Active.
    for (const Ref<Transform>& setup : Hours) {
        if (setup) {
            setup->GetSceneObject().SetActive(false);
        }
    }
}

void DayNightCycle::WhenEnabled() {
    _ActiveHour = -1;
    StartRoutine(KeepHourCurrent());
}

void DayNightCycle::WhenPaused(bool) {
    SetLocalHour();
}

void DayNightCycle::WhenFocused(bool) {
    SetLocalHour();
}

void DayNightCycle::SetLocalHour() {
    SetHour(Clock::Now().Hour());
}

void DayNightCycle::SetHour(int hour) {
    // The tutorial island overrides the hour asked for, also one set by a caller.
    if (IslandTutorialManager::IsOnTutorialIsland()) {
        hour = _TutorialHour;
    }
    if (hour < 0 || hour >= static_cast<int>(Hours.size())) {
        Dbg::Error("DayNightCycle: Hour '{0}' is invalid.", hour);
        return;
    }
    _ActiveHour = hour;
    const Ref<Transform> next = Hours[static_cast<std::size_t>(hour)];
    // When the new hour has no set-up, the old one still goes dark but stays in _Active, and its
    // own hour switches it on again.
    if (_Active && _Active != next) {
        _Active->GetSceneObject().SetActive(false);
    }
    if (next) {
        _Active = next;
        _Active->GetSceneObject().SetActive(true);
    }
}

Routine DayNightCycle::KeepHourCurrent() {
    SetLocalHour();
    float counted = 0;
    while (true) {
        co_yield NextFrame;
        counted += Time::UnscaledDeltaTime();
        if (counted < HourCheckSeconds) {
            continue;
        }
        counted = 0;
        // A clock hour of 14 against an _ActiveHour of 13 brings the change within about a minute.
        if (Time::TimeSinceLevelLoad() > HourCheckAfterLevelLoadSeconds && Clock::Now().Hour() != _ActiveHour) {
            SetLocalHour();
        }
    }
}

} // namespace Vantreel
