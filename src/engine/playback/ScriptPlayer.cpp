#include "engine/playback/ScriptPlayer.h"

#include "engine/core/Log.h"
#include "engine/playback/ObjectLocator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Screen.h"
#include "engine/text/Format.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/events/PointerEvents.h"

namespace Engine {
namespace {

/// Keeps the rounding of a frame's length from costing a whole frame.
constexpr double TimeTolerance = 1e-4;
/// A key is down in one frame and up in the next.
constexpr int FramesPerKeyPress = 2;
/// Pixels that a place may move from one frame to the next and still count as holding still. A camera that eases
/// towards its rest moves what it shows by ever smaller hundredths of a pixel for seconds; a walking zombie moves by
/// more than a tenth of one even between its steps.
constexpr float StillPixels = 0.1f;

std::optional<Vector2> Locate(const Script::Place& place) {
    if (const auto* const name = std::get_if<std::string>(&place)) {
        const Ref<SceneObject> object = FindShownObject(*name);
        return object ? ScreenPointOf(*object) : std::nullopt;
    }
    return std::get<Vector2>(place);
}

std::vector<Ref<TextLabel>> ShownLabels(const SceneObject& object) {
    return object.GetTransform().GetComponentsInChildren<TextLabel>();
}

bool ShowsText(const SceneObject& object, std::string_view text) {
    return std::ranges::any_of(ShownLabels(object), [&](const Ref<TextLabel>& label) { return label->Text() == text; });
}

/// The texts of the labels, for a message.
std::string ShownText(const SceneObject& object) {
    std::string texts;
    for (const Ref<TextLabel>& label : ShownLabels(object)) {
        texts += (texts.empty() ? "" : "', '") + label->Text();
    }
    return texts;
}

/// Where a renderer that a camera saw stands, for a message: its path from `top`, the middle of its box in the world
/// and where the camera shows that middle, in pixels of its picture.
std::string Whereabouts(const Renderer& renderer, const SceneObject& top, const Camera& camera) {
    std::string path = renderer.GetSceneObject().Name();
    for (Ref<Transform> above = renderer.GetTransform().Parent(); above; above = above->Parent()) {
        path = std::string(above->Name()) + "/" + path;
        if (above.Get() == &top.GetTransform()) {
            break;
        }
    }
    const Vector3 middle = renderer.GetBounds().Center;
    const Vector3 shown = camera.WorldToScreenPoint(middle);
    return Format("'{0}' at {1:0.0},{2:0.0},{3:0.0}, shown at {4:0},{5:0}", path, middle.x, middle.y, middle.z, shown.x,
                  shown.y);
}

bool IsPoint(const Script::Place& place) {
    return std::holds_alternative<Vector2>(place);
}

/// Whether a named place stands where it was seen in the previous frame; remembers where it is now.
bool HoldsStill(const std::optional<Vector2>& now, std::optional<Vector2>& seen) {
    const std::optional<Vector2> before = std::exchange(seen, now);
    return now && before && Vector2::Distance(*now, *before) < StillPixels;
}

} // namespace

void ScriptPlayer::Advance(float seconds) {
    const auto perform = [this](const auto& action) { return Perform(action); };
    try {
        while (!IsDone() && std::visit(perform, _Script.Lines[_Next].Action)) {
            ++_Next;
            _Progress = {};
        }
    } catch (const Error& error) {
        Log::Error("Script line " + std::to_string(_Script.Lines[_Next].Number) + ": " + error.what());
        _Next = _Script.Lines.size();
    }
    _Wheel.Advance();
    ++_Progress.Frames;
    _Progress.Seconds += seconds;
}

void ScriptPlayer::ReportIfUnfinished() const {
    // The last action may well be what ends the run, as long as it has been carried out.
    const bool isCarriedOut = _Progress.IsFed && _Next + 1 == _Script.Lines.size();
    if (!IsDone() && !isCarriedOut) {
        Log::Error("Script line " + std::to_string(_Script.Lines[_Next].Number) + ": the run ended first.");
    }
}

const std::string* ScriptPlayer::Stretch() const {
    const auto* const measure = IsDone() ? nullptr : std::get_if<Script::Measure>(&_Script.Lines[_Next].Action);
    return measure ? &measure->Stretch : nullptr;
}

bool ScriptPlayer::HasLasted(float seconds) const {
    return _Progress.Seconds + TimeTolerance >= seconds;
}

bool ScriptPlayer::Perform(const Script::Wait& wait) {
    return HasLasted(wait.Seconds);
}

bool ScriptPlayer::Perform(const Script::Await& await) {
    const Ref<SceneObject> object = FindShownObject(await.Name);
    if (await.Text ? object && ShowsText(*object, *await.Text) : static_cast<bool>(object) == await.IsPresent) {
        return true;
    }
    if (!HasLasted(await.Patience)) {
        return false;
    }
    if (await.Text && object) {
        throw Error("'" + await.Name + "' did not show '" + *await.Text + "' but '" + ShownText(*object) + "'.");
    }
    throw Error("'" + await.Name + (await.IsPresent ? "' did not appear." : "' did not go away."));
}

bool ScriptPlayer::Perform(const Script::AwaitSight& sight) {
    const std::vector<Ref<SceneObject>> objects = FindShownObjects(sight.Name);
    const Ref<Camera> camera = FindShownCamera(sight.Camera);
    // One of the objects may lie below another.
    std::vector<Ref<Renderer>> counted;
    std::vector<std::string> seen;
    for (const Ref<SceneObject>& object : camera ? objects : std::vector<Ref<SceneObject>>()) {
        for (const Ref<Renderer>& renderer : RenderersSeen(*camera, *object)) {
            if (std::ranges::find(counted, renderer) == counted.end()) {
                counted.push_back(renderer);
                seen.push_back(Whereabouts(*renderer, *object, *camera));
            }
        }
    }
    if (camera && !objects.empty() && seen.empty() != sight.IsSeen) {
        return true;
    }
    if (!HasLasted(sight.Patience)) {
        return false;
    }
    if (objects.empty()) {
        throw Error("'" + sight.Name + "' did not appear.");
    }
    if (!camera) {
        throw Error("there is no camera '" + sight.Camera + "'.");
    }
    if (sight.IsSeen) {
        throw Error("'" + sight.Camera + "' did not see '" + sight.Name + "'.");
    }
    std::string list;
    for (const std::string& one : seen) {
        list += (list.empty() ? "" : "; ") + one;
    }
    throw Error("'" + sight.Camera + "' saw " + list + ".");
}

// A named button is tapped only once it takes the tap: one that is switched off for a while, as a HUD's buttons are
// while its camera flies, would hear the tap and let it go.
bool ScriptPlayer::Perform(const Script::Tap& tap) {
    if (!_Progress.From && !IsPoint(tap.At)) {
        const std::string& name = std::get<std::string>(tap.At);
        if (const Ref<SceneObject> object = FindShownObject(name); object && !PointerEvents::TakesClicks(object)) {
            if (HasLasted(Script::DefaultPatience)) {
                throw Error("'" + name + "' did not take taps.");
            }
            return false;
        }
    }
    return Perform(Script::Drag{.From = tap.At, .To = tap.At, .Seconds = 0});
}

bool ScriptPlayer::Perform(const Script::Drag& drag) {
    if (_Progress.IsFed) {
        return true;
    }
    if (!_Progress.From) {
        PutFingerDown(drag);
    } else if (HasLasted(drag.Seconds)) {
        InputFeed::TouchUp(_Progress.To);
        _Progress.IsFed = true;
    } else {
        const auto share = static_cast<float>(_Progress.Seconds / drag.Seconds);
        InputFeed::TouchMove(Vector2::Lerp(*_Progress.From, _Progress.To, share));
    }
    return false;
}

// A named object is touched only once it stands still: one that is still moving in, such as a window that grows
// from nothing, would slip away from under the finger before it is lifted, and the touch would be lost.
void ScriptPlayer::PutFingerDown(const Script::Drag& drag) {
    const std::optional<Vector2> from = Locate(drag.From);
    const std::optional<Vector2> to = Locate(drag.To);
    const bool isFromSteady = IsPoint(drag.From) || HoldsStill(from, _Progress.SeenFrom);
    const bool isToSteady = IsPoint(drag.To) || HoldsStill(to, _Progress.SeenTo);
    if (from && to && isFromSteady && isToSteady) {
        InputFeed::TouchDown(*from);
        _Progress = {.From = from, .To = *to};
    } else if (HasLasted(Script::DefaultPatience)) {
        if (!from || !to) {
            throw Error("'" + std::get<std::string>(from ? drag.To : drag.From) + "' did not appear on the screen.");
        }
        throw Error("'" + std::get<std::string>(isFromSteady ? drag.To : drag.From) + "' did not hold still.");
    }
}

bool ScriptPlayer::Perform(const Script::Scroll& scroll) {
    if (_Progress.IsFed) {
        return _Wheel.IsIdle();
    }
    const std::optional<Vector2> at = Locate(scroll.At);
    if (at && (IsPoint(scroll.At) || HoldsStill(at, _Progress.SeenFrom))) {
        _Wheel.Turn(scroll.Notches, *at);
        _Progress.IsFed = true;
    } else if (HasLasted(Script::DefaultPatience)) {
        throw Error("'" + std::get<std::string>(scroll.At) +
                    (at ? "' did not hold still." : "' did not appear on the screen."));
    }
    return false;
}

bool ScriptPlayer::Perform(const Script::Screenshot& screenshot) {
    if (_Capture) {
        _Capture(screenshot.File);
    }
    return true;
}

bool ScriptPlayer::Perform(const Script::Measure& measure) {
    return HasLasted(measure.Seconds);
}

bool ScriptPlayer::Perform(const Script::Hide& hide) {
    std::vector<Ref<Renderer>>& hidden = _Hidden[hide.Name];
    if (!hide.IsHidden) {
        for (const Ref<Renderer>& renderer : std::exchange(hidden, {})) {
            if (renderer) {
                renderer->SetEnabled(true);
            }
        }
        return true;
    }
    const std::vector<Ref<SceneObject>> objects = FindShownObjects(hide.Name);
    if (objects.empty()) {
        throw Error("'" + hide.Name + "' is not shown.");
    }
    for (const Ref<SceneObject>& object : objects) {
        for (const Ref<Renderer>& renderer : object->GetTransform().GetComponentsInChildren<Renderer>()) {
            if (renderer->Enabled()) {
                renderer->SetEnabled(false);
                hidden.push_back(renderer);
            }
        }
    }
    return true;
}

bool ScriptPlayer::Perform(const Script::Press& press) {
    if (_Progress.Frames == 0) {
        InputFeed::PressKey(press.Key);
        _Progress.IsFed = true;
    }
    return _Progress.Frames == FramesPerKeyPress;
}

bool ScriptPlayer::Perform(const Script::Type& type) {
    if (_Progress.Frames == 0) {
        InputFeed::TypeText(type.Text);
        _Progress.IsFed = true;
    }
    return _Progress.Frames > 0;
}

bool ScriptPlayer::Perform(const Script::Resize& resize) {
    Screen::SetResolution(resize.Width, resize.Height);
    return true;
}

} // namespace Engine
