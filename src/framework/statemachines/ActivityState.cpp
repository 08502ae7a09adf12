/*
 * Switches scene objects on and off by state and reads the by-state form of that rule from
 * content. Reading turns lists of objects per state into one bit mask per object, which `Show`
 * then tests against the state.
 */
#include "framework/statemachines/ActivityState.h"

#include "engine/content/ContentReader.h"

namespace Vantreel {

REFLECT(ActivityStatePair, type) {
    type.FIELD(StateMask).FIELD(Target);
}

REFLECT(ActivityStatePropertyBase, type) {
    type.FIELD(Pairs);
}

void ActivityStatePropertyBase::Show(int state) const {
    for (const ActivityStatePair& pair : Pairs) {
        if (pair.Target) {
            pair.Target->SetActive(pair.IsShownIn(state));
        }
    }
}

void ActivityStatePropertyBase::HideAll() const {
    for (const ActivityStatePair& pair : Pairs) {
        if (pair.Target) {
            pair.Target->SetActive(false);
        }
    }
}

bool ActivityStatePropertyBase::ReadTargetsByState(const EnumTable& states, const Json& json, ContentReader& reader) {
    // False leaves `Pairs` untouched and tells the caller that the content is not in the by-state
    // form.
    if (!json.IsObject() || json.Has("Pairs")) {
        return false;
    }
    Pairs.clear();
    for (const auto& [name, paths] : json.Members()) {
        const std::optional<std::int64_t> state = states.Parse(name);
        if (!state) {
            throw FormatError(Format("{0} has no state \"{1}\"", states.Name(), name));
        }
        // A single path is wrapped in an array, so both forms are read alike.
        for (const auto& target :
             reader.Read<std::vector<Ref<SceneObject>>>(paths.IsArray() ? paths : Json::Array({paths}))) {
            // An object listed under several states gets one pair with several bits: under states
            // 0 and 1 its mask is 3. With separate pairs, the later one would override the earlier
            // in `Show`.
            auto pair = std::ranges::find(Pairs, target, &ActivityStatePair::Target);
            if (pair == Pairs.end()) {
                pair = Pairs.insert(pair, {.Target = target});
            }
            pair->StateMask |= ActivityStatePair::BitOf(*state);
        }
    }
    return true;
}

} // namespace Vantreel
