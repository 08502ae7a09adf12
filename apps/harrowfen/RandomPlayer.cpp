#include "harrowfen/RandomPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/playback/ObjectLocator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEvents.h"
#include "framework/effects/EffectRoot.h"
#include "game/EngineLayers.h"
#include "tutorial/TutorialArrow.h"
#include "ui/campbuilding/TrapPlacingHUD.h"
#include "ui/hud/TapInfoView.h"
#include "ui/hud/WorldWidget.h"
#include "ui/island/HordeInfoDialog.h"
#include "ui/loadout/LoadoutSelectionMainMenu.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandHordeView.h"
#include "ui/map/IslandObjectView.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIManager.h"

namespace Host {
namespace {

using namespace Engine;
using EAction = RandomPlayer::EAction;

/// How often each is chosen, out of the sum of all.
constexpr std::array<std::pair<EAction, int>, 6> Weights{{
    {EAction::TapSight, 40},
    {EAction::TapAnywhere, 30},
    {EAction::Drag, 14},
    {EAction::PressBack, 10},
    {EAction::Leave, 4},
    {EAction::Restart, 2},
}};

// In seconds.
constexpr float ShortestWait = 0.1f;
constexpr float LongestWait = 1.5f;
constexpr float ShortestDrag = 0.1f;
constexpr float LongestDrag = 1.0f;
constexpr float ShortestAbsence = 0.5f;
constexpr float LongestAbsence = 30.0f;
/// How long something that came into view stays new.
constexpr float NewControlSeconds = 4.0f;

// How much each sight draws the eye, before the taps that it has had wear it off.
constexpr float ControlWeight = 1.0f;
constexpr float NewControlWeight = 4.0f;
constexpr float NewThingWeight = 3.0f;
/// How much each tap wears off a thing that came after its scene: slower than a control, since it takes a few to
/// walk to something.
constexpr float ThingWear = 0.5f;
/// For something that came after its scene and has moved since the last look, however often it has been tapped: a
/// zombie is there to be hit.
constexpr float MovingThingWeight = 2.0f;
/// How far something must have gone since the last look to count as moving, in metres.
constexpr float LeastMovement = 0.2f;
/// Added to the control nearest to a tutorial arrow, or to the arrow itself when no control is near, and to what the
/// tutorial marks on the island map; the taps that it has had do not wear this off, since the tutorial waits for it.
constexpr float PointedWeight = 12.0f;
/// The part of its weight that a new thing out of view keeps, for the way towards it.
constexpr float OutOfViewShare = 0.5f;
/// How far from the edge of the screen the way towards something out of view is tapped, as a share of its size.
constexpr float EdgeMargin = 0.15f;
/// In how many steps the way towards something out of view moves from the edge of the screen towards its middle, off
/// the bars and buttons that lie along the edge.
constexpr int WayInwardSteps = 8;
/// How long after its scene came something that comes into view is still part of it, in seconds.
constexpr float SceneryArrivalSeconds = 2.0f;
/// More things than this coming into view at once are a part of the scene that has come late, not news.
constexpr std::ptrdiff_t MostNewThingsAtOnce = 12;
/// How near to the last touch something that comes into view must be to count as its echo, in pixels.
constexpr float EchoReach = 48.0f;
/// That of a tap anywhere instead, so that what has been tapped often gives way to the rest of the screen.
constexpr float AnywhereWeight = 1.0f;
/// How far from an arrow's middle its control may be, in pixels.
constexpr float ArrowReach = 160.0f;

/// A button of 160 x 80 pixels.
constexpr float UsualControlArea = 160.0f * 80.0f;
/// The bounds of the share of a control's weight that its size gives.
constexpr float SmallestSize = 0.5f;
constexpr float LargestSize = 3.0f;
/// How much likelier the back key is when it has just opened a screen: a player who pressed it by mistake or to see
/// what it does mostly closes that screen with it again at once.
constexpr float BackAgainFactor = 30.0f;
/// The taps that a control first seen on a screen that the back key opened counts as having had already.
constexpr int BackOpenedWear = 10;
/// The share of their weight that the taps and drags keep while the dialog that the back key opened stands open: a
/// player mostly answers it with the back key, the game's own cancel, and seldom chooses one of its buttons, such as
/// the one that quits the game.
constexpr float BackOpenedTouchShare = 0.25f;
/// The share of its weight that the back key keeps on a screen where it opened a dialog before: a player who has seen
/// that it asks whether to quit the game seldom presses it there again.
constexpr float BackAskedShare = 0.05f;

/// That of a control of the dialog that is open over the rest: a player who has opened a dialog mostly answers it,
/// with one of its own buttons. The taps that it has had do not wear this off, since the dialog waits for them, however
/// often it has been opened before.
constexpr float DialogControlWeight = 4.0f;
/// The share of its weight that all else keeps while such a dialog is open, taps anywhere included, since a tap
/// outside the dialog mostly closes it.
constexpr float OutsideDialogShare = 0.25f;
/// How much more a horde on the island map draws the eye than the rest that stands there: it is what the map is
/// played for. The buttons that a tap on it brings up over it draw the eye as much as it did when new, however often
/// such buttons have been tapped, since they come anew with each tap on a horde and lead on to its fight.
constexpr float HordeFactor = 6.0f;
/// The control that goes on to a fight draws the eye as a new one does, however often it has been tapped, and gains
/// this for each second that its menu has stood open on top, all its visits together: a player who has looked round
/// the build phase, the loadout or a horde's dialog for a while gets on with the fight.
constexpr float FightStartGainPerSecond = 1.0f;
/// The share of its weight that the back key keeps there: a player on the way to a fight seldom turns back.
constexpr float FightMenuBackShare = 0.2f;

/// A shown control that heeds a press or a click.
struct Control {
    const SceneObject* Object = nullptr;
    std::string Path;
    Vector2 Point;
    /// How much more than a control of the usual size it draws the eye.
    float Size = 1;
    bool IsOutOfView = false;
    /// It belongs to the dialog that is open over the rest.
    bool IsInDialog = false;
    /// The menu that it belongs to, if any.
    Ref<Vantreel::UIMenuBase> Menu;
};

/// The area of the control's rectangle on the screen against that of a usual button, within bounds: a big button draws
/// the eye more than a small one.
float SizeOf(const SceneObject& control) {
    const Ref<RectTransform> rectangle = RectTransformOf(control);
    const Ref<Canvas> canvas = control.GetComponentInParent<Canvas>();
    if (!rectangle || !canvas) {
        return 1;
    }
    const Rect local = rectangle->GetRect();
    const auto onScreen = [&](Vector2 corner) {
        const Vector3 point = rectangle->TransformPoint(Vector3(corner));
        const Ref<Camera> camera = canvas->EventCamera();
        return camera ? camera->WorldToScreenPoint(point).XY() : point.XY();
    };
    const Vector2 extent = onScreen(local.Max()) - onScreen(local.Min());
    return std::clamp(std::abs(extent.x * extent.y) / UsualControlArea, SmallestSize, LargestSize);
}

std::string PathOf(const SceneObject& object) {
    std::string path = object.GetTransform().Name();
    for (Ref<Transform> ancestor = object.GetTransform().Parent(); ancestor; ancestor = ancestor->Parent()) {
        path = ancestor->Name() + "/" + path;
    }
    return path;
}

bool IsShown(const Component& component) {
    return component.IsActiveAndEnabled() && !component.GetSceneObject().IsDoomed();
}

bool IsOpen(const Vantreel::UIMenuBase& menu) {
    return IsShown(menu) && menu.Visibility() == Vantreel::EMenuVisibility::Shown;
}

/// It stands over the rest rather than being a screen of its own.
bool IsDialog(const Vantreel::UIMenuBase& menu) {
    return menu.MenuKind == Vantreel::EMenuKind::SubMenu || menu.MenuKind == Vantreel::EMenuKind::Popup;
}

/// The menu that stands open over the rest, that a tap outside it would close; none when the topmost is a screen of
/// its own.
Ref<Vantreel::UIMenuBase> OpenDialog() {
    const Ref<Vantreel::UIMenuBase> menu = Vantreel::UIManager::TopmostMenu();
    return menu && IsOpen(*menu) && IsDialog(*menu) ? menu : nullptr;
}

/// Whether a touch at a point of the screen lands on the interface, which then takes it, rather than on the world.
bool IsOverInterface(Vector2 point) {
    const Ref<EventSystem> events = EventSystem::Current();
    if (!events) {
        return false;
    }
    std::vector<UIRaycastHit> hits;
    events->RaycastAll(point, hits);
    return std::ranges::any_of(hits, [](const UIRaycastHit& hit) {
        const int layer = hit.HitObject->Layer();
        return layer == Vantreel::EngineLayers::UI || layer == Vantreel::EngineLayers::UIWorldOverlay;
    });
}

/// Where a player would touch to go towards a point of the world beyond the edge of the screen: near that edge, on its
/// side, on the world rather than on the interface along that edge, which would take the touch, so that a map follows
/// a drag from there. None when it lies behind the camera.
std::optional<Vector2> WayTowards(Vector3 point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    const Vector3 projected = camera->WorldToScreenPoint(point);
    if (projected.z <= 0) {
        return std::nullopt;
    }
    const Vector2 size = Screen::Size();
    const Vector2 margin = size * EdgeMargin;
    const Vector2 edge{std::clamp(projected.x, margin.x, size.x - margin.x),
                       std::clamp(projected.y, margin.y, size.y - margin.y)};
    const Vector2 middle = size * 0.5f;
    for (int step = 0; step < WayInwardSteps; ++step) {
        const Vector2 way = Vector2::Lerp(edge, middle, static_cast<float>(step) / WayInwardSteps);
        if (!IsOverInterface(way)) {
            return way;
        }
    }
    return edge;
}

/// Where a point of the world is on the screen, when it is.
std::optional<Vector2> ScreenPointAt(Vector3 point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    const Vector3 projected = camera->WorldToScreenPoint(point);
    const Vector2 onScreen = projected.XY();
    return projected.z > 0 && Rect(Vector2::Zero, Screen::Size()).Contains(onScreen) ? std::optional(onScreen)
                                                                                     : std::nullopt;
}

std::optional<Vector2> WayTowards(const SceneObject& object) {
    const Ref<Renderer> renderer = object.GetComponentInChildren<Renderer>();
    return WayTowards(renderer ? renderer->GetBounds().Center : object.GetTransform().Position());
}

/// Where a player would touch each shown control, in hierarchy order. A control that stands over a point of the world
/// beyond the edge of the screen is among them, at the way towards it, when `withWays` is set.
std::vector<Control> ShownControls(bool withWays, const Ref<Vantreel::UIMenuBase>& dialog = nullptr) {
    std::vector<Object*> controls = SceneSearch::All(TypeFilter::Of<IPointerDownHandler>(), EInactive::Skip);
    for (Object* clickable : SceneSearch::All(TypeFilter::Of<IPointerClickHandler>(), EInactive::Skip)) {
        if (std::ranges::find(controls, clickable) == controls.end()) {
            controls.push_back(clickable);
        }
    }
    std::vector<Control> shown;
    for (Object* object : controls) {
        const auto* const control = dynamic_cast<const Component*>(object);
        if (!control || !IsShown(*control)) {
            continue;
        }
        const SceneObject& owner = control->GetSceneObject();
        if (const std::optional<Vector2> point = ScreenPointOf(owner)) {
            Ref<Vantreel::UIMenuBase> menu = owner.GetComponentInParent<Vantreel::UIMenuBase>();
            const bool isInDialog = dialog && menu == dialog;
            shown.push_back({.Object = &owner,
                             .Path = PathOf(owner),
                             .Point = *point,
                             .Size = SizeOf(owner),
                             .IsInDialog = isInDialog,
                             .Menu = std::move(menu)});
        } else if (const Ref<Vantreel::WorldWidget> widget = owner.GetComponentInParent<Vantreel::WorldWidget>();
                   withWays && widget) {
            if (const std::optional<Vector2> way = WayTowards(widget->WorldPos())) {
                shown.push_back({.Object = &owner, .Path = PathOf(owner), .Point = *way, .IsOutOfView = true});
            }
        }
    }
    return shown;
}

std::vector<std::string> ControlPaths() {
    std::vector<std::string> paths;
    for (Control& control : ShownControls(false)) {
        paths.push_back(std::move(control.Path));
    }
    return paths;
}

/// The objects in the world that the camera draws and that are on the screen, each once, in hierarchy order.
std::vector<Ref<SceneObject>> ShownThings() {
    std::vector<Ref<SceneObject>> things;
    for (Object* object : SceneSearch::All(TypeFilter::Of<Renderer>(), EInactive::Skip)) {
        const auto* const renderer = dynamic_cast<const Renderer*>(object);
        if (!renderer || !IsShown(*renderer) || renderer->GetSceneObject().GetComponentInParent<Canvas>()) {
            continue;
        }
        const Ref<SceneObject> thing = renderer->GetSceneObject();
        if (std::ranges::find(things, thing) == things.end()) {
            things.push_back(thing);
        }
    }
    return things;
}

/// As a phone does when its player switches to another app and back.
void SetAway(bool isAway) {
    if (isAway) {
        Application::SetFocused(false);
        Application::SetPaused(true);
    } else {
        Application::SetPaused(false);
        Application::SetFocused(true);
    }
}

/// Whether the tutorial marks the island object as the one to tap, with the island's marker of a place on its model.
bool IsMarked(const Vantreel::IslandObjectView& view, const std::string& markerName) {
    const auto isMarker = [&](const Ref<Vantreel::EffectRoot>& effect) {
        const std::string& name = effect->GetSceneObject().Name();
        return (name == markerName || name == markerName + "(Clone)") &&
               effect->State() != Vantreel::EffectState::Stopping && effect->State() != Vantreel::EffectState::Stopped;
    };
    return !markerName.empty() && std::ranges::any_of(view.GetComponentsInChildren<Vantreel::EffectRoot>(), isMarker);
}

/// The name of the island's marker of a place, empty when there is none.
std::string MarkerName() {
    const Ref<Vantreel::GlobalIslandVisualConfig> visuals = Vantreel::GlobalIslandVisualConfig::Instance();
    const Ref<SceneObject> marker =
        visuals ? visuals->IslandEventLocationIndicator.Load<SceneObject>() : Ref<SceneObject>();
    return marker ? marker->Name() : std::string();
}

/// Whether the control is one of the buttons that stand over a horde on the island map after a tap on it.
bool IsOverHorde(const SceneObject& control) {
    if (!control.GetComponentInParent<Vantreel::TapInfoView>()) {
        return false;
    }
    const Ref<Transform> target = Vantreel::TapInfoView::Target();
    return target && target->GetSceneObject().GetComponentInParent<Vantreel::IslandHordeView>();
}

/// Where a tutorial arrow that stands in the world points on the ground, below itself, when one is on the screen: the
/// place to bring what another arrow points at.
std::optional<Vector2> WorldArrowFoot() {
    for (const Ref<Vantreel::TutorialArrow>& arrow : FindObjectsOfType<Vantreel::TutorialArrow>()) {
        if (!IsShown(*arrow) || arrow->GetSceneObject().GetComponentInParent<Canvas>()) {
            continue;
        }
        if (const Ref<Renderer> renderer = arrow->GetSceneObject().GetComponentInChildren<Renderer>()) {
            const Bounds bounds = renderer->GetBounds();
            if (const std::optional<Vector2> foot = ScreenPointAt({bounds.Center.x, bounds.Min().y, bounds.Center.z})) {
                return foot;
            }
        }
    }
    return std::nullopt;
}

void AddObjectOf(std::vector<Ref<SceneObject>>& objects, const Ref<Vantreel::UIButton>& button) {
    if (button) {
        objects.emplace_back(&button->GetSceneObject());
    }
}

} // namespace

std::vector<Ref<SceneObject>> RandomPlayer::GameFightStarts(const Vantreel::UIMenuBase& menu) {
    std::vector<Ref<SceneObject>> starts;
    if (const auto* const hud = dynamic_cast<const Vantreel::TrapPlacingHUD*>(&menu)) {
        AddObjectOf(starts, hud->ActionButton);
    } else if (const auto* const loadout = dynamic_cast<const Vantreel::LoadoutSelectionMainMenu*>(&menu)) {
        AddObjectOf(starts, loadout->_NextButton);
    } else if (const auto* const horde = dynamic_cast<const Vantreel::HordeInfoDialog*>(&menu)) {
        AddObjectOf(starts, horde->FightButton);
        AddObjectOf(starts, horde->FightButtonNoResources);
        AddObjectOf(starts, horde->DefendButton);
    }
    return starts;
}

void RandomPlayer::Advance(float seconds) {
    if (_AwayFor > 0) {
        _AwayFor -= seconds;
        if (_AwayFor <= 0) {
            SetAway(false);
        }
        return;
    }
    _PlayTime += seconds;
    if (_Drag) {
        GoOnDragging(seconds);
        return;
    }
    _Wait -= seconds;
    if (_Wait <= 0) {
        _Wait = Between(ShortestWait, LongestWait);
        SeeTopmostMenu();
        // A dialog that stays open after the back key is one to answer with its own buttons, whoever opened it.
        if (std::exchange(_IsBackPressedOnOpened, false) && IsBackOpenedDialogOpen()) {
            _BackOpenedDialog = nullptr;
        }
        const bool hasBackOpened = SeeWhatBackOpened();
        // What the back key opened waits for it again, however long it has stood there.
        const bool isBackAwaited = IsBackOpenedDialogOpen();
        const bool hasBackAsked = _TopmostMenu && _BackAskedOver.contains(PathOf(_TopmostMenu->GetSceneObject()));
        Perform(ChooseAction({.HasBackOpened = hasBackOpened || isBackAwaited,
                              .HasDialog = DialogToAnswer() != nullptr,
                              .IsBackAwaited = isBackAwaited,
                              .HasBackAsked = hasBackAsked && !isBackAwaited,
                              .IsOnWayToFight = _FightMenu != nullptr}));
    }
}

void RandomPlayer::Perform(EAction action) {
    _LastAction = action;
    switch (action) {
    case EAction::TapSight: {
        const std::optional<Sight> sight = ChooseSight();
        // A tap towards what is out of view walks there in a fight, but only a drag brings it into view on a map.
        if (sight && sight->IsWay && _Random.Next(2) == 0) {
            StartDrag(sight);
        } else {
            Tap(sight ? sight->Point : AnyPoint());
        }
        break;
    }
    case EAction::TapAnywhere:
        Tap(AnyPoint());
        break;
    case EAction::Drag:
        StartDrag(_Random.Next(3) < 2 ? ChooseSight() : std::nullopt);
        break;
    case EAction::PressBack:
        _ControlsBeforeBack = ControlPaths();
        _MenuBeforeBack = _TopmostMenu;
        _IsBackPressedOnOpened = IsBackOpenedDialogOpen();
        InputFeed::PressKey(EKey::Escape);
        break;
    case EAction::Leave:
        _AwayFor = Between(ShortestAbsence, LongestAbsence);
        Log::Info("Random play leaves the game for " + std::to_string(_AwayFor) + " s.");
        SetAway(true);
        break;
    case EAction::Restart:
        ++_Restarts;
        Log::Info("Random play restarts the game.");
        _Restart();
        break;
    }
}

bool RandomPlayer::SeeWhatBackOpened() {
    if (!_ControlsBeforeBack) {
        return false;
    }
    const std::vector<std::string> before = *std::exchange(_ControlsBeforeBack, std::nullopt);
    bool isOpened = false;
    for (Control& control : ShownControls(false)) {
        if (std::ranges::find(before, control.Path) == before.end()) {
            isOpened = true;
            // Never new, since the game did not bring it of its own, and answered with the back key rather than a tap;
            // nor is its menu a dialog to answer with its own buttons.
            _Controls.try_emplace(std::move(control.Path),
                                  ControlMemory{.Taps = BackOpenedWear, .ShownSince = -NewControlSeconds});
            if (control.Menu) {
                _BackOpenedDialog = std::move(control.Menu);
            }
        }
    }
    // A dialog over the screen, such as the question whether to quit the game, rather than the screen before.
    const bool isDialogOpened =
        isOpened && _BackOpenedDialog && _BackOpenedDialog != _MenuBeforeBack && IsDialog(*_BackOpenedDialog);
    if (isDialogOpened && _MenuBeforeBack) {
        _BackAskedOver.insert(PathOf(_MenuBeforeBack->GetSceneObject()));
    }
    return isOpened;
}

Ref<Vantreel::UIMenuBase> RandomPlayer::DialogToAnswer() const {
    Ref<Vantreel::UIMenuBase> dialog = OpenDialog();
    return dialog == _BackOpenedDialog ? nullptr : dialog;
}

bool RandomPlayer::IsBackOpenedDialogOpen() const {
    return _BackOpenedDialog && OpenDialog() == _BackOpenedDialog;
}

void RandomPlayer::SeeTopmostMenu() {
    _TopmostMenu = Vantreel::UIManager::TopmostMenu();
    if (_TopmostMenu && !IsOpen(*_TopmostMenu)) {
        _TopmostMenu = nullptr;
    }
    // A tooltip over it leaves it on top, for this.
    const bool isUnderTooltip =
        _TopmostMenu && _TopmostMenu->MenuKind == Vantreel::EMenuKind::Tooltip && _FightMenu && IsOpen(*_FightMenu);
    Ref<Vantreel::UIMenuBase> fightMenu = isUnderTooltip ? _FightMenu : _TopmostMenu;
    if (fightMenu && _FightStarts(*fightMenu).empty()) {
        fightMenu = nullptr;
    }
    if (fightMenu && fightMenu == _FightMenu) {
        _FightMenuSeconds[PathOf(fightMenu->GetSceneObject())] += _PlayTime - _FightMenuSeenAt;
    }
    _FightMenu = std::move(fightMenu);
    _FightMenuSeenAt = _PlayTime;
}

void RandomPlayer::Tap(Vector2 point) {
    InputFeed::Tap(point);
    _LastTouch = point;
}

RandomPlayer::EAction RandomPlayer::ChooseAction(const Circumstances& now) {
    const auto weightOf = [&](EAction action, int authored) {
        const auto weight = static_cast<float>(authored);
        if (action == EAction::PressBack && now.HasBackOpened) {
            return weight * BackAgainFactor;
        }
        const bool isTouch = action == EAction::TapSight || action == EAction::TapAnywhere || action == EAction::Drag;
        if (isTouch && now.IsBackAwaited) {
            return weight * BackOpenedTouchShare;
        }
        if (action == EAction::TapAnywhere && now.HasDialog) {
            return weight * OutsideDialogShare;
        }
        if (action != EAction::PressBack) {
            return weight;
        }
        return weight * (now.HasBackAsked ? BackAskedShare : 1.0f) * (now.IsOnWayToFight ? FightMenuBackShare : 1.0f);
    };
    float total = 0;
    for (const auto& [action, weight] : Weights) {
        total += weightOf(action, weight);
    }
    float drawn = static_cast<float>(_Random.NextDouble()) * total;
    for (const auto& [action, weight] : Weights) {
        drawn -= weightOf(action, weight);
        if (drawn < 0) {
            return action == EAction::Restart && _Restarts == MostRestarts ? EAction::TapAnywhere : action;
        }
    }
    return EAction::TapAnywhere;
}

Vector2 RandomPlayer::AnyPoint() {
    const Vector2 size = Screen::Size();
    return {Between(0, size.x), Between(0, size.y)};
}

std::vector<RandomPlayer::Sight> RandomPlayer::Look() {
    std::vector<Sight> sights;
    LookAtControls(sights);
    LookAtIslandObjects(sights);
    LookAtArrows(sights);
    LookAtThings(sights);
    if (DialogToAnswer()) {
        for (Sight& sight : sights) {
            sight.Weight *= sight.IsInDialog ? 1.0f : OutsideDialogShare;
        }
    }
    return sights;
}

void RandomPlayer::LookAtControls(std::vector<Sight>& sights) {
    SeeTopmostMenu();
    const std::vector<Ref<SceneObject>> fightStarts =
        _FightMenu ? _FightStarts(*_FightMenu) : std::vector<Ref<SceneObject>>{};
    const float fightStartGain =
        _FightMenu ? FightStartGainPerSecond * _FightMenuSeconds[PathOf(_FightMenu->GetSceneObject())] : 0.0f;
    for (Control& control : ShownControls(true, DialogToAnswer())) {
        const auto memory = _Controls.try_emplace(control.Path, ControlMemory{.ShownSince = _PlayTime}).first;
        const bool isNew = _PlayTime - memory->second.ShownSince < NewControlSeconds;
        const bool isFightStart =
            !control.IsOutOfView && std::ranges::any_of(fightStarts, [&](const Ref<SceneObject>& start) {
                return start.Get() == control.Object;
            });
        const float ordinary = (isNew ? NewControlWeight : ControlWeight) / static_cast<float>(1 + memory->second.Taps);
        const float weight = control.IsInDialog             ? DialogControlWeight
                             : IsOverHorde(*control.Object) ? NewControlWeight * HordeFactor
                             : isFightStart                 ? NewControlWeight
                                                            : ordinary;
        sights.push_back({.Point = control.Point,
                          .Weight = (control.IsOutOfView ? weight * OutOfViewShare : weight) * control.Size +
                                    (isFightStart ? fightStartGain : 0.0f),
                          .IsWay = control.IsOutOfView,
                          .IsInDialog = control.IsInDialog,
                          .Control = std::move(control.Path)});
    }
}

/// What stands on the island map takes a tap as a control does, though it is no control: a horde, a camp, a ship.
void RandomPlayer::LookAtIslandObjects(std::vector<Sight>& sights) {
    const std::vector<Ref<Vantreel::IslandObjectView>> views = FindObjectsOfType<Vantreel::IslandObjectView>();
    const std::string markerName = views.empty() ? std::string() : MarkerName();
    for (const Ref<Vantreel::IslandObjectView>& view : views) {
        if (!IsShown(*view) || !view->IsVisible()) {
            continue;
        }
        // The map picks it by its collider, which its model need not fill.
        const Ref<Collider> collider = view->GetSceneObject().GetComponent<Collider>();
        const std::optional<Vector3> middle = collider ? std::optional(collider->GetBounds().Center) : std::nullopt;
        // Under the bars along the edge it is as good as out of view: a tap there goes to them.
        std::optional<Vector2> point = middle ? ScreenPointAt(*middle) : ScreenPointOf(view->GetSceneObject());
        if (point && IsOverInterface(*point)) {
            point.reset();
        }
        const std::optional<Vector2> way =
            point ? point : (middle ? WayTowards(*middle) : WayTowards(view->GetSceneObject()));
        if (!way) {
            continue;
        }
        std::string path = PathOf(view->GetSceneObject());
        const auto memory = _Controls.try_emplace(path, ControlMemory{.ShownSince = _PlayTime}).first;
        const bool isNew = _PlayTime - memory->second.ShownSince < NewControlSeconds;
        // Once it is selected, the tutorial waits for the control that it brought, not for another tap on it.
        const bool isPointed = !view->IsSelected() && IsMarked(*view, markerName);
        const float weight = (isNew ? NewControlWeight : ControlWeight) / static_cast<float>(1 + memory->second.Taps) *
                                 (dynamic_cast<const Vantreel::IslandHordeView*>(view.Get()) ? HordeFactor : 1.0f) +
                             (isPointed ? PointedWeight : 0.0f);
        sights.push_back({.Point = *way,
                          .Weight = point ? weight : weight * OutOfViewShare,
                          .IsWay = !point,
                          .Control = std::move(path)});
    }
}

void RandomPlayer::LookAtArrows(std::vector<Sight>& sights) const {
    for (const Ref<Vantreel::TutorialArrow>& arrow : FindObjectsOfType<Vantreel::TutorialArrow>()) {
        if (!IsShown(*arrow)) {
            continue;
        }
        const std::optional<Vector2> point = ScreenPointOf(arrow->GetSceneObject());
        if (!point) {
            continue;
        }
        Sight* nearest = nullptr;
        for (Sight& sight : sights) {
            const float distance = Vector2::Distance(sight.Point, *point);
            if (!sight.Control.empty() && distance <= ArrowReach &&
                (!nearest || distance < Vector2::Distance(nearest->Point, *point))) {
                nearest = &sight;
            }
        }
        if (nearest) {
            nearest->Weight += PointedWeight;
            nearest->IsPointed = true;
        } else {
            sights.push_back({.Point = *point, .Weight = PointedWeight});
        }
    }
}

void RandomPlayer::LookAtThings(std::vector<Sight>& sights) {
    ++_Looks;
    const std::string& sceneName = Scene::Active().Name();
    if (_Looks == 1 || sceneName != _SceneName) {
        _SceneName = sceneName;
        _SceneSince = _PlayTime;
        _Things.clear();
    }
    std::erase_if(_Things, [](const ThingMemory& memory) { return !memory.Object; });
    const std::vector<Ref<SceneObject>> shown = ShownThings();
    // What a scene brings with it is its scenery, not news: what comes in its first moments, or much at once.
    const auto unknown = std::ranges::count_if(shown, [this](const Ref<SceneObject>& object) {
        return std::ranges::find(_Things, object, &ThingMemory::Object) == _Things.end();
    });
    const bool isScenery = _PlayTime - _SceneSince < SceneryArrivalSeconds || unknown > MostNewThingsAtOnce;
    for (const Ref<SceneObject>& object : shown) {
        const Vector3 position = object->GetTransform().Position();
        auto known = std::ranges::find(_Things, object, &ThingMemory::Object);
        if (known == _Things.end()) {
            _Things.push_back({.Object = object, .Position = position, .IsScenery = isScenery});
            known = std::prev(_Things.end());
        }
        const bool wasShown = std::exchange(known->SeenAt, _Looks) == _Looks - 1;
        const bool isMoving = Vector3::Distance(position, std::exchange(known->Position, position)) > LeastMovement;
        const std::optional<Vector2> point = ScreenPointOf(*object);
        // The mark of a tap comes where the tap was.
        if (!wasShown && point && _LastTouch && Vector2::Distance(*point, *_LastTouch) <= EchoReach) {
            known->IsEcho = true;
        }
        if (known->IsScenery || known->IsEcho) {
            continue;
        }
        const float weight = NewThingWeight / (1 + static_cast<float>(known->Taps) * ThingWear) +
                             (wasShown && isMoving ? MovingThingWeight : 0.0f);
        if (const std::optional<Vector2> way = point ? point : WayTowards(*object)) {
            sights.push_back({.Point = *way,
                              .Weight = point ? weight : weight * OutOfViewShare,
                              .IsWay = !point,
                              .Thing = static_cast<std::size_t>(known - _Things.begin())});
        }
    }
}

std::optional<RandomPlayer::Sight> RandomPlayer::ChooseSight() {
    std::vector<Sight> sights = Look();
    float total = DialogToAnswer() ? AnywhereWeight * OutsideDialogShare : AnywhereWeight;
    for (const Sight& sight : sights) {
        total += sight.Weight;
    }
    float drawn = static_cast<float>(_Random.NextDouble()) * total;
    for (Sight& sight : sights) {
        drawn -= sight.Weight;
        if (drawn < 0) {
            if (sight.Thing) {
                ++_Things[*sight.Thing].Taps;
            } else if (!sight.Control.empty()) {
                ++_Controls[sight.Control].Taps;
            }
            return std::move(sight);
        }
    }
    return std::nullopt;
}

void RandomPlayer::StartDrag(const std::optional<Sight>& sight) {
    const Vector2 from = sight ? sight->Point : AnyPoint();
    // From the way towards something out of view across the screen, which brings a map that follows the finger round
    // to it; from what the tutorial points at to where it points in the world, as a trap is placed from its list.
    const std::optional<Vector2> foot = sight && sight->IsPointed ? WorldArrowFoot() : std::nullopt;
    const Vector2 to = foot ? *foot : (sight && sight->IsWay ? Screen::Size() - from : AnyPoint());
    _Drag = Drag{.From = from, .To = to, .Seconds = Between(ShortestDrag, LongestDrag)};
    InputFeed::TouchDown(from);
}

void RandomPlayer::GoOnDragging(float seconds) {
    _Drag->Elapsed += seconds;
    if (_Drag->Elapsed >= _Drag->Seconds) {
        InputFeed::TouchUp(_Drag->To);
        _LastTouch = _Drag->To;
        _Drag.reset();
    } else {
        InputFeed::TouchMove(Vector2::Lerp(_Drag->From, _Drag->To, _Drag->Elapsed / _Drag->Seconds));
    }
}

float RandomPlayer::Between(float least, float most) {
    return least + static_cast<float>(_Random.NextDouble()) * (most - least);
}

} // namespace Host
