/*
 * Keeps one list of world lines and draws it through `Immediate` in two passes, one for each depth
 * mode. Recording does not depend on `Shown`; only drawing does. `Render` leaves the list as it is
 * and `Age` removes what has run out, so `Age` belongs after the frame's drawing: the other way
 * round, a line of duration 0 would go before it was seen.
 */
#include "engine/rendering/DebugLines.h"

#include "engine/rendering/Immediate.h"
#include "engine/rendering/Material.h"

namespace Engine {
namespace {

std::vector<DebugLine> Lines;
bool Shown = false;

void RenderLines(bool testsDepth) {
    Immediate::SetMaterial(Material::Plain(testsDepth ? Shader::Transparent() : Shader::Find("Unlit/Overlay")));
    Immediate::Begin(EBatchKind::Lines);
    for (const DebugLine& line : Lines) {
        if (line.TestsDepth == testsDepth) {
            Immediate::SetColor(line.Tint);
            Immediate::Vertex(line.From);
            Immediate::Vertex(line.To);
        }
    }
    Immediate::End();
}

} // namespace

void DebugLines::Draw(Vector3 from, Vector3 to, Color color, float duration, bool testsDepth) {
    Lines.push_back({from, to, color, duration, testsDepth});
}

void DebugLines::DrawRay(Vector3 from, Vector3 direction, Color color, float duration, bool testsDepth) {
    Draw(from, from + direction, color, duration, testsDepth);
}

std::span<const DebugLine> DebugLines::Live() {
    return Lines;
}

bool DebugLines::AreShown() {
    return Shown;
}

void DebugLines::SetShown(bool areShown) {
    Shown = areShown;
}

void DebugLines::Render() {
    if (Shown && !Lines.empty()) {
        RenderLines(true);
        RenderLines(false);
    }
}

void DebugLines::Age(float seconds) {
    for (DebugLine& line : Lines) {
        line.Duration -= seconds;
    }
    // A duration of 0 ends at the first call, even when `seconds` is 0. With frames of 0.02 s,
    // 0.05 lasts three: 0.03, 0.01, then -0.01.
    std::erase_if(Lines, [](const DebugLine& line) { return line.Duration <= 0; });
}

void Gizmos::DrawLine(Vector3 from, Vector3 to) {
    DebugLines::Draw(Matrix.MultiplyPoint3x4(from), Matrix.MultiplyPoint3x4(to), Color);
}

} // namespace Engine
