/*
 * Turns the authored description of an asset into a complete one, with what it extends merged in
 * and its own changes applied on top. Expand keeps finished results and a stack of the files in
 * progress; Base calls it again for an extended file and notes who extends whom. Hierarchies go
 * down through ApplyObject and ApplyChild, while plain values, including the members of an object,
 * end in ApplyValue. The Position passed down holds the place for messages and the depth for
 * relative paths.
 */
#include "engine/content/packing/AssetExpander.h"

#include "engine/content/AssetPath.h"
#include "engine/content/ContentReader.h"
#include "engine/content/ObjectDescription.h"
#include "engine/text/Format.h"

namespace Engine {
namespace {

constexpr std::string_view ExtendsKey = "$extends";
constexpr std::string_view BeforeKey = "$before";
constexpr std::string_view FileRoot = "~/";

/// Runs `action` and puts `place` in front of the mistake that it reports.
template <class Action>
void At(const std::string& place, Action action) {
    try {
        action();
    } catch (const FormatError& error) {
        // At the root there is no place to name, so the mistake goes on unchanged.
        if (place.empty()) {
            throw;
        }
        throw FormatError(Format("{0}: {1}", place, error.what()));
    }
}

/// A path from the file's root stops being one when the file is embedded; a relative path stays right.
std::string MakeRelative(std::string_view pathFromRoot, std::size_t depth) {
    // One "../" for each level leads back up to the root: "~/Frame/Title" at depth 2 becomes
    // "./../../Frame/Title".
    std::string path = "./";
    for (std::size_t level = 0; level < depth; ++level) {
        path += "../";
    }
    return path += pathFromRoot.substr(FileRoot.size());
}

void RemoveInherited(Json& object, const std::string& key) {
    // Removing what is not there is a mistake, so a misspelt key or one that the base no longer
    // has gets noticed.
    if (!object.Remove(key)) {
        throw FormatError(Format("there is no \"{0}\" to remove", key));
    }
}

void MoveBefore(Json& parent, const std::string& key, const std::string& siblingName) {
    Json child = std::move(parent[key]);
    // The child is taken out before the sibling is looked up, because removing it afterwards would
    // shift the members and spoil the position found. It also means that a child cannot be put
    // before itself.
    parent.Remove(key);
    Json::MemberList& members = parent.Members();
    const auto sibling = std::ranges::find(members, "/" + siblingName, &Json::Member::Name);
    if (sibling == members.end()) {
        throw FormatError(Format("there is no sibling \"{0}\" to come before", siblingName));
    }
    members.insert(sibling, {key, std::move(child)});
}

} // namespace

const Json& AssetExpander::Expand(const std::string& path) {
    if (const auto done = _Expanded.find(path); done != _Expanded.end()) {
        return done->second;
    }
    // A file that is still on the stack has been reached again through its own bases, which would
    // otherwise recurse without end.
    if (std::ranges::find(_InProgress, path) != _InProgress.end()) {
        throw FormatError(Format("\"{0}\" extends itself", path));
    }

    const Json& authored = _Sources.At(path).Description;
    Json expanded = Json::Object();
    _InProgress.push_back(path);
    try {
        if (AssetPath::IsTemplate(path) || AssetPath::IsScene(path)) {
            ApplyObject(expanded, authored, {});
        } else {
            ApplyValue(expanded, authored, 0);
        }
    } catch (const FormatError&) {
        // The stack is unwound on failure too; otherwise the next attempt at this path would be
        // taken for a file that extends itself.
        _InProgress.pop_back();
        throw;
    }
    _InProgress.pop_back();
    return _Expanded[path] = std::move(expanded);
}

bool AssetExpander::Extends(const std::string& path, const std::string& base) {
    std::set<std::string> reached;
    std::vector<std::string> toVisit = {path};
    while (!toVisit.empty()) {
        const std::set<std::string>& bases = BasesOf(toVisit.back());
        toVisit.pop_back();
        // Only bases not reached before are visited, so one shared by several files is followed
        // once and a loop ends. The starting path is not entered as reached, so it does not count
        // as its own base.
        std::ranges::copy_if(bases, std::back_inserter(toVisit),
                             [&](const std::string& each) { return reached.insert(each).second; });
    }
    return reached.contains(base);
}

const Json& AssetExpander::Base(const Json& authored, std::string_view extension) {
    const std::string& path = authored.At(ExtendsKey).AsString();
    const bool isHierarchy = AssetPath::IsTemplate(path) || AssetPath::IsScene(path);
    // An empty extension means a plain value, which may extend anything but a template or scene.
    // Otherwise the extension must be the same.
    if (extension.empty() ? isHierarchy : AssetPath::Extension(path) != extension) {
        throw FormatError(Format("\"{0}\" is not the kind of asset that can be extended here", path));
    }
    // Recorded for the file on top of the stack, so these are direct bases only; Extends follows
    // the rest.
    _Bases[_InProgress.back()].insert(path);
    return Expand(path);
}

void AssetExpander::ApplyObject(Json& object, const Json& authored, const Position& position) {
    // Only this step is wrapped here. Members and children add their own full place, and a wrapper
    // around the loop as well would put it in front twice.
    At(position.Place, [&] {
        if (authored.Has(ExtendsKey)) {
            const bool isRoot = position.Depth == 0;
            // The root of a file extends its own kind, a scene a scene; an object further down can
            // only extend a template. The base replaces whatever the object had inherited so far.
            object = Base(authored, isRoot ? AssetPath::Extension(_InProgress.back()) : AssetPath::TemplateExtension);
        } else if (!authored.IsObject()) {
            throw FormatError(Format("expected an object but found {0}", authored.KindName()));
        }
    });

    // Changes are applied in the order written, so a path can reach a child that was added above
    // it.
    for (const auto& [key, value] : authored.Members()) {
        if (ObjectDescription::IsChildKey(key)) {
            ApplyChild(object, key, value, position);
        } else if (key != ExtendsKey && key != BeforeKey) {
            At(position.Place.empty() ? key : Format("{0}: {1}", position.Place, key),
               [&] { ApplyMember(object, key, value, position.Depth); });
        }
    }
}

void AssetExpander::ApplyMember(Json& object, const std::string& key, const Json& authored, std::size_t depth) {
    // Null removes a whole member of the object. Deeper inside a value it has no such meaning, and
    // ApplyValue writes it as null.
    if (authored.IsNull()) {
        RemoveInherited(object, key);
    } else if (ObjectDescription::IsComponentKey(key) && !authored.IsObject()) {
        // A bare value for a component changes only its "$value" and keeps the other inherited
        // fields: "Light": 3 sets "$value" to 3 inside "Light".
        ApplyValue(object[key][ContentReader::BareValueField], authored, depth);
    } else {
        ApplyValue(object[key], authored, depth);
    }
}

void AssetExpander::ApplyChild(Json& object, const std::string& key, const Json& authored, Position position) {
    position.Place += key;
    Json* parent = &object;
    std::string childKey = key;

    // "/Name" adds a child if need be. A longer path only finds what exists, so a slip in it cannot pass unnoticed.
    const bool isPath = key.rfind('/') != 0;
    At(position.Place, [&] {
        if (ObjectDescription::Steps(key).empty()) {
            throw FormatError("an object needs a name");
        }
        if (!isPath) {
            ++position.Depth;
            return;
        }
        Json* found = &object;
        for (const std::string_view step : ObjectDescription::Steps(key)) {
            for (const std::string& stepKey : ObjectDescription::FindDescendant(*found, step)) {
                // Both pointers move down together, so that in the end the parent holds the object
                // found and childKey is its key there, as removing and moving need.
                parent = std::exchange(found, found->Find(stepKey));
                childKey = stepKey;
                // Depth counts the levels passed, not the steps written. If "/Frame/Title" finds
                // Title inside a child of Frame, it grows by 3, which keeps relative paths right.
                ++position.Depth;
            }
        }
    });

    if (authored.IsNull()) {
        return At(position.Place, [&] { RemoveInherited(*parent, childKey); });
    }
    if (!parent->Has(childKey)) {
        parent->Set(childKey, Json::Object());
    }
    ApplyObject((*parent)[childKey], authored, position);
    // Moving comes last, when the child is complete, since it takes the child out of its slot and
    // puts it in again elsewhere. It works for inherited children as well as new ones.
    if (const Json* sibling = authored.Find(BeforeKey)) {
        At(position.Place, [&] { MoveBefore(*parent, childKey, sibling->AsString()); });
    }
}

void AssetExpander::ApplyValue(Json& value, const Json& authored, std::size_t depth) {
    if (authored.IsString() && authored.AsString().starts_with(FileRoot)) {
        // The path is rewritten while the depth in its own file is known; once merged into another
        // file, that root would be lost.
        value = MakeRelative(authored.AsString(), depth);
    } else if (authored.IsArray()) {
        // An array replaces the inherited one as a whole, and its items are built from null, so
        // nothing is merged into them.
        value = Json::Array();
        for (const Json& item : authored.Items()) {
            ApplyValue(value.Add(nullptr), item, depth);
        }
    } else if (authored.IsObject()) {
        // There are three starting points: the extended asset, an empty object when a "$type" is
        // given or no object was inherited, or else the inherited object. In the last case {"B":
        // 3} over {"A": 1, "B": 2} gives {"A": 1, "B": 3}.
        if (authored.Has(ExtendsKey)) {
            value = Base(authored, {});
        } else if (authored.Has("$type") || !value.IsObject()) {
            value = Json::Object();
        }
        for (const auto& [name, member] : authored.Members()) {
            if (name != ExtendsKey) {
                ApplyValue(value[name], member, depth);
            }
        }
    } else {
        value = authored;
    }
}

} // namespace Engine
