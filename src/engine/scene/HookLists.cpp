/*
 * Starts components once and calls their per-frame hooks in a steady order. Enter puts a component
 * on the waiting list for its start and on the joining list of each hook that it is not yet listed
 * for. Run starts what waits, merges the joining entries and then walks the members. Members
 * change only in Refresh, before the walk, so a hook may enable, disable or destroy components
 * during it.
 */
#include "engine/scene/HookLists.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

struct HookLists::Entry {
    explicit Entry(Component& component)
        : Target(component), Rank(component.GetType().Order(), component.InstanceId()) {}

    bool operator<(const Entry& other) const { return Rank < other.Rank; }

    Ref<Component> Target;
    // Class order first, then instance id: (-100, 7) comes before (0, 3), and that before (0, 9).
    // It is stored here so that an entry can still be sorted after its target is gone.
    std::pair<int, int> Rank;
};

struct HookLists::List {
    EFrameHooks Hook;
    std::string_view Name;
    void (Component::*Method)();
    std::vector<Entry> Members = {};
    std::vector<Entry> Joining = {};
    // Set during a walk, when erasing would disturb the iteration; the next Refresh does the
    // erasing.
    bool HasLeavers = false;
};

struct HookLists::State {
    std::vector<Entry> Unstarted;
    std::vector<Entry> Starting;
    std::array<List, 3> Lists = {{
        {EFrameHooks::FixedUpdate, "WhenFixedUpdated", &Component::WhenFixedUpdated},
        {EFrameHooks::Update, "WhenUpdated", &Component::WhenUpdated},
        {EFrameHooks::LateUpdate, "WhenLateUpdated", &Component::WhenLateUpdated},
    }};
};

void HookLists::Enter(Component& component) {
    State& state = Immortal<State>();
    // A component that is disabled and enabled again before its start is queued only once.
    if (component._Stage != Component::EStage::Started && !std::exchange(component._AwaitsStart, true)) {
        state.Unstarted.emplace_back(component);
    }
    // Leaves out the hooks it is listed for. One that is disabled and enabled again before a
    // Refresh keeps its old entry and is not called twice.
    const EFrameHooks missing = component.GetType().FrameHooks() & ~component._Listed;
    for (List& list : state.Lists) {
        if (HasFlag(missing, list.Hook)) {
            list.Joining.emplace_back(component);
        }
    }
    component._Listed |= missing;
}

void HookLists::RunStarts() {
    State& state = Immortal<State>();
    while (!state.Unstarted.empty()) {
        // Components that a start hook enables go to the emptied list and start in the next turn,
        // after this whole batch, even if their order is lower.
        state.Starting.swap(state.Unstarted);
        std::sort(state.Starting.begin(), state.Starting.end());
        for (const Entry& entry : state.Starting) {
            Component* const component = entry.Target.Get();
            if (!component) {
                continue;
            }
            // Cleared even if the component is not running, so that Enter can queue it again when
            // it is next enabled.
            component->_AwaitsStart = false;
            if (component->_IsRunning) {
                component->_Stage = Component::EStage::Started;
                Guarded("WhenStarted", component, [component] { component->WhenStarted(); });
            }
        }
        state.Starting.clear();
    }
}

void HookLists::Refresh(List& list) {
    if (std::exchange(list.HasLeavers, false)) {
        std::erase_if(list.Members, [&list](const Entry& entry) {
            Component* const component = entry.Target.Get();
            // Clearing the bit lets Enter list the component again later. One that is running
            // again by now keeps its place.
            if (component && !component->_IsRunning) {
                component->_Listed &= ~list.Hook;
            }
            return !component || !component->_IsRunning;
        });
    }
    std::sort(list.Joining.begin(), list.Joining.end());
    for (const Entry& entry : list.Joining) {
        list.Members.insert(std::upper_bound(list.Members.begin(), list.Members.end(), entry), entry);
    }
    list.Joining.clear();
}

void HookLists::Run(EFrameHooks hook) {
    // Starts come before the refresh, so that what they enable can still join this pass.
    RunStarts();
    List& list = *std::ranges::find(Immortal<State>().Lists, hook, &List::Hook);
    Refresh(list);
    for (const Entry& entry : list.Members) {
        Component* const component = entry.Target.Get();
        // An earlier hook of the same pass may have disabled or destroyed this component. One that
        // was enabled again but has not started is passed over without leaving the list.
        if (!component || !component->_IsRunning) {
            list.HasLeavers = true;
        } else if (component->_Stage == Component::EStage::Started) {
            Guarded(list.Name, component, [&] { (component->*list.Method)(); });
        }
    }
}

} // namespace Engine
