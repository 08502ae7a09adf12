/*
 * Draws wire shapes in two families: debug lines with a duration and a depth test, and gizmo
 * lines. Each full overload builds a temporary WirePen from its settings and hands the geometry to
 * one method of that pen, so a change to a shape belongs in WirePen and reaches both families. The
 * shorter overloads supply the missing values and call the full one. The two functions at the end
 * stand apart from this and list the handlers of a type as text.
 */
#include "debug/DbgGizmos.h"

#include "debug/WirePen.h"
#include "engine/core/TypeName.h"

namespace Vantreel::DbgGizmos {

void DebugPoint(Vector3 position, Color color, float scale, float duration, bool depthTest) {
    // The colour goes through Visible() first, which DrawPoint does not do, so the two need not
    // treat the same colour alike.
    WirePen::ForDebugLines(color, duration, depthTest).Visible().Point(position, scale);
}

void DebugPoint(Vector3 position, float scale, float duration, bool depthTest) {
    // The Color argument is what selects the overload above. Without it, the call would resolve to
    // this function again.
    DebugPoint(position, Color::White, scale, duration, depthTest);
}

void DebugBounds(const Bounds& bounds, Color color, float duration, bool depthTest) {
    WirePen::ForDebugLines(color, duration, depthTest).Box(bounds);
}

void DebugBounds(const Bounds& bounds, float duration, bool depthTest) {
    // The number straight after the bounds is the duration, so DebugBounds(bounds, 3) asks for
    // three seconds. A bool in that place would quietly convert to a duration and leave the depth
    // test on.
    DebugBounds(bounds, Color::White, duration, depthTest);
}

void DebugLocalCube(const Transform& transform, Vector3 size, Color color, Vector3 center, float duration,
                    bool depthTest) {
    // Size and centre are in the transform's own space, so its scale counts: a size of 1 under a
    // scale of 2 gives edges 2 long.
    WirePen::ForDebugLines(color, duration, depthTest).LocalCube(transform.LocalToWorldMatrix(), size, center);
}

void DebugLocalCube(const Transform& transform, Vector3 size, Vector3 center, float duration, bool depthTest) {
    DebugLocalCube(transform, size, Color::White, center, duration, depthTest);
}

void DebugLocalCube(const Matrix4x4& space, Vector3 size, Color color, Vector3 center, float duration, bool depthTest) {
    // Unlike the overload for a Transform, this one calls Visible() on the pen. Passing a
    // transform's matrix here is therefore not quite the same call.
    WirePen::ForDebugLines(color, duration, depthTest).Visible().LocalCube(space, size, center);
}

void DebugLocalCube(const Matrix4x4& space, Vector3 size, Vector3 center, float duration, bool depthTest) {
    DebugLocalCube(space, size, Color::White, center, duration, depthTest);
}

void DebugCircle(Vector3 position, Vector3 up, Color color, float radius, float duration, bool depthTest) {
    // `up` need not have unit length, because the pen scales it to the radius. If it is zero, the
    // points of the circle all fall on `position`.
    WirePen::ForDebugLines(color, duration, depthTest).Circle(position, up, radius);
}

void DebugCircle(Vector3 position, Vector3 up, float radius, float duration, bool depthTest) {
    DebugCircle(position, up, Color::White, radius, duration, depthTest);
}

void DebugCircle(Vector3 position, Color color, float radius, float duration, bool depthTest) {
    // The type of the second argument tells the short forms apart: a Vector3 is the axis, a Color
    // the colour and a number the radius.
    DebugCircle(position, Vector3::Up, color, radius, duration, depthTest);
}

void DebugCircle(Vector3 position, float radius, float duration, bool depthTest) {
    DebugCircle(position, Vector3::Up, Color::White, radius, duration, depthTest);
}

void DebugWireSphere(Vector3 position, Color color, float radius, float duration, bool depthTest) {
    // The sphere appears as three circles in the planes of the world axes, so it looks the same
    // whatever the rotation of its owner.
    WirePen::ForDebugLines(color, duration, depthTest).Sphere(position, radius);
}

void DebugWireSphere(Vector3 position, float radius, float duration, bool depthTest) {
    DebugWireSphere(position, Color::White, radius, duration, depthTest);
}

void DebugCylinder(Vector3 start, Vector3 end, Color color, float radius, float duration, bool depthTest) {
    // `start` and `end` are the centres of the end circles, so the tube spans the whole distance
    // between them. A capsule with the same arguments has a shorter tube.
    WirePen::ForDebugLines(color, duration, depthTest).Cylinder(start, end, radius);
}

void DebugCylinder(Vector3 start, Vector3 end, float radius, float duration, bool depthTest) {
    DebugCylinder(start, end, Color::White, radius, duration, depthTest);
}

void DebugCone(Vector3 position, Vector3 direction, Color color, float angle, float duration, bool depthTest) {
    // The length of `direction` is the height of the cone. A height of 2 and an angle of 45 give a
    // base radius of 2. Keep the angle below 90, where the sides would run parallel to the base.
    WirePen::ForDebugLines(color, duration, depthTest).Cone(position, direction, angle);
}

void DebugCone(Vector3 position, Vector3 direction, float angle, float duration, bool depthTest) {
    DebugCone(position, direction, Color::White, angle, duration, depthTest);
}

void DebugCone(Vector3 position, Color color, float angle, float duration, bool depthTest) {
    DebugCone(position, Vector3::Up, color, angle, duration, depthTest);
}

void DebugCone(Vector3 position, float angle, float duration, bool depthTest) {
    DebugCone(position, Vector3::Up, Color::White, angle, duration, depthTest);
}

void DebugArrow(Vector3 position, Vector3 direction, Color color, float duration, bool depthTest) {
    // The length of `direction` is the length of the arrow. The head grows with it and takes up
    // about the last third.
    WirePen::ForDebugLines(color, duration, depthTest).Arrow(position, direction);
}

void DebugArrow(Vector3 position, Vector3 direction, float duration, bool depthTest) {
    DebugArrow(position, direction, Color::White, duration, depthTest);
}

void DebugCapsule(Vector3 start, Vector3 end, Color color, float radius, float duration, bool depthTest) {
    // The round caps lie inside the given length: from y = 0 to y = 4 with radius 1, the tube runs
    // from 1 to 3.
    WirePen::ForDebugLines(color, duration, depthTest).Capsule(start, end, radius);
}

void DebugCapsule(Vector3 start, Vector3 end, float radius, float duration, bool depthTest) {
    DebugCapsule(start, end, Color::White, radius, duration, depthTest);
}

void DrawPoint(Vector3 position, Color color, float scale) {
    WirePen::ForGizmos(color).Point(position, scale);
}

void DrawPoint(Vector3 position, float scale) {
    DrawPoint(position, Color::White, scale);
}

void DrawBounds(const Bounds& bounds, Color color) {
    WirePen::ForGizmos(color).Box(bounds);
}

void DrawBounds(const Bounds& bounds) {
    DrawBounds(bounds, Color::White);
}

void DrawLocalCube(const Transform& transform, Vector3 size, Color color, Vector3 center) {
    // The gizmo matrix applies on top of this one. If it already holds the transform's matrix, the
    // transform takes effect twice.
    WirePen::ForGizmos(color).LocalCube(transform.LocalToWorldMatrix(), size, center);
}

void DrawLocalCube(const Transform& transform, Vector3 size, Vector3 center) {
    DrawLocalCube(transform, size, Color::White, center);
}

void DrawLocalCube(const Matrix4x4& space, Vector3 size, Color color, Vector3 center) {
    WirePen::ForGizmos(color).LocalCube(space, size, center);
}

void DrawLocalCube(const Matrix4x4& space, Vector3 size, Vector3 center) {
    DrawLocalCube(space, size, Color::White, center);
}

void DrawCircle(Vector3 position, Vector3 up, Color color, float radius) {
    // A zero `up` is replaced by the world's up axis here, whereas DebugCircle leaves it zero.
    WirePen::ForGizmos(color).Circle(position, up, radius);
}

void DrawCircle(Vector3 position, Vector3 up, float radius) {
    DrawCircle(position, up, Color::White, radius);
}

void DrawCircle(Vector3 position, Color color, float radius) {
    DrawCircle(position, Vector3::Up, color, radius);
}

void DrawCircle(Vector3 position, float radius) {
    DrawCircle(position, Vector3::Up, Color::White, radius);
}

void DrawCylinder(Vector3 start, Vector3 end, Color color, float radius) {
    WirePen::ForGizmos(color).Cylinder(start, end, radius);
}

void DrawCylinder(Vector3 start, Vector3 end, float radius) {
    DrawCylinder(start, end, Color::White, radius);
}

void DrawCone(Vector3 position, Vector3 direction, Color color, float angle) {
    WirePen::ForGizmos(color).Cone(position, direction, angle);
}

void DrawCone(Vector3 position, Vector3 direction, float angle) {
    DrawCone(position, direction, Color::White, angle);
}

void DrawCone(Vector3 position, Color color, float angle) {
    DrawCone(position, Vector3::Up, color, angle);
}

void DrawCone(Vector3 position, float angle) {
    DrawCone(position, Vector3::Up, Color::White, angle);
}

void DrawArrow(Vector3 position, Vector3 direction, Color color) {
    WirePen::ForGizmos(color).Arrow(position, direction);
}

void DrawArrow(Vector3 position, Vector3 direction) {
    DrawArrow(position, direction, Color::White);
}

void DrawCapsule(Vector3 start, Vector3 end, Color color, float radius) {
    // If the tips are closer than twice the radius, the tube shrinks to nothing and the caps form
    // a ball that reaches beyond them.
    WirePen::ForGizmos(color).Capsule(start, end, radius);
}

void DrawCapsule(Vector3 start, Vector3 end, float radius) {
    DrawCapsule(start, end, Color::White, radius);
}

std::string MethodsOfType(const TypeInfo& type, bool includeInfo) {
    std::string listing;
    for (const HandlerInfo& handler : type.Handlers()) {
        // A handler has at most one parameter, and without one the brackets stay empty.
        const std::string parameter = handler.Parameter ? SimpleTypeName(*handler.Parameter) : "";
        // The short format ignores the second argument. A handler Heal without a parameter gives
        // "void Heal()" or "Heal". Each entry ends with a line break, the last one included, and a
        // type without handlers gives an empty string.
        listing += Format(includeInfo ? "void {0}({1})\n" : "{0}\n", handler.Name, parameter);
    }
    return listing;
}

std::string MethodsOfObject(const Object& object, bool includeInfo) {
    return MethodsOfType(object.GetType(), includeInfo);
}

} // namespace Vantreel::DbgGizmos
