#pragma once

/// Every order that decides which of two pieces of work in one frame comes first, each with the reason for its place.
/// A service that is alone where it runs, or whose place among others does not matter, uses 0.
///
/// A frame runs in phases (`EFramePhase`, in Frame.h). Within a phase, the engine's services run by their order here,
/// lowest first, and by name where two are equal. In the update phase components run by their class's order
/// (`type.Order(...)` in their REFLECT block), lowest first, and then by creation; a class without one has
/// `ClassDefault`. The same class order decides the order of the creation, enable and start hooks of the components of
/// one object. docs/architecture.md describes the phases.
namespace Engine::FrameOrder {

// Services of the input phase.

/// The devices' touches and keys become this frame's `Input` before anything reads it.
inline constexpr int InputFeed = -100;
/// The UI's pointer events come from this frame's touches, before the gestures, so that a gesture's handler can tell
/// whether a button took the touch.
inline constexpr int UiEvents = 0;
/// Waits for the server client's worker thread, so that a stepped frame gets its answers in the same frame on every
/// machine. It shares the UI events' place; the names put it first.
inline constexpr int NetworkWorker = 0;
/// Taps, swipes, drags and pinches are recognised last, from the touches that the UI has seen.
inline constexpr int Gestures = 100;

// Services of the animation phase.

/// Animators pose the models first.
inline constexpr int Animators = 0;
/// Tweens come after the animators, so that a tweened transform has the last word over a pose.
inline constexpr int Tweens = 10;

// Services of the layout phase.

/// The game's canvas presets follow the screen across 16:9 before the canvases fit themselves to it.
inline constexpr int CanvasPresets = -10;
/// The canvases fit the screen and lay themselves out.
inline constexpr int Canvases = 0;

// Class orders, for the hooks of the components.

/// Colliders and bodies are enabled before the game's components that are activated with them and cast against them.
inline constexpr int Physics = -10000;
/// A nested template is copied in before the components beside it, which look into the copy from their creation hooks.
inline constexpr int NestedTemplate = -1000;
/// The game's input controller turns this frame's gestures into the game's input before any component reads it.
inline constexpr int GameInput = -300;
/// Each actor's pre-update clears its buffed values before the frame's queued operations set them again.
inline constexpr int ActorPreUpdate = -200;
/// The queued operations are applied after every pre-update and before the actors' own updates read their values.
inline constexpr int OperationDispatch = -100;
/// A level's add-ons switch their children off before those children's own components wake up in a variation that
/// they do not belong to.
inline constexpr int LevelAddons = -1;
/// An animator's controller is assigned before an animator wrapper beside it reads the controller's clips, which it
/// does only once, at its own creation.
inline constexpr int AnimatorControllerAssignment = -1;
/// Everything else, among them the actors.
inline constexpr int ClassDefault = 0;
/// A lane's zombie panel updates after the level's state machine, whose phases it follows.
inline constexpr int LaneZombiePanel = 1;
/// A one-time hint steps after the mentor's screen, so that a hint whose dialogue the player closes books its flag in
/// the frame in which the dialogue goes away.
inline constexpr int FreeFlowHint = 2;

} // namespace Engine::FrameOrder
