/*
 * Implements textures painted on the processor and render textures, of which only the description
 * and last render record are kept here. A Texture2D derives its pixel size from its units and
 * detail, and fills its pixel buffer when it is first read or changed one pixel at a time.
 * Temporary render textures move between their users and a shared pool, which a frame service
 * trims.
 */
#include "engine/rendering/Texture.h"

#include "engine/rendering/Renderer.h"
#include "engine/scene/Frame.h"
#include "engine/time/Time.h"

namespace Engine {

REFLECT(Texture, type) {
    type.FIELD(Filter).FIELD(Wrap);
}

REFLECT(Texture2D, type) {
    type.FIELD(_Size).FIELD(_Detail).FIELD(_Figures).FIELD(_Pixels);
}

REFLECT(RenderTexture, type) {
    type.FIELD(_Width).FIELD(_Height).FIELD(_DepthBits).FIELD(_Format);
}

namespace {

constexpr int LargestSide = 8192;
constexpr int FramesKeptInPool = 15;

struct PooledTexture {
    Ref<RenderTexture> Texture;
    int ReturnedInFrame;
};

std::vector<PooledTexture> Pool;

void TrimPool() {
    std::erase_if(Pool, [](const PooledTexture& pooled) {
        // A texture returned in frame 100 is still kept in frame 115 and destroyed in frame 116.
        const bool isStale = Time::FrameCount() - pooled.ReturnedInFrame > FramesKeptInPool;
        if (isStale) {
            Destroy(pooled.Texture);
        }
        // Entries whose reference is empty are dropped too, whatever their age.
        return isStale || !pooled.Texture;
    });
}

const FrameService poolTrim("TemporaryTextures", EFramePhase::End, 0, &TrimPool);

int PixelCount(float length) {
    // Rounds up and keeps the side within 1 to 8192, so 19.2 becomes 20 and 0 becomes 1.
    return std::clamp(Math::SaturateToInt(std::ceil(length)), 1, LargestSide);
}

// Fills the caller's static reference at the first request, and again should it ever be empty.
Ref<Texture2D> PlainTexture(Ref<Texture2D>& shared, Color color) {
    if (!shared) {
        shared = Texture2D::Paint({4, 4}, {{.Fill = color}});
    }
    return shared;
}

} // namespace

Ref<Texture2D> Texture2D::Create(int width, int height) {
    // Checked here because PixelCount would otherwise quietly clamp the side: a width of 9000
    // would turn into 8192.
    if (std::min(width, height) < 1 || std::max(width, height) > LargestSide) {
        throw ArgumentError("A texture cannot measure " + std::to_string(width) + " x " + std::to_string(height) + ".");
    }
    return Paint({static_cast<float>(width), static_cast<float>(height)}, {});
}

Ref<Texture2D> Texture2D::Paint(Vector2 size, std::vector<Figure> figures, float detail) {
    const Ref<Texture2D> texture = DataAsset::Create<Texture2D>();
    texture->_Size = size;
    texture->_Figures = std::move(figures);
    texture->_Detail = detail;
    return texture;
}

Ref<Texture2D> Texture2D::PlainWhite() {
    static Ref<Texture2D> shared;
    return PlainTexture(shared, Color::White);
}

Ref<Texture2D> Texture2D::PlainBlack() {
    static Ref<Texture2D> shared;
    return PlainTexture(shared, Color::Black);
}

int Texture2D::Width() const {
    return PixelCount(_Size.x * _Detail);
}

int Texture2D::Height() const {
    return PixelCount(_Size.y * _Detail);
}

std::span<const Color32> Texture2D::Pixels() const {
    // The buffer is used as long as its length fits the size. An empty one, or authored pixels of
    // the wrong count, are replaced by the painted figures.
    if (std::ssize(_Pixels) != Width() * Height()) {
        _Pixels = PaintFigures(_Figures, _Size, Width(), Height());
    }
    return _Pixels;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    return Pixels()[IndexOf(x, y)];
}

void Texture2D::SetPixels(std::span<const Color32> pixels) {
    if (std::ssize(pixels) != Width() * Height()) {
        throw ArgumentError("A texture takes exactly one colour for each pixel.");
    }
    _Pixels.assign(pixels.begin(), pixels.end());
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    // Makes sure that the buffer is filled; on a texture that was never read it would still be
    // empty, and the index would lie past its end.
    Pixels();
    _Pixels[IndexOf(x, y)] = color;
}

std::size_t Texture2D::IndexOf(int x, int y) const {
    if (x < 0 || x >= Width() || y < 0 || y >= Height()) {
        throw OutOfRangeError("The pixel lies outside the texture.");
    }
    // With a width of 10, pixel (3, 2) has the index 23. The bounds check above must come first,
    // since a negative x could otherwise land in another row.
    return static_cast<std::size_t>(y) * Width() + x;
}

Ref<RenderTexture> RenderTexture::Create(int width, int height, int depthBits, ERenderTextureFormat format) {
    const Ref<RenderTexture> texture = DataAsset::Create<RenderTexture>();
    texture->_Width = std::max(width, 1);
    texture->_Height = std::max(height, 1);
    texture->_DepthBits = depthBits;
    texture->_Format = format;
    return texture;
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits, ERenderTextureFormat format) {
    // Only an exact match in size, depth and format is reused. The sides are clamped as in Create,
    // so a request for width 0 finds a pooled texture of width 1.
    const auto found = std::ranges::find_if(Pool, [&](const PooledTexture& pooled) {
        const RenderTexture* const texture = pooled.Texture.Get();
        return texture && !texture->IsDoomed() && texture->_Width == std::max(width, 1) &&
               texture->_Height == std::max(height, 1) && texture->_DepthBits == depthBits &&
               texture->_Format == format;
    });
    Ref<RenderTexture> texture;
    if (found != Pool.end()) {
        // The reference is copied before the entry is erased, as erasing invalidates the iterator.
        // Leaving the pool keeps the texture from being handed to a second user.
        texture = found->Texture;
        Pool.erase(found);
    } else {
        texture = Create(width, height, depthBits, format);
    }
    // A temporary texture counts as created from the start, also when it is new.
    texture->MarkCreated();
    return texture;
}

// Asks whether a renderer of the last record hangs below the object, so a parent without a
// renderer counts as shown through its descendants. Empty references in the record are skipped.
bool RenderTexture::Shows(const SceneObject& object) const {
    const Transform& root = object.GetTransform();
    return std::ranges::any_of(_LastRender.Renderers, [&](const Ref<Renderer>& renderer) {
        return renderer && renderer->GetTransform().IsChildOf(root);
    });
}

void RenderTexture::ReleaseTemporary(Ref<RenderTexture> texture) {
    // A texture listed twice could be handed to two users at once. Whatever is returned here
    // belongs to the pool, which destroys it when nobody asks for it in time, so the caller must
    // stop using it.
    if (texture && std::ranges::find(Pool, texture, &PooledTexture::Texture) == Pool.end()) {
        Pool.push_back({texture, Time::FrameCount()});
    }
}

} // namespace Engine
