/*
 * Mirrors engine textures on the graphics device, keyed by instance id, and uploads an image again
 * only when its revision changes. Render textures get a drawing target instead, made on first use.
 * Binding goes to whichever texture unit is active. EndFrame drops the entries whose textures are
 * gone.
 */
#include "harrowfen/drawing/TextureCache.h"

#include "engine/ui/text/GlyphAtlas.h"

namespace Host {
namespace {

void MultiplyByAlpha(std::span<Color32> pixels) {
    constexpr int Opaque = 255;
    for (Color32& pixel : pixels) {
        // Adding half of 255 rounds to the nearest value: 3 at alpha 128 gives (384 + 127) / 255 =
        // 2, where plain division would give 1.
        for (std::uint8_t* const channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>((*channel * pixel.a + Opaque / 2) / Opaque);
        }
    }
}

void Upload(const Texture2D& texture, ETexels texels) {
    // Works on a copy, since the engine's texture keeps its unmultiplied colours.
    std::vector<Color32> pixels(texture.Pixels().begin(), texture.Pixels().end());
    if (texels == ETexels::Picture) {
        MultiplyByAlpha(pixels);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());

    const GLint wrap = texture.Wrap == ETextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    if (texture.Filter == ETextureFilter::Point) {
        SetSampling(GL_NEAREST, GL_NEAREST, wrap);
    } else {
        // The mipmaps are built from the level just uploaded, so this has to follow glTexImage2D
        // on every upload.
        glGenerateMipmap(GL_TEXTURE_2D);
        // Leaning towards the finer level keeps scaled-down sprites sharp.
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.5f);
        SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, wrap);
    }
}

} // namespace

void TextureCache::Bind(const Texture& texture, ETexels texels) {
    if (const auto* const target = dynamic_cast<const RenderTexture*>(&texture)) {
        // A target's colours are bound as drawn; the kind of texels plays no part here.
        glBindTexture(GL_TEXTURE_2D, TargetOf(*target).ColorTexture());
    } else {
        BindImage(dynamic_cast<const Texture2D&>(texture), texels);
    }
}

void TextureCache::BindImage(const Texture2D& texture, ETexels texels) {
    Image& image = _Images[texture.InstanceId()];
    glBindTexture(GL_TEXTURE_2D, image.Name);
    // A new entry has no revision, which differs from every number, so its first binding uploads.
    // The kind of texels counts only at an upload, so a texture should be bound as the same kind
    // each time.
    if (image.Revision != texture.Revision()) {
        image.Source = texture;
        image.Revision = texture.Revision();
        Upload(texture, texels);
    }
}

void TextureCache::BindGlyphAtlas() {
    const GlyphAtlas& atlas = GlyphAtlas::Instance();
    glBindTexture(GL_TEXTURE_2D, _Glyphs);
    // Stores the new revision while comparing the old one, so an unchanged atlas costs just the
    // binding.
    if (std::exchange(_GlyphRevision, atlas.Revision()) != atlas.Revision()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::Size, GlyphAtlas::Size, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.Pixels().data());
        SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    }
}

// Size, format and depth are read only when the target is made. The reference holds until EndFrame
// erases the entry.
GlTarget& TextureCache::TargetOf(const RenderTexture& texture) {
    auto found = _Targets.find(texture.InstanceId());
    if (found == _Targets.end()) {
        const auto colors =
            texture.Format() == ERenderTextureFormat::R8 ? GlTarget::EColors::Mask : GlTarget::EColors::Rgba;
        Target target{texture, GlTarget(texture.Width(), texture.Height(), 1, colors, texture.DepthBits())};
        found = _Targets.emplace(texture.InstanceId(), std::move(target)).first;
    }
    return found->second.Surface;
}

void TextureCache::EndFrame() {
    std::erase_if(_Images, [](const auto& entry) { return !entry.second.Source; });
    // A released render texture may still exist, so IsCreated is asked as well; its next use makes
    // a new target.
    std::erase_if(_Targets,
                  [](const auto& entry) { return !entry.second.Source || !entry.second.Source->IsCreated(); });
}

} // namespace Host
