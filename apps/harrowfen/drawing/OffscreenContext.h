#pragma once

namespace Host {

/// An OpenGL 3.3 context that needs no display, current for as long as it lives. Tests take pictures with it.
class OffscreenContext {
public:
    /// Throws an `Engine::Error` when the machine offers none.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* _Display = nullptr;
    void* _Context = nullptr;
};

} // namespace Host
