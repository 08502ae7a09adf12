/*
 * Finds scene objects by name inside the nested JSON that describes them. FindDescendant searches
 * level by level, with ChildrenOf making each next level from the last, and returns the keys to
 * follow from the top. Steps cuts a path into the names for such searches.
 */
#include "engine/content/ObjectDescription.h"

namespace Engine::ObjectDescription {
namespace {

struct Descendant {
    // Points into the JSON being searched, which must not change during the search.
    const Json* Object;
    std::vector<std::string> Keys;
};

std::vector<Descendant> ChildrenOf(const std::vector<Descendant>& parents) {
    std::vector<Descendant> children;
    for (const Descendant& parent : parents) {
        for (const auto& [key, value] : parent.Object->Members()) {
            if (IsChildKey(key)) {
                children.emplace_back(&value, parent.Keys).Keys.push_back(key);
            }
        }
    }
    return children;
}

} // namespace

std::string_view NameInKey(std::string_view key) {
    if (IsChildKey(key)) {
        key.remove_prefix(1);
    }
    return key.substr(0, key.find('#'));
}

std::vector<std::string> FindDescendant(const Json& object, std::string_view name) {
    // The whole key is compared, so "Slot" does not find "/Slot#2"; that child has to be asked for
    // as "Slot#2".
    const std::string key = "/" + std::string(name);
    const auto hasKey = [&](const Descendant& descendant) { return descendant.Keys.back() == key; };

    // The nearest level with a match ends the search, so a deeper object of the same name does no
    // harm. The start object has no keys, but is itself never compared.
    for (auto level = ChildrenOf({{&object, {}}}); !level.empty(); level = ChildrenOf(level)) {
        const auto matches = std::ranges::count_if(level, hasKey);
        if (matches > 1) {
            throw FormatError("several objects are named \"" + std::string(name) + "\"; give more of the path");
        }
        if (matches == 1) {
            return std::ranges::find_if(level, hasKey)->Keys;
        }
    }
    throw FormatError("there is no object \"" + std::string(name) + "\"");
}

std::vector<std::string_view> Steps(std::string_view path) {
    std::vector<std::string_view> steps;
    while (!path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        if (!step.empty()) {
            steps.push_back(step);
        }
        // The last step has no slash after it, hence the limit: "Frame/Title" loses 6 characters,
        // then the remaining 5.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
    }
    return steps;
}

} // namespace Engine::ObjectDescription
