/*
 * Builds the objects that a JSON description stands for, either a data asset or a tree of scene
 * objects. `CreateObjects` makes the root and a `Node` for each scene object, `FillFields` then
 * reads the fields and resolves references through the given links, and `RunHooks` comes last. The
 * order matters because a reference may lead to an object that is described later, or to an asset
 * whose own fields are still unread. `_Place` follows the reading, so that an error can name the
 * spot, and `_Current` is the node from which object paths start.
 */
#include "engine/content/AssetBuilder.h"

#include "engine/content/AssetBundle.h"
#include "engine/content/AssetPath.h"
#include "engine/content/ObjectDescription.h"
#include "engine/content/PackedAsset.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"

namespace Engine {
namespace {

constexpr std::string_view TypeKey = "$type";
constexpr std::string_view NameKey = "$name";

// The class must exist, derive from `base` and be possible to create; otherwise a `FormatError`
// tells which of these failed.
const TypeInfo& FindClass(std::string_view name, const TypeInfo& base) {
    const TypeInfo* const type = TypeInfo::Find(name);
    if (!type) {
        throw FormatError(Format("there is no class \"{0}\"", name));
    }
    if (!type->IsA(base)) {
        throw FormatError(Format("{0} is not a {1}", name, base.Name()));
    }
    if (!type->CanCreate()) {
        throw FormatError(Format("{0} is abstract", name));
    }
    return *type;
}

// `Class` may be unset, so it is tested before it is called.
bool RefersToDataAssets(const ValueType& reference) {
    return reference.Class && reference.Class().IsA(DataAsset::StaticType());
}

/// Puts `replacement` wherever `json` holds a value equal to `original`.
void ReplaceEqual(Json& json, const Json& original, const Json& replacement) {
    // A replaced value is not searched again, so a replacement that contains `original` does not
    // lead to endless recursion.
    if (json == original) {
        json = replacement;
    } else if (json.IsObject()) {
        for (auto& member : json.Members()) {
            ReplaceEqual(member.Value, original, replacement);
        }
    } else if (json.IsArray()) {
        for (Json& item : json.Items()) {
            ReplaceEqual(item, original, replacement);
        }
    }
}

// Joins a place and a detail: "/Door" and "position" give "/Door: position". With no place, the
// detail stands alone.
std::string Inside(std::string_view place, std::string_view key) {
    return place.empty() ? std::string(key) : Format("{0}: {1}", place, key);
}

} // namespace

AssetBuilder::AssetBuilder(std::string assetPath, Json description, EPurpose purpose)
    : ContentReader(purpose == EPurpose::Use),
      _AssetPath(std::move(assetPath)),
      _Description(std::move(description)),
      _Purpose(purpose) {}

void AssetBuilder::CreateObjects() {
    const std::string name(AssetPath::NameWithoutExtension(_AssetPath));
    WithPlace([&] {
        if (AssetPath::IsTemplate(_AssetPath) || AssetPath::IsScene(_AssetPath)) {
            const Ref<SceneObject> root = SceneObject::CreateTemplate(name);
            // The root is stored before its nodes are made, so that `Discard` can reach it when
            // `CreateNode` throws.
            _Root = root;
            CreateNode(_Description, root, nullptr, "");
        } else {
            _Root = DataAsset::CreateUnloaded(FindClass(_Description.At(TypeKey).AsString(), DataAsset::StaticType()));
            _Root->SetName(name);
        }
    });
}

void AssetBuilder::FillFields(IAssetLinks& links) {
    _Links = &links;
    WithPlace([&] {
        // A data asset has no nodes, so for it the loop below does nothing and `_Current` stays
        // null, which makes `Resolve` reject object paths.
        if (const Ref<DataAsset> asset = _Root.As<DataAsset>()) {
            ReadAssetFields(*asset, _Description);
        }
        for (const Node& node : _Nodes) {
            _Current = &node;
            for (const auto& [key, component] : node.Components) {
                _Place = Inside(node.Place, key);
                // Reads into the component made for this key by `CreateComponent`. By now every
                // node and its described components exist, so a field can refer to any of them.
                ReadFields(component->GetType(), component->Address(), node.Description->At(key));
            }
        }
    });
    _Links = nullptr;
}

void AssetBuilder::RunHooks() {
    // Embedded assets finish before the root and the components that may hold them, and an inner
    // one before the one around it.
    for (const Ref<DataAsset>& embedded : _Embedded) {
        embedded->FinishLoading();
    }
    if (const Ref<DataAsset> asset = _Root.As<DataAsset>()) {
        asset->FinishLoading();
    }
    for (const Node& node : _Nodes) {
        // Goes through the components on the object rather than `node.Components`, so those that
        // the description does not mention get their hook as well.
        for (const Ref<Component>& component : node.Object->GetComponents<Component>()) {
            Guarded("after loading", component.Get(), [&] { component->GetType().RunAfterLoad(component->Address()); });
        }
    }
}

std::optional<Json> AssetBuilder::PackedDescription() const {
    const auto* const root = dynamic_cast<const IPackedAsset*>(_Root.Get());
    // `_Packed` is filled only under `EPurpose::Check`, so for other purposes the embedded assets
    // do not count here.
    if (!root && _Packed.empty()) {
        return std::nullopt;
    }
    Json packed = _Description;
    // Equal descriptions build equal assets, so each is replaced wherever it stands, and inner ones first.
    for (const auto& [asset, description] : _Packed) {
        ReplaceEqual(packed, description, dynamic_cast<const IPackedAsset&>(*asset).Pack(description));
    }
    // The root packs last, from a description in which the replacements have been made.
    if (root) {
        packed = root->Pack(packed);
    }
    return packed;
}

void AssetBuilder::Discard() {
    DestroyImmediate(_Root);
    for (const Ref<DataAsset>& embedded : _Embedded) {
        DestroyImmediate(embedded);
    }
}

// Turns any standard exception from `stage` into a `FormatError` that starts with the place.
// `stage` must set `_Place` before each step that can fail, since its last value is what gets
// reported.
void AssetBuilder::WithPlace(const std::function<void()>& stage) {
    _Place.clear();
    try {
        stage();
    } catch (const std::exception& error) {
        throw FormatError(Inside(_Place, error.what()));
    }
}

void AssetBuilder::CreateNode(const Json& description, Ref<SceneObject> object, const Node* parent, std::string place) {
    // References into a deque survive `emplace_back`, so `node` and the `Parent` pointers stay
    // valid while the recursion adds more. `Description` points into `_Description`, which must
    // therefore not change while nodes exist.
    Node& node = _Nodes.emplace_back(
        Node{.Description = &description, .Parent = parent, .Place = std::move(place), .Object = object});

    for (const auto& [key, value] : description.Members()) {
        if (ObjectDescription::IsChildKey(key)) {
            continue;
        }
        _Place = Inside(node.Place, key);
        // Every key of a scene's root that is not a child ends here, so the passes below find only
        // children in it.
        if (IsSceneRoot(node)) {
            throw FormatError("a scene has only children, whose keys start with \"/\"");
        }
        if (ObjectDescription::IsComponentKey(key)) {
            CreateComponent(node, key);
        }
    }

    // A component may have replaced the transform, so the placement comes after them and the children last.
    for (const auto& [key, value] : description.Members()) {
        if (!ObjectDescription::IsChildKey(key) && !ObjectDescription::IsComponentKey(key)) {
            _Place = Inside(node.Place, key);
            ReadProperty(*object, key, value);
        }
    }
    for (const auto& [key, value] : description.Members()) {
        if (ObjectDescription::IsChildKey(key)) {
            const std::string name(ObjectDescription::NameInKey(key));
            const Ref<SceneObject> child = SceneObject::Create(name, object->GetTransform());
            // The child starts with its parent's layer, which was read in the pass above. A
            // "layer" of its own replaces it in the recursive call.
            child->SetLayer(object->Layer());
            // Child keys start with "/", so places grow into paths: "/House" and "/Door" give
            // "/House/Door".
            CreateNode(value, child, &node, node.Place + key);
        }
    }
}

void AssetBuilder::CreateComponent(Node& node, const std::string& key) {
    const TypeInfo& type = FindClass(ObjectDescription::NameInKey(key), Component::StaticType());

    // The object may have one already: its transform, or one that an earlier component requires.
    const auto components = node.Object->Components();
    // Takes a component of exactly this type that no earlier key has claimed. Two keys of one
    // class thus get two components, even when the first of them took over an existing one.
    const auto undescribed = std::ranges::find_if(components, [&](const Component* component) {
        return &component->GetType() == &type &&
               std::ranges::none_of(node.Components, [&](const auto& entry) { return entry.second == component; });
    });
    node.Components.emplace_back(key, undescribed != components.end() ? *undescribed : node.Object->AddComponent(type));
}

void AssetBuilder::ReadProperty(SceneObject& object, std::string_view name, const Json& json) {
    if (name == "position") {
        object.GetTransform().SetLocalPosition(Read<Vector3>(json));
    } else if (name == "rotation") {
        object.GetTransform().SetLocalRotation(Read<Quaternion>(json));
    } else if (name == "scale") {
        object.GetTransform().SetLocalScale(Read<Vector3>(json));
    } else if (name == "active") {
        object.SetActive(json.AsBool());
    } else if (name == "layer") {
        object.SetLayer(json.AsInt());
    } else if (name == "tag") {
        object.SetTag(json.AsString());
    } else {
        throw FormatError("an object has no such property (position, rotation, scale, active, layer, tag)");
    }
}

// `description` is a copy because the two special keys are removed from it. `ReadFields` then sees
// only fields, while the caller keeps the full description.
void AssetBuilder::ReadAssetFields(DataAsset& asset, Json description) {
    if (const Json* const name = description.Find(NameKey)) {
        asset.SetName(name->AsString());
    }
    description.Remove(NameKey);
    description.Remove(TypeKey);
    ReadFields(asset.GetType(), asset.Address(), description);
    // The checks run on the asset's values, so they have to come after its fields are read.
    asset.GetType().RunContentChecks(asset.Address());
}

// Tries the forms of a reference in turn: an object is an embedded asset, a well-formed asset path
// is linked, and another value may be short for an embedded asset. What is left is a path to an
// object or component near the current node.
Ref<Object> AssetBuilder::Resolve(const ValueType& reference, const Json& json) {
    if (json.IsObject()) {
        return Embed(reference, json);
    }
    if (json.IsString() && AssetPath::IsWellFormed(json.AsString())) {
        if (AssetPath::IsScene(json.AsString())) {
            throw FormatError("a scene can only be referred to weakly");
        }
        const Ref<Object> asset = _Links->Link(json.AsString());
        const Ref<Object> converted = reference.Class ? AssetAs(asset, reference.Class()) : nullptr;
        // When `AssetAs` finds nothing that fits, the linked asset itself is returned. The result
        // is null if the link gave nothing.
        return converted ? converted : asset;
    }
    if (RefersToDataAssets(reference) && reference.Class().FindField(BareValueField)) {
        // A class with a field named `BareValueField` can be written as just that value: 5 is read
        // like an object whose only member is that field with the value 5.
        return Embed(reference, Json::Object({{std::string(BareValueField), json}}));
    }
    if (!_Current || RefersToDataAssets(reference)) {
        throw FormatError(Format("{0} is not the path of an asset", json));
    }
    return ResolveObjectPath(json.AsString());
}

Ref<DataAsset> AssetBuilder::Embed(const ValueType& reference, const Json& description) {
    // "$type" may be left out when the field's class is a data asset, and that class is then used.
    // A "$type" that is present wins.
    const bool takesClassOfField = !description.Has(TypeKey) && RefersToDataAssets(reference);
    const std::string_view className =
        takesClassOfField ? reference.Class().FullName() : description.At(TypeKey).AsString();

    const Ref<DataAsset> asset = DataAsset::CreateUnloaded(FindClass(className, DataAsset::StaticType()));
    // This is the default name; a "$name" in the description replaces it in `ReadAssetFields`.
    asset->SetName(_Root->Name());
    try {
        ReadAssetFields(*asset, description);
    } catch (...) {
        // The asset is not in `_Embedded` yet, so `Discard` would not find it, and it has to be
        // destroyed here.
        DestroyImmediate(asset);
        throw;
    }
    if (_Purpose == EPurpose::Check && dynamic_cast<const IPackedAsset*>(asset.Get())) {
        _Packed.emplace_back(asset, description);
    }
    // Added only after its fields are read, and thus after the assets embedded in it, which gives
    // `_Embedded` its inner-first order.
    return _Embedded.emplace_back(asset);
}

Ref<Object> AssetBuilder::ResolveObjectPath(std::string_view text) const {
    // The part before the first colon leads to a node and the rest is a component's key there.
    // Without a colon the whole text is the path and the object itself is meant.
    const std::size_t colon = text.find(':');
    const Node& node = FindNode(text.substr(0, colon));
    if (colon == std::string_view::npos) {
        return node.Object;
    }

    const std::string_view key = text.substr(colon + 1);
    // Only components with a key in the description can be found this way, not those that were
    // added because another one requires them.
    const auto found = std::ranges::find_if(node.Components, [&](const auto& entry) { return entry.first == key; });
    if (found == node.Components.end()) {
        throw FormatError(Format("\"{0}\" has no component \"{1}\"", node.Object->Name(), key));
    }
    return found->second;
}

const AssetBuilder::Node& AssetBuilder::FindNode(std::string_view path) const {
    // Starts at the node whose fields are being read, so `_Current` must be set; `Resolve` checks
    // that.
    const Node* node = _Current;
    for (const std::string_view step : ObjectDescription::Steps(path)) {
        if (step == "..") {
            node = node->Parent;
        } else if (step != ".") {
            const Json* description = node->Description;
            for (const std::string& key : ObjectDescription::FindDescendant(*description, step)) {
                description = description->Find(key);
            }
            // Nodes are matched by the address of their description, not its content, so two
            // objects described alike stay apart. Each description below the root has a node,
            // since `CreateObjects` has finished.
            node = &*std::ranges::find(_Nodes, description, &Node::Description);
        }
        // Tested after each step, so ".." from the root throws before a further step could use the
        // null pointer.
        if (!node) {
            throw FormatError(Format("\"{0}\" leads above the root", path));
        }
    }
    // Passing through the scene's root is allowed and ending there is not: from a top-level object
    // "../Lamp" finds a sibling, while ".." alone throws.
    if (IsSceneRoot(*node)) {
        throw FormatError(Format("\"{0}\" is the scene, not an object in it", path));
    }
    return *node;
}

bool AssetBuilder::IsSceneRoot(const Node& node) const {
    return !node.Parent && AssetPath::IsScene(_AssetPath);
}

} // namespace Engine
