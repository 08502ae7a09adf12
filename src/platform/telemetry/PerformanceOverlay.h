#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Canvas;
class TextLabel;
} // namespace Engine

namespace Vantreel {

/// A developer's read-out of frame rate, memory, mission and server. It appears where a scene has its component.
class PerformanceOverlay {
public:
    PerformanceOverlay() = delete;

    static inline bool Enabled = false;

    /// Refreshes the display once a second.
    class PerformanceOverlayInternal final : public SceneBehaviour {
        REFLECTED(PerformanceOverlayInternal, SceneBehaviour);

        void WhenCreated() override;
        void WhenUpdated() override;

        /// In bytes.
        static inline std::uint64_t _MaxUsedMemory = 0;

        float _UnscaledTime = 0.0f;
        Ref<TextLabel> _Text;
        Ref<Canvas> _Canvas;
    };
};

} // namespace Vantreel
