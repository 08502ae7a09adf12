/*
 * Fits an orthographic sun camera around the part of the view that gets shadows, and readies a
 * depth texture for the casters. Begin binds the framebuffer, resizes the texture if its side
 * changed, aims and then clears. After that the casters are drawn with ViewProjection, and
 * receivers look themselves up through WorldToMap.
 */
#include "harrowfen/drawing/ShadowMap.h"

#include "harrowfen/drawing/Programs.h"

namespace Host {
namespace {

/// The map's size changes in steps of this many metres and moves by whole texels, so that edges do not crawl.
constexpr float SizeStep = 8;
/// How far towards the sun, in metres, casters outside the view still count.
constexpr float CasterReach = 40;
/// The levels are flat: texels spent far below the ground would be wasted.
constexpr float LowestReceiver = -3;

// Cuts a sight line where it passes the lowest receiver. From a height of 7 with a downward slope
// of -0.5, it ends at (-3 - 7) / -0.5 = 20, or at the distance if that is shorter.
float ReachOf(const Ray& sight, float distance) {
    const bool meetsGround = sight.Direction.y < 0 && sight.Origin.y > LowestReceiver;
    return meetsGround ? std::min(distance, (LowestReceiver - sight.Origin.y) / sight.Direction.y) : distance;
}

Bounds ViewBounds(const Camera& camera, const Matrix4x4& worldToSun, float distance) {
    // Starting from a point of the view keeps the world's origin from being counted in.
    Bounds bounds(worldToSun.MultiplyPoint3x4(camera.ViewportPointToRay({0.5f, 0.5f}).Origin), Vector3::Zero);
    for (const float x : {0.0f, 0.5f, 1.0f}) {
        for (const float y : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            const Ray sight = camera.ViewportPointToRay({x, y});
            bounds.Encapsulate(worldToSun.MultiplyPoint3x4(sight.Origin));
            bounds.Encapsulate(worldToSun.MultiplyPoint3x4(sight.GetPoint(ReachOf(sight, distance))));
        }
    }
    return bounds;
}

} // namespace

void ShadowMap::Begin(const Camera& camera, Quaternion sunRotation, float distance, int side) {
    glBindFramebuffer(GL_FRAMEBUFFER, _Framebuffer);
    // Resize attaches to the bound framebuffer, and Aim divides by the side, so both depend on
    // this order.
    if (side != _Side) {
        Resize(side);
    }
    Aim(camera, sunRotation, distance);
    glViewport(0, 0, _Side, _Side);
    // Clearing obeys the depth mask: with writes off, the old depths would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

Matrix4x4 ShadowMap::WorldToMap() const {
    const Vector3 half = Vector3::One * 0.5f;
    // Halves and shifts clip space, so that -1 becomes 0 and 1 stays 1.
    return Matrix4x4::TRS(half, Quaternion::Identity, half) * _ViewProjection;
}

void ShadowMap::Resize(int side) {
    // Beyond the map's edge everything is lit.
    constexpr std::array<GLfloat, 4> Farthest{1, 1, 1, 1};
    _Side = side;
    glActiveTexture(GL_TEXTURE0 + ShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, _Depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, side, side, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_BORDER);
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, Farthest.data());
    // The shader's sampler2DShadow needs comparison switched on; linear filtering then blends the
    // results of the comparisons.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Later texture bindings go to the active unit, and would replace the shadow map if its unit
    // stayed active.
    glActiveTexture(GL_TEXTURE0 + MainTextureUnit);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _Depth, 0);
    // With no colour attachment, the framebuffer is complete only if no colour buffer is drawn or
    // read.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

void ShadowMap::Aim(const Camera& camera, Quaternion sunRotation, float distance) {
    // Flipping z makes the sun look down the negative axis, as Ortho expects, so larger z lies
    // nearer to the sun.
    const Matrix4x4 worldToSun = Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Rotate(Quaternion::Inverse(sunRotation));
    const Bounds view = ViewBounds(camera, worldToSun, distance);
    const auto cover = [this](float center, float size) {
        // A size of 19 gives 3 steps, a span of 24; even a size of 0 gets 8.
        const float span = std::max(std::ceil(size / SizeStep), 1.0f) * SizeStep;
        const float texel = span * Texel();
        // With a span of 24 and a side of 240, a texel is 0.1: a centre of 50.04 would start at
        // 38.04 and is moved to 38.0.
        const float start = std::floor((center - span / 2) / texel) * texel;
        return std::pair(start, start + span);
    };
    const auto [left, right] = cover(view.Center.x, view.Size().x);
    const auto [bottom, top] = cover(view.Center.y, view.Size().y);
    _TexelInMetres = std::max(right - left, top - bottom) * Texel();
    // The planes are negated depths. For z from -30 to -10, near is 10 - 40 = -30 and far is 30.
    _ViewProjection =
        Matrix4x4::Ortho(left, right, bottom, top, -view.Max().z - CasterReach, -view.Min().z) * worldToSun;
}

} // namespace Host
