#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Animator;
class TextLabel;
} // namespace Engine

namespace Vantreel {

class WorldWidget;

/// A short-lived pooled label over a point of the world. It plays its "Float" animation and goes back to the pool by
/// itself.
class FloatingText final : public SceneBehaviour {
    REFLECTED(FloatingText, SceneBehaviour);

public:
    Ref<TextLabel> Text;
    Ref<Engine::Animator> Animator;
    /// Seconds that one showing lasts.
    float Duration = 2.0f;

    /// Nothing for an empty text, or when the pool has no instance to give.
    static void Show(Vector3 worldPos, std::string_view text);
    template <class... Args>
    static void Show(Vector3 worldPos, std::string_view format, const Args&... arguments) {
        Show(worldPos, std::string_view(Format(format, arguments...)));
    }

private:
    void WhenCreated() override;
    void WhenUpdated() override;

    void Init(Vector3 worldPos, std::string_view text);
    void Hide();

    Ref<WorldWidget> _WorldWidget;
    /// Seconds since the showing began.
    float _Time = 0.0f;
};

} // namespace Vantreel
