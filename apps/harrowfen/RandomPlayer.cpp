#include "harrowfen/RandomPlayer.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/playback/ObjectLocator.h"
#include "engine/rendering/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/events/PointerEvents.h"

namespace Host {
namespace {

using namespace Engine;
using EAction = RandomPlayer::EAction;

/// How often each is chosen, out of the sum of all.
constexpr std::array<std::pair<EAction, int>, 6> Weights{{
    {EAction::TapControl, 36},
    {EAction::TapAnywhere, 34},
    {EAction::Drag, 14},
    {EAction::PressBack, 10},
    {EAction::Leave, 4},
    {EAction::Restart, 2},
}};

// In seconds.
constexpr float ShortestWait = 0.1f;
constexpr float LongestWait = 1.5f;
constexpr float ShortestDrag = 0.1f;
constexpr float LongestDrag = 1.0f;
constexpr float ShortestAbsence = 0.5f;
constexpr float LongestAbsence = 30.0f;

/// Where a player would touch each shown control that heeds a press or a click.
std::vector<Vector2> ControlPoints() {
    std::vector<Object*> controls = SceneSearch::All(TypeFilter::Of<IPointerDownHandler>(), EInactive::Skip);
    for (Object* clickable : SceneSearch::All(TypeFilter::Of<IPointerClickHandler>(), EInactive::Skip)) {
        if (std::ranges::find(controls, clickable) == controls.end()) {
            controls.push_back(clickable);
        }
    }
    std::vector<Vector2> points;
    for (Object* object : controls) {
        const auto* const control = dynamic_cast<const Component*>(object);
        if (!control || !control->IsActiveAndEnabled() || control->GetSceneObject().IsDoomed()) {
            continue;
        }
        if (const std::optional<Vector2> point = ScreenPointOf(control->GetSceneObject())) {
            points.push_back(*point);
        }
    }
    return points;
}

/// As a phone does when its player switches to another app and back.
void SetAway(bool isAway) {
    if (isAway) {
        Application::SetFocused(false);
        Application::SetPaused(true);
    } else {
        Application::SetPaused(false);
        Application::SetFocused(true);
    }
}

} // namespace

void RandomPlayer::Advance(float seconds) {
    if (_AwayFor > 0) {
        _AwayFor -= seconds;
        if (_AwayFor <= 0) {
            SetAway(false);
        }
        return;
    }
    if (_Drag) {
        GoOnDragging(seconds);
        return;
    }
    _Wait -= seconds;
    if (_Wait <= 0) {
        _Wait = Between(ShortestWait, LongestWait);
        Perform(ChooseAction());
    }
}

void RandomPlayer::Perform(EAction action) {
    _LastAction = action;
    switch (action) {
    case EAction::TapControl:
        InputFeed::Tap(ControlPoint());
        break;
    case EAction::TapAnywhere:
        InputFeed::Tap(AnyPoint());
        break;
    case EAction::Drag: {
        const Vector2 from = _Random.Next(2) == 0 ? ControlPoint() : AnyPoint();
        _Drag = Drag{.From = from, .To = AnyPoint(), .Seconds = Between(ShortestDrag, LongestDrag)};
        InputFeed::TouchDown(from);
        break;
    }
    case EAction::PressBack:
        InputFeed::PressKey(EKey::Escape);
        break;
    case EAction::Leave:
        _AwayFor = Between(ShortestAbsence, LongestAbsence);
        Log::Info("Random play leaves the game for " + std::to_string(_AwayFor) + " s.");
        SetAway(true);
        break;
    case EAction::Restart:
        ++_Restarts;
        Log::Info("Random play restarts the game.");
        _Restart();
        break;
    }
}

RandomPlayer::EAction RandomPlayer::ChooseAction() {
    int total = 0;
    for (const auto& [action, weight] : Weights) {
        total += weight;
    }
    int drawn = _Random.Next(total);
    for (const auto& [action, weight] : Weights) {
        if (drawn < weight) {
            return action == EAction::Restart && _Restarts == MostRestarts ? EAction::TapAnywhere : action;
        }
        drawn -= weight;
    }
    return EAction::TapAnywhere;
}

Vector2 RandomPlayer::AnyPoint() {
    const Vector2 size = Screen::Size();
    return {Between(0, size.x), Between(0, size.y)};
}

Vector2 RandomPlayer::ControlPoint() {
    const std::vector<Vector2> points = ControlPoints();
    if (points.empty()) {
        return AnyPoint();
    }
    return points[static_cast<std::size_t>(_Random.Next(static_cast<std::int32_t>(points.size())))];
}

void RandomPlayer::GoOnDragging(float seconds) {
    _Drag->Elapsed += seconds;
    if (_Drag->Elapsed >= _Drag->Seconds) {
        InputFeed::TouchUp(_Drag->To);
        _Drag.reset();
    } else {
        InputFeed::TouchMove(Vector2::Lerp(_Drag->From, _Drag->To, _Drag->Elapsed / _Drag->Seconds));
    }
}

float RandomPlayer::Between(float least, float most) {
    return least + static_cast<float>(_Random.NextDouble()) * (most - least);
}

} // namespace Host
