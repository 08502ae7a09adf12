#pragma once

#include "engine/rendering/Camera.h"
#include "harrowfen/drawing/GlObjects.h"

namespace Host {

/// The depth of the scene as the sun sees it, over the part of a camera's view that gets shadows.
class ShadowMap {
public:
    /// Aims at the view, and becomes the cleared target for the casters. `side` is in texels.
    void Begin(const Camera& camera, Quaternion sunRotation, float distance, int side);

    const Matrix4x4& ViewProjection() const { return _ViewProjection; }
    /// From the world to texture coordinates and depth.
    Matrix4x4 WorldToMap() const;
    /// One texel, in texture coordinates and in metres.
    float Texel() const { return 1 / static_cast<float>(_Side); }
    float TexelInMetres() const { return _TexelInMetres; }

private:
    void Resize(int side);
    void Aim(const Camera& camera, Quaternion sunRotation, float distance);

    GlHandle _Framebuffer = GlHandle::Framebuffer();
    GlHandle _Depth = GlHandle::Texture();
    int _Side = 0;
    Matrix4x4 _ViewProjection;
    float _TexelInMetres = 0;
};

} // namespace Host
