#pragma once

#include "engine/core/Enum.h"
#include "engine/rendering/Shader.h"
#include "harrowfen/drawing/GlObjects.h"

namespace Host {

/// The optional work of a program. A software renderer pays for every instruction, so each mix is compiled apart.
FLAGS(EFeatures, None = 0, Textured = 1, Glyphs = 2, Shadowed = 4, Graded = 8, Silhouette = 16, DepthOnly = 32,
      Curved = 64);

/// Texture units.
inline constexpr int MainTextureUnit = 0;
inline constexpr int ShadowMapUnit = 1;

/// The host's shader programs, compiled on first use. All of them put out colours multiplied by their alpha.
class Programs {
public:
    GlProgram& Use(EShading shading, EFeatures features);

private:
    std::map<std::pair<EShading, EFeatures>, GlProgram> _Compiled;
};

} // namespace Host
