/*
 * Sets the current event system's drag threshold every frame. A recent press on an enlarged button
 * raises it at once, and afterwards it eases back to the resting value computed at creation.
 */
#include "app/GlobalEventSystem.h"

#include "engine/ui/events/EventSystem.h"
#include "framework/core/Globals.h"
#include "ui/menus/widgets/UIEnlargeButtonHitArea.h"

namespace Vantreel {
namespace {

constexpr float RestingExtraPixels = 10.0f;
constexpr float EnlargedExtraPixels = 50.0f;
constexpr float EnlargedSeconds = 1.0f;

} // namespace

REFLECT(GlobalEventSystem, type) {}
GLOBAL(GlobalEventSystem, "Assets/GlobalAssets/Prefabs/EventSystem.prefab", GlobalAttribute::EFallback::ReturnNull);

void GlobalEventSystem::CreateInstance() {
    Globals<GlobalEventSystem>::Create();
}

void GlobalEventSystem::WhenCreated() {
    // A component threshold of 10 gives a resting value of 20 and a raised one of 70.
    _DragThreshold = _OrgDragThreshold =
        static_cast<float>(GetComponent<EventSystem>()->DragThreshold()) + RestingExtraPixels;
}

void GlobalEventSystem::WhenUpdated() {
    const Ref<EventSystem> events = EventSystem::Current();
    if (!events) {
        return;
    }
    if (Time::UnscaledTime() - UIEnlargeButtonHitArea::PointerDownUnscaledTime < EnlargedSeconds) {
        _DragThreshold = _OrgDragThreshold + EnlargedExtraPixels;
    } else {
        // The factor is the frame's length, so at 0.02 seconds a gap of 50 pixels shrinks by 1.
        _DragThreshold = Math::Lerp(_DragThreshold, _OrgDragThreshold, Time::UnscaledDeltaTime());
    }
    events->SetDragThreshold(Math::FloorToInt(_DragThreshold));
}

} // namespace Vantreel
