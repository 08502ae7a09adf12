#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {
class SceneObject;
}

namespace Vantreel {
class UIMenuBase;
}

namespace Host {

/// A restless player: it taps controls, what has just appeared and anywhere else, drags, presses the back key, leaves
/// the game for a while and restarts it, at random moments. What is new or pointed at by the tutorial catches its eye
/// more than what it has tapped often, so that it gets on through the game instead of going round the same menus. All
/// of it follows from the seed, so that a run can be repeated.
class RandomPlayer {
public:
    /// So that a fight still comes to its end.
    static constexpr int MostRestarts = 2;

    /// What it can do.
    enum class EAction { TapSight, TapAnywhere, Drag, PressBack, Leave, Restart };

    /// The controls of a menu that go on to a fight, shown or not.
    using FightStarts = std::function<std::vector<Engine::Ref<Engine::SceneObject>>(const Vantreel::UIMenuBase&)>;

    /// Those of the game: the build phase's action button, the loadout's start and the horde dialog's fight buttons.
    static std::vector<Engine::Ref<Engine::SceneObject>> GameFightStarts(const Vantreel::UIMenuBase& menu);

    /// `restart` restarts the game.
    RandomPlayer(int seed, std::function<void()> restart, FightStarts fightStarts = &GameFightStarts)
        : _Random(seed), _Restart(std::move(restart)), _FightStarts(std::move(fightStarts)) {}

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

    /// Something on the screen that it may touch, and how much it draws the eye.
    struct Sight {
        Engine::Vector2 Point;
        float Weight;
        /// It is the way towards something beyond the edge of the screen.
        bool IsWay = false;
        /// It belongs to the dialog that is open over the rest of the screen.
        bool IsInDialog = false;
        /// A tutorial arrow points at it.
        bool IsPointed = false;
        /// Which memory to tell of a tap: a control's path, or the place in `_Things`.
        std::string Control;
        std::optional<std::size_t> Thing;
    };

    /// What it remembers of a control, by the path of its object.
    struct ControlMemory {
        int Taps = 0;
        /// Its play time when it first came into view, in seconds.
        float ShownSince = 0;
    };

    /// What it remembers of a thing in the world that the camera shows.
    struct ThingMemory {
        Engine::Ref<Engine::SceneObject> Object;
        /// Where it was at the last look, in the world.
        Engine::Vector3 Position;
        /// It came with its scene.
        bool IsScenery = false;
        /// It came where the screen was last touched, as the mark of a tap does, so it is nothing to go after.
        bool IsEcho = false;
        /// The look in which it was last shown.
        int SeenAt = -1;
        int Taps = 0;
    };

    /// What bears on the choice of the next action.
    struct Circumstances {
        /// The back key, pressed last, opened a screen, or the dialog that it opened still stands open.
        bool HasBackOpened = false;
        /// A dialog stands open over the rest, to be answered with its own buttons.
        bool HasDialog = false;
        /// The dialog that the back key opened stands open.
        bool IsBackAwaited = false;
        /// The back key opened a dialog over the screen on top before.
        bool HasBackAsked = false;
        /// The menu on top goes on to a fight.
        bool IsOnWayToFight = false;
    };

    void Perform(EAction action);
    EAction ChooseAction(const Circumstances& now);
    Engine::Vector2 AnyPoint();
    void Tap(Engine::Vector2 point);
    /// Whether the back key, pressed last, opened a screen; what it opened is not news.
    bool SeeWhatBackOpened();
    /// The dialog open over the rest that it answers with one of its own buttons, unless the back key opened it.
    Engine::Ref<Vantreel::UIMenuBase> DialogToAnswer() const;
    /// Whether the dialog that the back key opened is still open over the rest, waiting for the back key again.
    bool IsBackOpenedDialogOpen() const;
    /// Notes the menu on top, and how long the one that goes on to a fight has stood there.
    void SeeTopmostMenu();
    /// What is on the screen now, remembered for the next look.
    std::vector<Sight> Look();
    void LookAtControls(std::vector<Sight>& sights);
    void LookAtIslandObjects(std::vector<Sight>& sights);
    void LookAtArrows(std::vector<Sight>& sights) const;
    void LookAtThings(std::vector<Sight>& sights);
    /// A sight chosen by weight, remembered as tapped; none for anywhere.
    std::optional<Sight> ChooseSight();
    /// From the sight, or from anywhere when none.
    void StartDrag(const std::optional<Sight>& sight);
    void GoOnDragging(float seconds);
    float Between(float least, float most);

    Engine::Random _Random;
    std::function<void()> _Restart;
    FightStarts _FightStarts;
    /// The menu on top at the last look.
    Engine::Ref<Vantreel::UIMenuBase> _TopmostMenu;
    /// The menu on top, or under a tooltip on top, at the last look, if it goes on to a fight, and the play time of
    /// that look, in seconds.
    Engine::Ref<Vantreel::UIMenuBase> _FightMenu;
    float _FightMenuSeenAt = 0;
    /// The seconds of play that each menu that goes on to a fight has stood on top, by the path of its object.
    std::map<std::string, float> _FightMenuSeconds;
    float _Wait = 0;
    std::optional<Drag> _Drag;
    /// While the game is left.
    float _AwayFor = 0;
    int _Restarts = 0;
    std::optional<EAction> _LastAction;
    /// Seconds of play, not counting the time away.
    float _PlayTime = 0;
    std::map<std::string, ControlMemory> _Controls;
    /// The paths of the controls shown when the back key was pressed, until the next action.
    std::optional<std::vector<std::string>> _ControlsBeforeBack;
    /// The dialog that the back key opened last, if any.
    Engine::Ref<Vantreel::UIMenuBase> _BackOpenedDialog;
    /// The back key was pressed last while the dialog that it had opened stood open.
    bool _IsBackPressedOnOpened = false;
    /// The menu on top when the back key was pressed last.
    Engine::Ref<Vantreel::UIMenuBase> _MenuBeforeBack;
    /// The paths of the menus over which the back key has opened a dialog, remembered through restarts.
    std::set<std::string> _BackAskedOver;
    /// Where the screen was last let go of.
    std::optional<Engine::Vector2> _LastTouch;
    /// What has been seen in the world since the scene of the last look came.
    std::vector<ThingMemory> _Things;
    std::string _SceneName;
    /// The play time when that scene came, in seconds.
    float _SceneSince = 0;
    /// How often it has looked at the world.
    int _Looks = 0;
};

} // namespace Host
