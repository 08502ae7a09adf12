#pragma once

#include <optional>

#include "engine/playback/Script.h"

namespace Engine {

/// Feeds the actions of a script to the input, frame by frame. It logs an error and gives up when an object that it
/// waits for does not come or go in time.
class ScriptPlayer {
public:
    explicit ScriptPlayer(Script script) : _Script(std::move(script)) {}

    /// Call before each frame, with the time that the frame will take.
    void Advance(float seconds);
    bool IsDone() const { return _Next == _Script.Lines.size(); }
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
    bool Perform(const Script::Tap& tap);
    bool Perform(const Script::Drag& drag);
    bool Perform(const Script::Press& press);
    bool Perform(const Script::Type& type);

    void PutFingerDown(const Script::Drag& drag);
    bool HasLasted(float seconds) const;

    Script _Script;
    std::size_t _Next = 0;
    Progress _Progress;
};

} // namespace Engine
