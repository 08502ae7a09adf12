/*
 * Turns JSON into field values, led by the type descriptions of the registry. Read picks the way
 * by kind and calls itself for lists and optionals; structs go through ReadFields, which looks up
 * each member and reads it in turn. Two pieces of state follow the recursion: _Place, the path for
 * messages, and _Field, whose rules apply to the value being read. Both are put back after a
 * successful read only, so that _Place still points at the mistake when an error is thrown.
 */
#include "engine/content/ContentReader.h"

#include "engine/core/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

/// The number, unless it is below 0 where the field refuses that.
template <class Number>
Number Checked(Number number, const FieldInfo* field) {
    // Without a field there is no rule to apply, so a value read on its own may be negative.
    if (field && field->IsNotNegative && number < 0) {
        throw FormatError(Format("{0} is negative, which it can never be", number));
    }
    return number;
}

void ReadInteger(const ValueType& type, void* value, std::int64_t number) {
    if (!type.SetInteger(value, number)) {
        throw FormatError(Format("{0} is out of range", number));
    }
}

/// JSON has no number for infinity.
double ReadReal(const Json& json) {
    // These two texts stand for infinity; anything else must pass as a number. Callers put the
    // result through Checked, so "-Infinity" is refused where a field cannot be negative.
    if (json == "Infinity" || json == "-Infinity") {
        return (json == "Infinity" ? 1 : -1) * std::numeric_limits<double>::infinity();
    }
    return json.AsDouble();
}

[[noreturn]] void ThrowWrongForm(const ValueType& type, const Json& json) {
    // A value with contents is told by its kind and size, to keep the message short; others are
    // written out.
    const std::string found = json.Size() > 0 ? Format("{0} of {1}", json.KindName(), json.Size()) : json.ToString();
    throw FormatError(Format("{0} is not a way to write a {1}", found, SimpleTypeName(*type.CppType)));
}

} // namespace

void ContentReader::Read(const ValueType& type, void* value, const Json& json) {
    using enum ValueType::EKind;
    switch (type.Kind) {
    case Bool:
        *static_cast<bool*>(value) = json.AsBool();
        break;
    case Integer:
        ReadInteger(type, value, Checked(json.AsInt64(), _Field));
        break;
    case Float:
        *static_cast<float*>(value) = static_cast<float>(Checked(ReadReal(json), _Field));
        break;
    case Double:
        *static_cast<double*>(value) = Checked(ReadReal(json), _Field);
        break;
    case String:
        *static_cast<std::string*>(value) = json.AsString();
        // An empty text is not recorded, so fields left blank do not count as giving the same
        // text.
        if (_Field && _Field->UniqueAmong && !json.AsString().empty()) {
            _UniqueTexts.push_back({.Field = _Field, .Text = json.AsString(), .Place = _Place});
        }
        break;
    case Enum:
        ReadEnum(type, value, json);
        break;
    case Reference:
        ReadReference(type, value, json);
        break;
    case List:
        ReadList(type, value, json);
        break;
    case Optional:
        // Null leaves the optional empty. Otherwise it is given one element, which is read in
        // place; _Field stays the same, so the field's rules hold for the value inside.
        type.Reset(value, json.IsNull() ? 0 : 1);
        if (!json.IsNull()) {
            Read(*type.Element, type.At(value, 0), json);
        }
        break;
    case Struct:
        ReadStruct(type, value, json);
        break;
    case Custom:
        if (!type.ReadContent(value, json, *this)) {
            ThrowWrongForm(type, json);
        }
        break;
    }
}

void ContentReader::ReadFields(const TypeInfo& type, void* instance, const Json& json) {
    const std::size_t placeLength = _Place.size();
    for (const auto& [name, member] : json.Members()) {
        // The name "$value" is left out of the place, because content need not have written it:
        // ReadStruct may have added it.
        if (name != BareValueField) {
            _Place += (_Place.empty() ? "" : ".") + name;
        }
        const FieldInfo* const field = type.FindField(name);
        if (!field) {
            throw FormatError(name == BareValueField ? Format("a {0} is written as an object of fields", type.Name())
                                                     : Format("{0} has no such field", type.Name()));
        }
        // The outer field comes back afterwards, since a struct inside a list is followed by more
        // items that belong to that outer field.
        const FieldInfo* const outerField = std::exchange(_Field, field);
        field->Write(instance, [&](void* value) { Read(*field->Type, value, member); });
        _Field = outerField;
        // Cutting back to the old length drops whatever was added for this member:
        // "Lantern.Flames" becomes "Lantern" again.
        _Place.resize(placeLength);
    }
}

void ContentReader::ReadEnum(const ValueType& type, void* value, const Json& json) {
    if (json.IsNumber()) {
        // A number is not looked up in the table, so one without a name is accepted as long as
        // SetInteger takes it.
        return ReadInteger(type, value, json.AsInt64());
    }
    const EnumTable& table = type.Enum();
    const std::optional<std::int64_t> number = table.Parse(json.AsString());
    if (!number) {
        throw FormatError(Format("{0} is not in {1} ({2})", json, table.Name(),
                                 Strings::Join(", ", table.Members(), &EnumTable::Member::Name)));
    }
    ReadInteger(type, value, *number);
}

void ContentReader::ReadList(const ValueType& type, void* value, const Json& json) {
    const Json::ItemList& items = json.Items();
    // In a list of lists _Field is still the outer field, so the inner lists may not be empty
    // either.
    if (items.empty() && _Field && _Field->IsNotEmpty) {
        throw FormatError("the list is empty, which it can never be");
    }
    // Room for the items is made before any is read, as At needs an element to point to. A type
    // that cannot hold that many refuses here.
    if (!type.Reset(value, items.size())) {
        throw FormatError(Format("there is room for only {0} items", type.Count(value)));
    }
    const std::size_t placeLength = _Place.size();
    for (std::size_t index = 0; index < items.size(); ++index) {
        _Place += "[" + std::to_string(index) + "]";
        Read(*type.Element, type.At(value, index), items[index]);
        _Place.resize(placeLength);
    }
}

void ContentReader::ReadStruct(const ValueType& type, void* value, const Json& json) {
    // The type's own short form gets the first try. When it declines, an object is read field by
    // field, and another value goes to the "$value" field if the class has one.
    const bool wasShortForm = type.ReadContent && type.ReadContent(value, json, *this);
    if (!wasShortForm) {
        if (json.IsObject()) {
            ReadFields(type.Class(), value, json);
        } else if (type.Class().FindField(BareValueField)) {
            // The bare value is wrapped so that the usual field rules apply: 5 is read as
            // {"$value": 5}.
            ReadFields(type.Class(), value, Json::Object({{std::string(BareValueField), json}}));
        } else {
            ThrowWrongForm(type, json);
        }
    }
    // The checks run once all fields are set, and the hook only after they have passed. Structs
    // inside this one have been through both by then.
    type.Class().RunContentChecks(value);
    if (_RunsHooks) {
        type.Class().RunAfterLoad(value);
    }
}

void ContentReader::ReadReference(const ValueType& type, void* value, const Json& json) {
    const Ref<Object> object = json.IsNull() ? nullptr : Resolve(type, json);
    // The object itself is tried first; only when the field does not take it are its components
    // considered.
    if (type.SetReference(value, object.Get())) {
        return;
    }

    const Ref<SceneObject> sceneObject = object.As<SceneObject>();
    if (!sceneObject) {
        throw FormatError(
            Format("expected a {0} but found a {1}", SimpleTypeName(*type.CppType), object->GetType().Name()));
    }
    // A field for a component may name the object that carries it. The first component that fits
    // is taken, so with two of the same class the order of Components() decides.
    for (Component* const component : sceneObject->Components()) {
        if (type.SetReference(value, component)) {
            return;
        }
    }
    throw FormatError(Format("\"{0}\" has no {1}", object->Name(), SimpleTypeName(*type.CppType)));
}

} // namespace Engine
