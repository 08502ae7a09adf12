/*
 * Keeps a bounded queue of positions and draws it as gizmo lines whose colour shifts with age.
 */
#include "debug/DbgHistoricPath.h"

#include "debug/WirePen.h"

namespace Vantreel {

void DbgHistoricPath::Add(Vector3 position) {
    _Samples.push_back(position);
    // With a maximum of 0, the new sample is dropped again at once.
    if (std::ssize(_Samples) > _MaxSamples) {
        _Samples.pop_front();
    }
}

void DbgHistoricPath::DrawGizmos(Color newestColor, Color oldestColor) const {
    for (std::size_t end = 1; end < _Samples.size(); ++end) {
        // With 4 of 4 samples, the ages run from 3/4 for the oldest line to 1/4 for the newest.
        const float age = static_cast<float>(_Samples.size() - end) / static_cast<float>(_MaxSamples);
        WirePen::ForGizmos(Color::Lerp(newestColor, oldestColor, age)).Line(_Samples[end - 1], _Samples[end]);
    }
}

} // namespace Vantreel
