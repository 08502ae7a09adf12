#pragma once

#include "engine/rendering/Geometry.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Sprite.h"

namespace Engine {

/// Draws a sprite in the world, in its object's x-y plane.
class SpriteRenderer final : public Renderer {
    REFLECTED(SpriteRenderer, Renderer);

public:
    Ref<Engine::Sprite> Sprite;
    Engine::Color Color = Engine::Color::White;

    Bounds GetBounds() const override;
    void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

private:
    SpriteRenderer() : Renderer(Shader::Transparent()) {}
    Rect LocalArea() const;

    Geometry _Quad;
};

} // namespace Engine
