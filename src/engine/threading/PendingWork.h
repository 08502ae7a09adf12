#pragma once

#include <chrono>
#include <utility>

namespace Engine {

/// A token that counts as one piece of background work for as long as it lives.
///
/// Whatever works on another thread holds one until its result lies where the main thread will find it, and takes the
/// next stage's token before giving up its own. A headless run or a test, whose frames take no real time, waits for
/// all of them between frames. Work that only the main thread can finish, or that never ends, must not hold one.
class PendingWork {
public:
    /// Holds nothing.
    PendingWork() = default;
    [[nodiscard]] static PendingWork Begin();

    PendingWork(PendingWork&& other) noexcept : _IsHeld(std::exchange(other._IsHeld, false)) {}
    PendingWork& operator=(PendingWork&& other) noexcept;
    ~PendingWork() { End(); }

    /// Gives the token up early; harmless when nothing is held.
    void End();
    explicit operator bool() const { return _IsHeld; }

    static int Count();

    /// Blocks until no token is held. False if some still were after `timeout` of wall-clock time.
    static bool WaitUntilIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10));

private:
    bool _IsHeld = false;
};

} // namespace Engine
