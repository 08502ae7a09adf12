#pragma once

#include <functional>
#include <optional>

#include "engine/math/Random.h"
#include "engine/math/Vector2.h"

namespace Host {

/// A restless player: it taps controls and anywhere else, drags, presses the back key, leaves the game for a while and
/// restarts it, at random moments. All of it follows from the seed, so that a run can be repeated.
class RandomPlayer {
public:
    /// So that a fight still comes to its end.
    static constexpr int MostRestarts = 2;

    /// What it can do.
    enum class EAction { TapControl, TapAnywhere, Drag, PressBack, Leave, Restart };

    /// `restart` restarts the game.
    RandomPlayer(int seed, std::function<void()> restart) : _Random(seed), _Restart(std::move(restart)) {}

    /// Call before each frame with the time that it will take, and on with the time that passes while the game is
    /// left, when no frames are played.
    void Advance(float seconds);

    int Restarts() const { return _Restarts; }
    /// What it chose last, if anything yet.
    std::optional<EAction> LastAction() const { return _LastAction; }

private:
    struct Drag {
        Engine::Vector2 From;
        Engine::Vector2 To;
        float Seconds;
        float Elapsed = 0;
    };

    void Perform(EAction action);
    EAction ChooseAction();
    Engine::Vector2 AnyPoint();
    /// A shown control, or else any point.
    Engine::Vector2 ControlPoint();
    void GoOnDragging(float seconds);
    float Between(float least, float most);

    Engine::Random _Random;
    std::function<void()> _Restart;
    float _Wait = 0;
    std::optional<Drag> _Drag;
    /// While the game is left.
    float _AwayFor = 0;
    int _Restarts = 0;
    std::optional<EAction> _LastAction;
};

} // namespace Host
