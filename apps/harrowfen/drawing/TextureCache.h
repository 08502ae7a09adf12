#pragma once

#include <optional>
#include <unordered_map>

#include "engine/rendering/Texture.h"
#include "harrowfen/drawing/GlObjects.h"

namespace Host {

/// Whether a texture is a picture, whose colours get multiplied by their alpha, or data to be kept as it is.
enum class ETexels : bool { Picture, Data };

/// The graphics device's side of the engine's textures. Each lives as long as its texture does.
class TextureCache {
public:
    void Bind(const Texture& texture, ETexels texels = ETexels::Picture);
    void BindGlyphAtlas();
    GlTarget& TargetOf(const RenderTexture& texture);

    /// Frees what belongs to destroyed or released textures.
    void EndFrame();

private:
    struct Image {
        Ref<const Texture2D> Source;
        GlHandle Name = GlHandle::Texture();
        std::optional<int> Revision;
    };

    struct Target {
        Ref<const RenderTexture> Source;
        GlTarget Surface;
    };

    void BindImage(const Texture2D& texture, ETexels texels);

    /// By instance id.
    std::unordered_map<int, Image> _Images;
    std::unordered_map<int, Target> _Targets;
    GlHandle _Glyphs = GlHandle::Texture();
    std::optional<int> _GlyphRevision;
};

} // namespace Host
