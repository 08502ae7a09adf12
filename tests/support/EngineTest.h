#pragma once

#include "engine/Core.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine {

/// The base of every fixture: the real engine on a driven clock, stepped frame by frame.
///
/// The game catches and logs nearly every failure, so a broken game looks alive. A test therefore fails on any error
/// line that it has not claimed with `ExpectError` or `TakeErrors`.
class EngineTest : public testing::Test {
public:
    static constexpr float FrameSeconds = 1.0f / 30.0f;

    /// Before each frame, background work is left to finish, so frame numbers do not depend on the machine.
    static void Step(int frames = 1, float frameSeconds = FrameSeconds);
    static void StepSeconds(float seconds, float frameSeconds = FrameSeconds);

    /// False when `condition` still does not hold after `maxSeconds`.
    [[nodiscard]] static bool StepUntil(const std::function<bool()>& condition, float maxSeconds = 10.0f);

    /// Fails unless exactly `count` unclaimed error lines so far contain `text`, and claims them.
    void ExpectError(std::string_view text, int count = 1);

    /// Claims and gives all error lines so far.
    std::vector<std::string> TakeErrors();

    /// The lines of any kind so far that contain `text`.
    std::vector<std::string> LinesWith(std::string_view text) const;

    /// A new active object with one component.
    template <class T>
    static Ref<T> Make(std::string name = "Object", Ref<Transform> parent = nullptr) {
        return SceneObject::Create(std::move(name), parent)->template AddComponent<T>();
    }

protected:
    EngineTest();
    /// Shuts the application down, so that destruction hooks are tested too.
    ~EngineTest() override;

private:
    void Record(const LogEntry& entry);

    mutable std::mutex _Mutex;
    std::vector<std::string> _Lines;
    std::vector<std::string> _UnclaimedErrors;
    int _Listener;
};

} // namespace Engine
