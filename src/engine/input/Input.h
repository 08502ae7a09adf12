#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace Engine {

ENUM(ETouchPhase, Began, Moved, Stationary, Ended, Canceled);

/// The keys that the game tells apart. `Escape` is also the device's back key.
ENUM(EKey, Escape, Return, Backspace, Space, Left, Right, Up, Down);

ENUM(EInputAxis, Horizontal, Vertical);

/// One finger in the current frame. Positions are screen pixels from the bottom left corner.
struct Touch {
    int FingerId = 0;
    ETouchPhase Phase = ETouchPhase::Began;
    Vector2 Position;
    Vector2 StartPosition;
    /// The movement since the previous frame.
    Vector2 Delta;

    bool IsDown() const { return Phase != ETouchPhase::Ended && Phase != ETouchPhase::Canceled; }
};

/// What the player is doing in this frame. It changes only between frames, from what `InputFeed` was given.
namespace Input {

/// The fingers in the order they came down. Each is `Began` for one frame and, in a later one, `Ended` or `Canceled`.
std::span<const Touch> Touches();
std::optional<Touch> FindTouch(int fingerId);
bool IsFingerDown(int fingerId);

/// The primary pointer is the finger that came down on an untouched screen. Its position stays after the release.
Vector2 PointerPosition();
bool IsPointerDown();
bool WasPointerPressed();
bool WasPointerReleased();

bool IsKeyDown(EKey key);
bool WasKeyPressed(EKey key);
bool WasKeyReleased(EKey key);

/// The characters typed since the previous frame, as UTF-8.
std::string_view TypedText();

/// -1, 0 or 1, from the arrow keys.
float Axis(EInputAxis axis);

void SetGyroscopeEnabled(bool enabled);
/// How the device is held; no rotation while the gyroscope is off or nothing reports it.
Quaternion GyroscopeAttitude();

} // namespace Input

/// Where a host or a test reports the player's actions; they show in `Input` from the next frame on. Nothing is lost
/// to a slow frame: a press and its release that are fed together are spread over two frames. A mouse is finger 0.
namespace InputFeed {

void TouchDown(Vector2 position, int fingerId = 0);
/// For a finger that is not down this only moves the idle pointer.
void TouchMove(Vector2 position, int fingerId = 0);
void TouchUp(Vector2 position, int fingerId = 0);
/// The system took the finger away; no tap or click comes of it.
void TouchCancel(int fingerId = 0);
/// Down in the next frame, up in the one after.
void Tap(Vector2 position);

void KeyDown(EKey key);
void KeyUp(EKey key);
/// Down in the next frame, up in the one after.
void PressKey(EKey key);
void TypeText(std::string_view text);

void SetGyroscopeAttitude(Quaternion attitude);

} // namespace InputFeed

} // namespace Engine
