#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "engine/input/WheelPinch.h"
#include "engine/playback/Script.h"
#include "engine/rendering/Renderer.h"

namespace Engine {

/// Feeds the actions of a script to the input, frame by frame. It logs an error and gives up when an object that it
/// waits for does not come or go in time.
class ScriptPlayer {
public:
    /// Writes a picture of the screen as it was last drawn.
    using ScreenCapture = std::function<void(const std::filesystem::path&)>;

    /// Without a capture, as without a window, a screenshot is passed over.
    explicit ScriptPlayer(Script script, ScreenCapture capture = {})
        : _Script(std::move(script)), _Capture(std::move(capture)) {}

    /// Call before each frame, with the time that the frame will take.
    void Advance(float seconds);
    bool IsDone() const { return _Next == _Script.Lines.size(); }
    /// The name of the stretch that the frame about to be played belongs to, while a `measure` action is at hand.
    const std::string* Stretch() const;
    /// Logs an error when the run ends before the script has.
    void ReportIfUnfinished() const;

private:
    /// How far the current action has come.
    struct Progress {
        int Frames = 0;
        double Seconds = 0;
        /// Where the places were seen in the previous frame, before the finger went down.
        std::optional<Vector2> SeenFrom;
        std::optional<Vector2> SeenTo;
        /// Set while a finger is down.
        std::optional<Vector2> From;
        Vector2 To;
        /// All of the input has been given.
        bool IsFed = false;
    };

    // Each answers true when the action is over, which leaves the frame to the next one.
    bool Perform(const Script::Wait& wait);
    bool Perform(const Script::Await& await);
    bool Perform(const Script::AwaitSight& sight);
    bool Perform(const Script::Tap& tap);
    bool Perform(const Script::Drag& drag);
    bool Perform(const Script::Press& press);
    bool Perform(const Script::Type& type);
    bool Perform(const Script::Scroll& scroll);
    bool Perform(const Script::Screenshot& screenshot);
    bool Perform(const Script::Measure& measure);
    bool Perform(const Script::Hide& hide);
    bool Perform(const Script::Resize& resize);

    void PutFingerDown(const Script::Drag& drag);
    bool HasLasted(float seconds) const;

    Script _Script;
    ScreenCapture _Capture;
    WheelPinch _Wheel;
    std::size_t _Next = 0;
    Progress _Progress;
    /// The renderers that each `hide` switched off, by the name it gave.
    std::map<std::string, std::vector<Ref<Renderer>>> _Hidden;
};

} // namespace Engine
