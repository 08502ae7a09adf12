#pragma once

#include <epoxy/gl.h>

#include <map>
#include <span>
#include <string_view>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"

namespace Host {

using namespace Engine;

/// Owns the name of one OpenGL object. It must not outlive the context.
class GlHandle {
public:
    GlHandle() = default;
    GlHandle(GlHandle&& other) noexcept { *this = std::move(other); }
    GlHandle& operator=(GlHandle&& other) noexcept;
    ~GlHandle();

    static GlHandle Buffer();
    static GlHandle VertexArray();
    static GlHandle Texture();
    static GlHandle Renderbuffer();
    static GlHandle Framebuffer();
    static GlHandle Program();

    operator GLuint() const { return _Name; }

private:
    using Deleter = void (*)(GLuint);
    GlHandle(GLuint name, Deleter deleter) : _Name(name), _Delete(deleter) {}

    GLuint _Name = 0;
    Deleter _Delete = nullptr;
};

/// A linked pair of shaders. The setters need it to be in use, and skip uniforms that it does not have.
class GlProgram {
public:
    /// `defines` goes in front of both sources.
    GlProgram(std::string_view defines, std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(_Program); }

    // Locations are remembered by name, so names must be literals.
    void Set(const char* name, int value) { glUniform1i(Location(name), value); }
    void Set(const char* name, float value) { glUniform1f(Location(name), value); }
    void Set(const char* name, Vector2 value) { glUniform2f(Location(name), value.x, value.y); }
    void Set(const char* name, Vector3 value) { glUniform3f(Location(name), value.x, value.y, value.z); }
    void Set(const char* name, Vector4 value) { Set(name, std::span(&value, 1)); }
    void Set(const char* name, Color value) { Set(name, value.ToVector4()); }
    void Set(const char* name, std::span<const Vector4> values);
    void Set(const char* name, const Matrix4x4& value) { glUniformMatrix4fv(Location(name), 1, false, value.Data()); }

private:
    GLint Location(std::string_view name);

    GlHandle _Program = GlHandle::Program();
    std::map<std::string_view, GLint> _Locations;
};

/// The one vertex layout of everything that the host draws.
struct GlVertex {
    Vector3 Position;
    Vector3 Normal;
    Vector2 Uv;
    Color32 Color;
};

/// Vertices and indices on the graphics device.
class GlMesh {
public:
    GlMesh();

    void Upload(std::span<const GlVertex> vertices, std::span<const std::uint32_t> indices, GLenum usage);
    void Draw(GLenum mode, std::size_t firstIndex, std::size_t indexCount) const;

private:
    GlHandle _Array = GlHandle::VertexArray();
    GlHandle _Vertices = GlHandle::Buffer();
    GlHandle _Indices = GlHandle::Buffer();
};

/// Something to draw into, with a depth buffer. With one sample a pixel its colours are a texture.
class GlTarget {
public:
    /// How its colours are kept; a mask keeps only one channel, of 8 bits.
    enum class EColors { Rgba, Mask };

    /// A depth of 16 bits keeps 16; any other asks for 24.
    GlTarget(int width, int height, int samples, EColors colors = EColors::Rgba, int depthBits = 24);

    int Width() const { return _Width; }
    int Height() const { return _Height; }
    GLuint ColorTexture() const { return _Color; }

    void Bind() const;
    /// Copies the colours, averaging the samples, to a framebuffer of the same size.
    void ResolveTo(GLuint framebuffer) const;
    void ResolveTo(const GlTarget& target) const { ResolveTo(target._Framebuffer); }

private:
    int _Width;
    int _Height;
    GlHandle _Framebuffer = GlHandle::Framebuffer();
    GlHandle _Color;
    GlHandle _Depth = GlHandle::Renderbuffer();
};

/// Sets how the bound texture is sampled.
void SetSampling(GLint minFilter, GLint magFilter, GLint wrap);

} // namespace Host
