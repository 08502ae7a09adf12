#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/content/packing/ContentSources.h"

namespace Engine {

/// Works "$extends" and overrides out of the sources, so that each description stands alone. It knows no classes.
class AssetExpander {
public:
    explicit AssetExpander(const ContentSources& sources) : _Sources(sources) {}

    /// Throws `FormatError` with the place of the mistake.
    const Json& Expand(const std::string& path);

    /// The assets that `path` extends or embeds directly, as far as expanding it got.
    const std::set<std::string>& BasesOf(const std::string& path) { return _Bases[path]; }
    /// The same through any number of other assets.
    bool Extends(const std::string& path, const std::string& base);

private:
    /// Where in its own file the object being expanded lies.
    struct Position {
        std::string Place;
        std::size_t Depth = 0;
    };

    const Json& Base(const Json& authored, std::string_view extension);
    void ApplyObject(Json& object, const Json& authored, const Position& position);
    void ApplyMember(Json& object, const std::string& key, const Json& authored, std::size_t depth);
    void ApplyChild(Json& object, const std::string& key, const Json& authored, Position position);
    void ApplyValue(Json& value, const Json& authored, std::size_t depth);

    const ContentSources& _Sources;
    std::map<std::string, Json> _Expanded;
    std::map<std::string, std::set<std::string>> _Bases;
    std::vector<std::string> _InProgress;
};

} // namespace Engine
