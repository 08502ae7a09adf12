#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "metagame/map/IslandObjectView.h"

namespace Vantreel {

class IslandConfig;

/// Names the newly selected view of an island object, or none.
struct IslandObjectSelectionChangedSignal {
    Ref<IslandObjectView> Selection{};
};

/// One island on the map.
class IslandVisual final : public SceneBehaviour {
    REFLECTED(IslandVisual, SceneBehaviour);

public:
    /// The island that the map shows, if any.
    static Ref<IslandVisual> Current();

    Ref<Vantreel::IslandConfig> IslandConfig() const;

    /// Empty when the object has no view, or one of another class.
    template <class T>
    Ref<T> FindVisualObject(std::string_view objID) const {
        return FindObjectView(objID).As<T>();
    }

private:
    Ref<IslandObjectView> FindObjectView(std::string_view objID) const;
};

} // namespace Vantreel
