/*
 * Gives OpenGL objects owners and builds programs, meshes and targets from them. Each handle pairs
 * a name with the function that deletes it, so the larger classes need no destructors, and a
 * constructor that throws still frees what it had made. OpenGL works on whatever is bound, and the
 * bindings made here are left behind, so creating a mesh or a target in the middle of drawing
 * changes what is bound. Shaders that do not build and targets that are refused end in an `Error`.
 */
#include "harrowfen/drawing/GlObjects.h"

namespace Host {
namespace {

constexpr std::string_view VersionLine = "#version 330 core\n";
using InfoLog = std::array<char, 2048>;

GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return name;
}

void AttachShader(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // The version line has to come before the defines, as GLSL lets only comments and blanks stand
    // ahead of it.
    const std::string text = std::string(VersionLine).append(defines).append(source);
    const char* const start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader lives on until its program goes.
    glDeleteShader(shader);

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    // The status can still be read after the deletion above, since the program holds the shader.
    // When this throws out of the `GlProgram` constructor, the finished `_Program` member is
    // destroyed and takes the shader with it.
    if (!isCompiled) {
        InfoLog log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw Error(std::string("A shader does not compile: ") + log.data());
    }
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Anything but floats is normalised, so a colour byte of 255 reaches the shader as 1.0 and 51
    // as 0.2. The attribute reads from the buffer that is bound to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(GlVertex), reinterpret_cast<void*>(offset));
}

void AttachRenderbuffer(GLuint buffer, GLenum attachment, GLenum format, int width, int height, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // One sample is asked for as 0, which means plain storage. A request for 1 may yield a
    // multisampled buffer, which cannot share a framebuffer with an ordinary colour texture.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

// After the swap `other` holds the old object and deletes it when it goes. The move constructor
// swaps with an empty handle, so no name gets two owners.
GlHandle& GlHandle::operator=(GlHandle&& other) noexcept {
    std::swap(_Name, other._Name);
    std::swap(_Delete, other._Delete);
    return *this;
}

GlHandle::~GlHandle() {
    if (_Delete) {
        _Delete(_Name);
    }
}

GlHandle GlHandle::Buffer() {
    return {Generate(glGenBuffers), [](GLuint name) { glDeleteBuffers(1, &name); }};
}

GlHandle GlHandle::VertexArray() {
    return {Generate(glGenVertexArrays), [](GLuint name) { glDeleteVertexArrays(1, &name); }};
}

GlHandle GlHandle::Texture() {
    return {Generate(glGenTextures), [](GLuint name) { glDeleteTextures(1, &name); }};
}

GlHandle GlHandle::Renderbuffer() {
    return {Generate(glGenRenderbuffers), [](GLuint name) { glDeleteRenderbuffers(1, &name); }};
}

GlHandle GlHandle::Framebuffer() {
    return {Generate(glGenFramebuffers), [](GLuint name) { glDeleteFramebuffers(1, &name); }};
}

GlHandle GlHandle::Program() {
    return {glCreateProgram(), [](GLuint name) { glDeleteProgram(name); }};
}

GlProgram::GlProgram(std::string_view defines, std::string_view vertexSource, std::string_view fragmentSource) {
    AttachShader(_Program, GL_VERTEX_SHADER, defines, vertexSource);
    AttachShader(_Program, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_Program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_Program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        InfoLog log{};
        glGetProgramInfoLog(_Program, log.size(), nullptr, log.data());
        throw Error(std::string("A shader does not link: ") + log.data());
    }
}

void GlProgram::Set(const char* name, std::span<const Vector4> values) {
    // The count is in vectors, not floats. `values` must not be empty, since its first element is
    // read.
    glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

GLint GlProgram::Location(std::string_view name) {
    const auto [entry, isNew] = _Locations.try_emplace(name);
    if (isNew) {
        // A name that the program lacks gives -1, which is remembered as well; the glUniform calls
        // ignore that location.
        entry->second = glGetUniformLocation(_Program, name.data());
    }
    return entry->second;
}

GlMesh::GlMesh() {
    glBindVertexArray(_Array);
    glBindBuffer(GL_ARRAY_BUFFER, _Vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _Indices);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(GlVertex, Position));
    DescribeAttribute(1, 3, GL_FLOAT, offsetof(GlVertex, Normal));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(GlVertex, Uv));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(GlVertex, Color));
}

void GlMesh::Upload(std::span<const GlVertex> vertices, std::span<const std::uint32_t> indices, GLenum usage) {
    // This also brings back the mesh's index buffer, which is part of the array's state. The
    // GL_ARRAY_BUFFER binding is not, so it is set separately.
    glBindVertexArray(_Array);
    glBindBuffer(GL_ARRAY_BUFFER, _Vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void GlMesh::Draw(GLenum mode, std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(_Array);
    // The offset is in bytes: index 6 starts at byte 24.
    glDrawElements(mode, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * sizeof(std::uint32_t)));
}

GlTarget::GlTarget(int width, int height, int samples, EColors colors, int depthBits) : _Width(width), _Height(height) {
    constexpr int ShallowDepthBits = 16;
    const bool isMask = colors == EColors::Mask;
    const GLenum colorFormat = isMask ? GL_R8 : GL_RGBA8;
    Bind();
    if (samples > 1) {
        _Color = GlHandle::Renderbuffer();
        AttachRenderbuffer(_Color, GL_COLOR_ATTACHMENT0, colorFormat, width, height, samples);
    } else {
        _Color = GlHandle::Texture();
        glBindTexture(GL_TEXTURE_2D, _Color);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(colorFormat), width, height, 0, isMask ? GL_RED : GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps; with level 0 alone the texture would be
        // incomplete.
        SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _Color, 0);
    }
    const GLenum depthFormat = depthBits == ShallowDepthBits ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
    AttachRenderbuffer(_Depth, GL_DEPTH_ATTACHMENT, depthFormat, width, height, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("The graphics device refuses a target of " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels.");
    }
    // New storage has undefined contents. The scissor test and the depth mask both limit a clear,
    // so settings left from earlier drawing must not apply here.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _Framebuffer);
    glViewport(0, 0, _Width, _Height);
}

void GlTarget::ResolveTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The rectangles are equal because resolving samples cannot scale. `framebuffer` stays bound
    // for drawing and the viewport is untouched; `Bind` sets both for the next target.
    glBlitFramebuffer(0, 0, _Width, _Height, 0, 0, _Width, _Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void SetSampling(GLint minFilter, GLint magFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace Host
