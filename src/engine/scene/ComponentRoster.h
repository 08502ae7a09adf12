#pragma once

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The components of one class that a service steps every frame, in the order they joined. A destroyed one drops out
/// by itself.
template <class T>
class ComponentRoster {
public:
    static void Add(T& component) { Immortal<ComponentRoster>()._Members.push_back(component); }

    /// Visits those that are active and enabled, and logs what a visit throws. One added meanwhile is visited too.
    template <class Visit>
    static void ForEachRunning(std::string_view place, Visit visit) {
        auto& members = Immortal<ComponentRoster>()._Members;
        std::erase_if(members, [](const Ref<T>& member) { return !member; });
        for (std::size_t i = 0; i < members.size(); ++i) {
            T* const member = members[i].Get();
            if (member && member->IsActiveAndEnabled()) {
                Guarded(place, member, [&] { visit(*member); });
            }
        }
    }

private:
    std::vector<Ref<T>> _Members;
};

} // namespace Engine
