#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// The latest positions of something, to be drawn as a fading path.
class DbgHistoricPath {
public:
    /// A negative number keeps none.
    explicit DbgHistoricPath(int maxSamples) : _MaxSamples(std::max(maxSamples, 0)) {}

    void Add(Vector3 position);
    void Clear() { _Samples.clear(); }
    void DrawGizmos(Color newestColor, Color oldestColor) const;

    /// Without colours, nothing is drawn.
    void DrawGizmos() const {}

private:
    int _MaxSamples;

    /// Oldest first.
    std::deque<Vector3> _Samples;
};

} // namespace Vantreel
