#include "engine/input/Input.h"

#include "engine/scene/Frame.h"
#include "engine/scene/FrameOrder.h"

#include <bitset>

namespace Engine {

namespace {

struct TouchEvent {
    int FingerId;
    ETouchPhase Phase;
    Vector2 Position;
};

struct KeyEvent {
    EKey Key;
    bool IsDown;
};

/// The fingers of the current frame and the events that wait for a later one.
class TouchScreen {
public:
    std::span<const Touch> Touches() const { return _Touches; }
    Vector2 PointerPosition() const { return _PointerPosition; }

    Touch* Find(int fingerId) {
        const auto touch = std::ranges::find(_Touches, fingerId, &Touch::FingerId);
        return touch == _Touches.end() ? nullptr : &*touch;
    }

    const Touch* Primary() { return _PrimaryFinger ? Find(*_PrimaryFinger) : nullptr; }

    void Feed(const TouchEvent& event) { _Waiting.push_back(event); }

    void BeginFrame() {
        AgeTouches();
        _HeldFingers.clear();
        std::erase_if(_Waiting, [this](const TouchEvent& event) { return TryApply(event); });
        if (const Touch* primary = Primary()) {
            _PointerPosition = primary->Position;
        }
    }

private:
    void AgeTouches() {
        std::erase_if(_Touches, [](const Touch& touch) { return !touch.IsDown(); });
        if (!Primary()) {
            _PrimaryFinger.reset();
        }
        for (Touch& touch : _Touches) {
            touch.Phase = ETouchPhase::Stationary;
            touch.Delta = {};
        }
    }

    /// False for an event that must wait: a finger that came down or went up in this frame does nothing else in it.
    bool TryApply(const TouchEvent& event) {
        if (std::ranges::find(_HeldFingers, event.FingerId) != _HeldFingers.end()) {
            return false;
        }
        if (Touch* touch = Find(event.FingerId)) {
            Continue(*touch, event);
        } else if (event.Phase == ETouchPhase::Began) {
            Begin(event);
        } else if (event.Phase == ETouchPhase::Moved && _Touches.empty()) {
            _PointerPosition = event.Position;
        }
        return true;
    }

    void Begin(const TouchEvent& event) {
        if (std::ranges::none_of(_Touches, &Touch::IsDown) && !_PrimaryFinger) {
            _PrimaryFinger = event.FingerId;
        }
        _Touches.push_back({event.FingerId, ETouchPhase::Began, event.Position, event.Position, {}});
        _HeldFingers.push_back(event.FingerId);
    }

    void Continue(Touch& touch, const TouchEvent& event) {
        if (event.Phase != ETouchPhase::Canceled && event.Position != touch.Position) {
            touch.Delta += event.Position - touch.Position;
            touch.Position = event.Position;
            touch.Phase = ETouchPhase::Moved;
        }
        if (event.Phase == ETouchPhase::Ended || event.Phase == ETouchPhase::Canceled) {
            touch.Phase = event.Phase;
            _HeldFingers.push_back(event.FingerId);
        }
    }

    std::vector<Touch> _Touches;
    std::vector<TouchEvent> _Waiting;
    std::vector<int> _HeldFingers;
    std::optional<int> _PrimaryFinger;
    Vector2 _PointerPosition;
};

/// The keys and the typed text of the current frame, and what waits for a later one.
class Keyboard {
public:
    bool IsDown(EKey key) const { return _Down.test(Bit(key)); }
    bool HasChanged(EKey key) const { return _Changed.test(Bit(key)); }
    std::string_view Text() const { return _Text; }

    void Feed(const KeyEvent& event) { _Waiting.push_back(event); }
    void Feed(std::string_view text) { _WaitingText += text; }

    void BeginFrame() {
        _Changed.reset();
        std::erase_if(_Waiting, [this](const KeyEvent& event) { return TryApply(event); });
        _Text = std::exchange(_WaitingText, {});
    }

private:
    using KeySet = std::bitset<32>;

    static std::size_t Bit(EKey key) { return static_cast<std::size_t>(key); }

    bool TryApply(const KeyEvent& event) {
        if (HasChanged(event.Key)) {
            return false;
        }
        _Changed.set(Bit(event.Key), IsDown(event.Key) != event.IsDown);
        _Down.set(Bit(event.Key), event.IsDown);
        return true;
    }

    KeySet _Down;
    KeySet _Changed;
    std::vector<KeyEvent> _Waiting;
    std::string _Text;
    std::string _WaitingText;
};

TouchScreen touchScreen;
Keyboard keyboard;
bool isGyroscopeEnabled = false;
Quaternion gyroscopeAttitude;

void BeginFrame() {
    touchScreen.BeginFrame();
    keyboard.BeginFrame();
}

const FrameService service("Input", EFramePhase::Input, FrameOrder::InputFeed, &BeginFrame);

float AxisOf(EKey negative, EKey positive) {
    return (keyboard.IsDown(positive) ? 1.0f : 0.0f) - (keyboard.IsDown(negative) ? 1.0f : 0.0f);
}

} // namespace

namespace Input {

std::span<const Touch> Touches() {
    return touchScreen.Touches();
}

std::optional<Touch> FindTouch(int fingerId) {
    const Touch* touch = touchScreen.Find(fingerId);
    return touch ? std::optional(*touch) : std::nullopt;
}

bool IsFingerDown(int fingerId) {
    const Touch* touch = touchScreen.Find(fingerId);
    return touch && touch->IsDown();
}

Vector2 PointerPosition() {
    return touchScreen.PointerPosition();
}

bool IsPointerDown() {
    const Touch* primary = touchScreen.Primary();
    return primary && primary->IsDown();
}

bool WasPointerPressed() {
    const Touch* primary = touchScreen.Primary();
    return primary && primary->Phase == ETouchPhase::Began;
}

bool WasPointerReleased() {
    const Touch* primary = touchScreen.Primary();
    return primary && primary->Phase == ETouchPhase::Ended;
}

bool IsKeyDown(EKey key) {
    return keyboard.IsDown(key);
}

bool WasKeyPressed(EKey key) {
    return keyboard.HasChanged(key) && keyboard.IsDown(key);
}

bool WasKeyReleased(EKey key) {
    return keyboard.HasChanged(key) && !keyboard.IsDown(key);
}

std::string_view TypedText() {
    return keyboard.Text();
}

float Axis(EInputAxis axis) {
    return axis == EInputAxis::Horizontal ? AxisOf(EKey::Left, EKey::Right) : AxisOf(EKey::Down, EKey::Up);
}

void SetGyroscopeEnabled(bool enabled) {
    isGyroscopeEnabled = enabled;
}

Quaternion GyroscopeAttitude() {
    return isGyroscopeEnabled ? gyroscopeAttitude : Quaternion();
}

} // namespace Input

namespace InputFeed {

void TouchDown(Vector2 position, int fingerId) {
    touchScreen.Feed({fingerId, ETouchPhase::Began, position});
}

void TouchMove(Vector2 position, int fingerId) {
    touchScreen.Feed({fingerId, ETouchPhase::Moved, position});
}

void TouchUp(Vector2 position, int fingerId) {
    touchScreen.Feed({fingerId, ETouchPhase::Ended, position});
}

void TouchCancel(int fingerId) {
    touchScreen.Feed({fingerId, ETouchPhase::Canceled, {}});
}

void Tap(Vector2 position) {
    TouchDown(position);
    TouchUp(position);
}

void KeyDown(EKey key) {
    keyboard.Feed(KeyEvent{key, true});
}

void KeyUp(EKey key) {
    keyboard.Feed(KeyEvent{key, false});
}

void PressKey(EKey key) {
    KeyDown(key);
    KeyUp(key);
}

void TypeText(std::string_view text) {
    keyboard.Feed(text);
}

void SetGyroscopeAttitude(Quaternion attitude) {
    gyroscopeAttitude = attitude;
}

} // namespace InputFeed

} // namespace Engine
