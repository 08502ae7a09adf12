/*
 * Makes every tween of a single value from a property that reads and writes a Vector4, a way to go
 * and a duration. Start puts these into a node, hands it to TweenRunner and ties it to the target.
 * Floats, colours and rotations are converted to four components by the getter and back by the
 * setter, so one kind of node serves them all. The functions that kill or look for tweens filter
 * the runner's list by target or id.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenRoutes.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/TweenSequence.h"

namespace Engine::Tweens {

namespace {

/// `way` is an end value or a route.
template <class Way>
Tween Start(Ref<Object> target, TweenProperty property, Way way, float seconds) {
    // The property has been built by now, but it has only captured the target and dereferences it
    // when it runs. That is why the callers need no null check of their own; the settings they
    // chain on the empty handle do nothing.
    if (!target) {
        return {};
    }
    return TweenRunner::Add(std::make_shared<ValueTween>(std::move(property), std::move(way), seconds))
        .SetTarget(target);
}

TweenProperty VectorProperty(std::function<Vector3()> get, std::function<void(Vector3)> set) {
    return {[get = std::move(get)] { return Vector4(get()); },
            [set = std::move(set)](Vector4 value) { set(value.XYZ()); }};
}

TweenProperty PropertyOf(Ref<Transform> target, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3)) {
    // The unary star binds tighter than `.*`, so the member is called on the object that the
    // reference names. Everything is captured by value, as these functions run long after this one
    // has returned.
    return {[=] { return Vector4((*target.*get)()); }, [=](Vector4 value) { (*target.*set)(value.XYZ()); }};
}

TweenProperty WorldPositionOf(Ref<Transform> target) {
    return PropertyOf(target, &Transform::Position, &Transform::SetPosition);
}

TweenProperty LocalPositionOf(Ref<Transform> target) {
    return PropertyOf(target, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

TweenProperty LocalScaleOf(Ref<Transform> target) {
    return PropertyOf(target, &Transform::LocalScale, &Transform::SetLocalScale);
}

Vector4 Pack(Quaternion rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quaternion Unpack(Vector4 value) {
    return {value.x, value.y, value.z, value.w};
}

/// Euler angles that start at zero and are laid on top of the target's rotation.
TweenProperty ExtraTurnOf(Ref<Transform> target) {
    // Original is the rotation found at the beginning, Applied the turn that the last write laid
    // on top of it.
    struct Turn {
        Quaternion Original;
        Quaternion Applied;
    };
    // The functions below are separate closures that get copied into the property, so what they
    // share has to live behind a pointer.
    const auto turn = std::make_shared<Turn>();
    const auto apply = [=](Quaternion rest, Vector4 degrees) {
        turn->Applied = Quaternion::Euler(degrees.XYZ());
        target->SetLocalRotation(rest * turn->Applied);
    };
    // Starting from zero makes the end value the whole angle to turn. The angles are blended as
    // plain numbers, so 720 degrees gives two full turns, where a blend of rotations would see no
    // difference between the ends.
    const auto begin = [=] {
        turn->Original = target->LocalRotation();
        return Vector4::Zero;
    };
    // The first setter takes its own last turn off the present rotation before laying on the new
    // one: going from 30 to 40 degrees it multiplies by the inverse of the 30 and then by the 40,
    // which keeps what other code did to the rotation in between. The second builds on the
    // original rotation instead and drops such changes.
    return {begin,
            [=](Vector4 degrees) { apply(target->LocalRotation() * Quaternion::Inverse(turn->Applied), degrees); },
            [=](Vector4 degrees) { apply(turn->Original, degrees); }};
}

Tween Punch(Ref<Transform> target, TweenProperty property, Vector3 punch, float seconds, int vibrato,
            float elasticity) {
    // A vibrato of 10 over 0.5 seconds makes 5 swings. A single swing would start and end at
    // extent 0 and show nothing, hence the minimum of 2.
    const int swings = std::max(Math::SaturateToInt(static_cast<float>(vibrato) * seconds), 2);
    // The route eases every swing by itself. The default ease on top would rush the first swings
    // and drag out the last.
    return Start(target, std::move(property), TweenRoutes::Punch(punch, swings, elasticity), seconds)
        .SetEase(EEase::Linear);
}

void Kill(const std::function<bool(const TweenNode&)>& test, bool complete) {
    // Find returns a list of its own, so the callbacks that a kill runs may add or kill tweens
    // without disturbing this loop. A handle whose tween has died in the meantime does nothing.
    for (const Tween& tween : TweenRunner::Find(test)) {
        tween.Kill(complete);
    }
}

} // namespace

Tween Sequence() {
    return TweenRunner::Add(std::make_shared<TweenSequence>());
}

Tween Float(Ref<Object> target, std::function<float()> get, std::function<void(float)> set, float end, float seconds) {
    // The number is spread over all four components on both ends, and the setter reads back just
    // one of them.
    TweenProperty property{[get = std::move(get)] { return Vector4::One * get(); },
                           [set = std::move(set)](Vector4 value) { set(value.x); }};
    return Start(target, std::move(property), Vector4::One * end, seconds);
}

Tween Vector(Ref<Object> target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
             float seconds) {
    return Start(target, VectorProperty(std::move(get), std::move(set)), Vector4(end), seconds);
}

Tween Tint(Ref<Object> target, std::function<Color()> get, std::function<void(Color)> set, Color end, float seconds) {
    TweenProperty property{[get = std::move(get)] { return get().ToVector4(); },
                           [set = std::move(set)](Vector4 value) { set(Color(value)); }};
    return Start(target, std::move(property), end.ToVector4(), seconds);
}

Tween Jump(Ref<Object> target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
           float height, int jumps, float seconds) {
    // Linear, so that the hops take equal time; the default ease would make the first ones quicker
    // than the last.
    return Start(target, VectorProperty(std::move(get), std::move(set)), TweenRoutes::Jump(end, height, jumps), seconds)
        .SetEase(EEase::Linear);
}

Tween Move(Ref<Transform> target, Vector3 worldPosition, float seconds) {
    return Start(target, WorldPositionOf(target), Vector4(worldPosition), seconds);
}

Tween LocalMove(Ref<Transform> target, Vector3 localPosition, float seconds) {
    return Start(target, LocalPositionOf(target), Vector4(localPosition), seconds);
}

Tween MoveAlong(Ref<Transform> target, std::vector<Vector3> points, float seconds, int subdivisions) {
    return Start(target, WorldPositionOf(target), TweenRoutes::CatmullRom(std::move(points), subdivisions), seconds);
}

Tween Scale(Ref<Transform> target, Vector3 localScale, float seconds) {
    return Start(target, LocalScaleOf(target), Vector4(localScale), seconds);
}

Tween Scale(Ref<Transform> target, float uniformScale, float seconds) {
    // The same factor on each axis, so 1.2 becomes (1.2, 1.2, 1.2). It is an absolute scale, not a
    // multiple of the present one.
    return Scale(target, Vector3::One * uniformScale, seconds);
}

Tween LocalRotate(Ref<Transform> target, Vector3 eulerAngles, float seconds) {
    TweenProperty property{[=] { return Pack(target->LocalRotation()); },
                           [=](Vector4 value) { target->SetLocalRotation(Unpack(value)); }};
    // A route rather than an end value, because blending the four components straight would not
    // keep the quaternion at unit length. The unclamped form lets an ease that overshoots turn
    // past the end. The angles are converted once, when the tween is made.
    ValueTween::Route shortestWay = [end = Quaternion::Euler(eulerAngles)](Vector4 start, float progress) {
        return Pack(Quaternion::SlerpUnclamped(Unpack(start), end, progress));
    };
    return Start(target, std::move(property), std::move(shortestWay), seconds);
}

Tween RotateBy(Ref<Transform> target, Vector3 degrees, float seconds) {
    // The end is an amount of extra turn, not a rotation to arrive at, so the outcome depends on
    // the rotation the target has when the tween begins.
    return Start(target, ExtraTurnOf(target), Vector4(degrees), seconds);
}

Tween PunchPosition(Ref<Transform> target, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, LocalPositionOf(target), punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Ref<Transform> target, Vector3 degrees, float seconds, int vibrato, float elasticity) {
    // The extra turn starts at zero and the punch returns to its start, so the last write leaves
    // no turn behind.
    return Punch(target, ExtraTurnOf(target), degrees, seconds, vibrato, elasticity);
}

Tween PunchScale(Ref<Transform> target, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(target, LocalScaleOf(target), punch, seconds, vibrato, elasticity);
}

bool IsTweening(Ref<Object> target) {
    // Parts of a sequence are in the runner's list with their own targets, and IsPlaying asks the
    // sequence for them. A paused sequence therefore makes this false for the objects it animates.
    const auto playsTarget = [&](const TweenNode& node) { return node.Target == target && node.IsPlaying(); };
    return target && !TweenRunner::Find(playsTarget).empty();
}

void KillOf(Ref<Object> target, bool complete) {
    // A sequence has no target unless one is set. The check keeps a null argument from being
    // compared with such nodes.
    if (target) {
        Kill([&](const TweenNode& node) { return node.Target == target; }, complete);
    }
}

void KillById(std::string_view id, bool complete) {
    // Tweens that were given no id hold an empty one, so an empty argument would match all of
    // them.
    if (!id.empty()) {
        Kill([&](const TweenNode& node) { return node.Id == id; }, complete);
    }
}

void KillAll() {
    // Nothing is completed first, but the kill callbacks still run. Tweens that they make are not
    // in the list already taken, and live on.
    Kill([](const TweenNode&) { return true; }, false);
}

} // namespace Engine::Tweens
