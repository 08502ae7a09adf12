/*
 * Feeds touches to the input and steps a frame after each, so that a press, a move and a lift
 * arrive in separate frames. Taps and drags are made of these steps.
 */
#include "support/TestFinger.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtility.h"
#include "support/EngineTest.h"

namespace Engine::TestFinger {

Vector2 CenterOf(const SceneObject& object) {
    // Updates the layout first, so the rectangle reflects changes made since the last frame.
    Canvas::UpdateAll();
    return RectUtility::ScreenRect(*RectTransformOf(object)).Center();
}

void Press(Vector2 point) {
    InputFeed::TouchDown(point);
    EngineTest::Step();
}

void SlideTo(Vector2 point, int frames) {
    const Vector2 start = Input::PointerPosition();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 10 frames the first move covers a tenth of the way, and the last has the factor 1
        // and ends on `point`.
        InputFeed::TouchMove(Vector2::Lerp(start, point, static_cast<float>(frame) / static_cast<float>(frames)));
        EngineTest::Step();
    }
}

void Lift() {
    InputFeed::TouchUp(Input::PointerPosition());
    EngineTest::Step();
}

void Tap(Vector2 point) {
    Press(point);
    Lift();
}

void Tap(const SceneObject& object) {
    Tap(CenterOf(object));
}

void Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    SlideTo(to, frames);
    Lift();
}

} // namespace Engine::TestFinger
