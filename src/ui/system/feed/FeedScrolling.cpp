/*
 * Moves the content a part of the way to its target each call, so it is meant to be called every
 * frame.
 */
#include "ui/system/feed/FeedScrolling.h"

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/session/InputController.h"

namespace Vantreel::FeedScrolling {

namespace {

constexpr float RestDistance = 0.00001f;

} // namespace

void Ease(RectTransform& content, Vector3 rest, float& scrollPos) {
    if (!InputController::Instance()) {
        return;
    }
    const Vector3 position = content.LocalPosition();
    if ((position - rest).Magnitude() < RestDistance) {
        return;
    }
    Vector3 target = rest;
    if (InputController::CurrentInput().InputIsTouched) {
        target = Vector3(0, scrollPos, 0);
    } else {
        scrollPos = position.y;
    }
    // A frame of 0.02 seconds covers 0.2 of the way; from 0.1 seconds on, the cap at 1 prevents
    // overshooting.
    content.SetLocalPosition(position + (target - position) * std::min(1.0f, EaseRate * Time::DeltaTime()));
}

} // namespace Vantreel::FeedScrolling
