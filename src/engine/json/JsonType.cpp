/*
 * Holds the run-time side of the JSON binding, where types are known only by their descriptions
 * and objects only as `void*`. `JsonContext` picks a converter or the type's default form for each
 * value, and `JsonRecordType` reads and writes objects member by member, calling back into the
 * context for each. A registry from C++ type to table getter lets an object be written by its
 * actual class and a type name choose a derived class. A context is copied for every member, so
 * its converter and depth apply only below that member.
 */
#include "engine/json/JsonType.h"

#include <charconv>
#include <typeindex>

#include "engine/core/Immortal.h"
#include "engine/core/TypeName.h"
#include "engine/text/Strings.h"

namespace Engine {
namespace {

// `JsonAccess::IsRegistered` adds to this map while statics are initialised, in an order C++ does
// not fix between source files, so it is reached by a call and not as a namespace-scope variable.
std::map<std::type_index, JsonRecordType::Getter>& Records() {
    return Immortal<std::map<std::type_index, JsonRecordType::Getter>>();
}

[[noreturn]] void Refuse(const Json& json, std::string_view wanted) {
    throw JsonError("expected " + std::string(wanted) + ", found " + std::string(json.KindName()));
}

// The whole text must be the number: "12" is read, but "", " 12", "+12" and "12a" are refused, and
// so is a number too large for the type.
template <class Number>
Number ParseNumber(const Json& json) {
    const std::string& text = json.AsString();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) {
        Refuse(json, "a number");
    }
    return number;
}

} // namespace

// Only the getter is stored, so no table is built here. A second entry for the same type changes
// nothing and gives false.
bool JsonRecordType::Register(const std::type_info& type, Getter getter) {
    return Records().emplace(type, getter).second;
}

const JsonRecordType* JsonRecordType::Find(const std::type_info& type) {
    const auto found = Records().find(type);
    return found != Records().end() ? &found->second() : nullptr;
}

JsonRecordType::JsonRecordType(const std::type_info& type, std::shared_ptr<void> (*create)())
    : _Name(SimpleTypeName(type)), _Create(create) {}

// The search starts with this record itself, then climbs through its bases; null means that none
// has the name.
const JsonRecordType* JsonRecordType::FindBase(std::string_view name) const {
    const JsonRecordType* record = this;
    while (record != nullptr && record->_Name != name) {
        record = record->_Base;
    }
    return record;
}

// Each getter called here builds its table if this is its first use. Checking descent as well as
// the name passes over an unrelated class with the same simple name.
const JsonRecordType* JsonRecordType::FindDerived(std::string_view name) const {
    if (name == _Name) {
        return this;
    }
    for (const auto& [type, getter] : Records()) {
        if (const JsonRecordType& record = getter(); record._Name == name && record.IsOrDerivesFrom(*this)) {
            return &record;
        }
    }
    return nullptr;
}

// Comparing addresses is enough, since each class has a single table that is never freed.
bool JsonRecordType::IsOrDerivesFrom(const JsonRecordType& base) const {
    return this == &base || (_Base != nullptr && _Base->IsOrDerivesFrom(base));
}

// An exact match anywhere goes before one that differs in case. With members "id" and "ID", the
// name "ID" finds the second, while "Id" finds whichever was added first.
const JsonRecordType::Member* JsonRecordType::FindMember(std::string_view name) const {
    auto found = std::ranges::find(_Members, name, &Member::Name);
    if (found == _Members.end()) {
        found = std::ranges::find_if(
            _Members, [name](const Member& member) { return Strings::EqualsIgnoreCase(member.Name, name); });
    }
    return found != _Members.end() ? &*found : nullptr;
}

// Members are set in the order of the JSON, those it lacks stay untouched, and unknown or
// write-only ones are passed over. If a member fails, the hooks do not run and the object keeps
// what was read before.
void JsonRecordType::Fill(const Json& json, void* object, const JsonContext& context) const {
    for (const auto& [name, value] : json.Members()) {
        const Member* member = FindMember(name);
        if (member == nullptr || !member->Read) {
            continue;
        }
        try {
            member->Read(value, object, context.ForMember(member->Converter.get()));
        } catch (const JsonError& error) {
            // Every level puts its own name in front, so a bad slot inside "item" ends as "item:
            // slot: 300 is out of range".
            throw JsonError(member->Name + ": " + error.what());
        }
    }
    for (const auto& hook : _AfterRead) {
        hook(object);
    }
}

Json JsonRecordType::Write(const void* object, const JsonContext& context) const {
    Json json = Json::Object();
    if (const auto& binder = context.Settings().Binder) {
        json.Set(JsonContext::TypeMember, binder->NameOf(*this));
    }
    for (const Member& member : _Members) {
        if (member.Write) {
            json.Set(member.Name, member.Write(object, context.ForMember(member.Converter.get())));
        }
    }
    return json;
}

// Makes an object of this class but returns a pointer to its `base` part. The check of descent
// also guards the loop below, which ends only on reaching `base` and would otherwise run past the
// topmost class.
std::shared_ptr<void> JsonRecordType::Create(const Json& json, const JsonRecordType& base,
                                             const JsonContext& context) const {
    if (_Create == nullptr || !IsOrDerivesFrom(base)) {
        throw JsonError("cannot create " + _Name + " as " + base._Name);
    }
    const std::shared_ptr<void> object = _Create();
    Fill(json, object.get(), context);

    void* basePart = object.get();
    // Each upcast moves one class up, so for C, its base B and its base A, C's upcast runs first
    // and then B's. A `void*` carries no type, so the address must be exact for the cast that
    // later reads it.
    for (const JsonRecordType* record = this; record != &base; record = record->_Base) {
        basePart = record->_Upcast(basePart);
    }
    // This shared pointer owns the whole object while pointing at its base part, so the object is
    // destroyed as the class it was made as.
    return {object, basePart};
}

// Copies the base's members, wrapped so that they get the base part of the object. The wrappers
// refer to entries in the base's table, which must therefore be complete and stay in place. Call
// it before adding own members, or the base's would replace those of the same name. The base's own
// record converter is not taken over.
void JsonRecordType::SetBase(const JsonRecordType& base, Upcast upcast) {
    _Base = &base;
    _Upcast = upcast;
    for (const Member& inherited : base._Members) {
        Member member = inherited;
        if (inherited.Read) {
            member.Read = [&inherited, upcast](const Json& json, void* object, const JsonContext& context) {
                inherited.Read(json, upcast(object), context);
            };
        }
        if (inherited.Write) {
            member.Write = [&inherited, upcast](const void* object, const JsonContext& context) {
                return inherited.Write(upcast(const_cast<void*>(object)), context);
            };
        }
        Add(std::move(member));
    }
    for (const auto& hook : base._AfterRead) {
        AddAfterRead([&hook, upcast](void* object) { hook(upcast(object)); });
    }
}

// A member with a name already present takes over its place, so a derived class can redefine an
// inherited member without changing the order of the output.
void JsonRecordType::Add(Member member) {
    if (const auto same = std::ranges::find(_Members, member.Name, &Member::Name); same != _Members.end()) {
        *same = std::move(member);
    } else {
        _Members.push_back(std::move(member));
    }
}

// The converter is replaced even by null, so one given to a member does not reach the members of
// an object inside it. The depth grows with each step into a member, which stops the writing of
// objects that lead back to themselves.
JsonContext JsonContext::ForMember(const JsonConverter* converter) const {
    JsonContext inner = *this;
    inner._MemberConverter = converter;
    if (++inner._Depth > Json::MaxDepth) {
        throw JsonError("objects are nested too deeply or refer to themselves");
    }
    return inner;
}

// The member's converter goes first, then the record's own, then those of the settings, where the
// first that fits wins. A member converter that does not fit the type is passed over, which lets
// one meant for the elements stand on a list.
const JsonConverter* JsonContext::ConverterFor(const JsonType& type) const {
    if (_MemberConverter != nullptr && _MemberConverter->CanConvert(type)) {
        return _MemberConverter;
    }
    if (type.Record != nullptr && type.Record().Converter() != nullptr) {
        return type.Record().Converter();
    }
    for (const auto& converter : _Settings->Converters) {
        if (converter->CanConvert(type)) {
            return converter.get();
        }
    }
    return nullptr;
}

// False can come only from a converter. The context handed to the converter still selects it, so
// it must not pass the same type back through that context.
bool JsonContext::Read(const Json& json, const JsonType& type, void* value) const {
    if (const JsonConverter* converter = ConverterFor(type)) {
        return converter->ReadJson(json, type, value, *this);
    }
    type.Read(json, value, *this);
    return true;
}

Json JsonContext::Write(const JsonType& type, const void* value) const {
    const JsonConverter* converter = ConverterFor(type);
    return converter != nullptr ? converter->WriteJson(type, value, *this) : type.Write(value, *this);
}

// Accepts a bare array or the wrapper that `WriteList` makes, whether or not there is a binder.
// Null counts as an empty list.
std::span<const Json> JsonContext::ItemsOf(const Json& list) const {
    if (list.IsNull()) {
        return {};
    }
    const Json* wrapped = list.Find(ValuesMember);
    return (wrapped != nullptr ? *wrapped : list).Items();
}

// Only a first entry named `TypeMember` is left out, which is where `NewMap` puts it; the same
// name further on counts as an ordinary key.
std::span<const Json::Member> JsonContext::EntriesOf(const Json& map) const {
    if (map.IsNull()) {
        return {};
    }
    const std::span<const Json::Member> entries = map.Members();
    return entries.subspan(!entries.empty() && entries.front().Name == TypeMember ? 1 : 0);
}

Json JsonContext::WriteList(Json items) const {
    if (!_Settings->Binder) {
        return items;
    }
    Json wrapper;
    wrapper.Set(TypeMember, "List").Set(ValuesMember, std::move(items));
    return wrapper;
}

Json JsonContext::NewMap() const {
    Json map = Json::Object();
    if (_Settings->Binder) {
        map.Set(TypeMember, "Map");
    }
    return map;
}

// Without a binder, a type name in the JSON has no effect and the declared class is made. With
// one, the binder picks the class, and `Create` still checks that it derives from the declared
// one.
std::shared_ptr<void> JsonContext::ReadShared(const Json& json, const JsonRecordType& declared) const {
    if (json.IsNull()) {
        return nullptr;
    }
    const Json* typeName = json.Find(TypeMember);
    if (typeName == nullptr || !_Settings->Binder) {
        return declared.Create(json, declared, *this);
    }
    const JsonRecordType* record = _Settings->Binder->BindToType(typeName->AsString(), declared);
    if (record == nullptr) {
        throw JsonError("'" + typeName->AsString() + "' is not a known kind of " + declared.Name());
    }
    return record->Create(json, declared, *this);
}

// The lookup is by exact type, so an object of a derived class without its own table is an error
// and is not written as its base. `pointee.Object` must be the start of the whole object, as
// `PointeeOf` gives it.
Json JsonContext::WriteObject(JsonPointee pointee) const {
    if (pointee.Object == nullptr) {
        return nullptr;
    }
    const JsonRecordType* record = JsonRecordType::Find(*pointee.Type);
    if (record == nullptr) {
        throw JsonError(SimpleTypeName(*pointee.Type) + " has no JSON members");
    }
    return record->Write(pointee.Object, *this);
}

// Any number but 0 is true, and "true" and "false" count in any case. Everything else is left to
// `AsBool`.
bool JsonScalar::ReadBool(const Json& json) {
    if (json.IsNumber()) {
        return json.AsDouble() != 0;
    }
    for (const bool value : {true, false}) {
        if (json.IsString() && Strings::EqualsIgnoreCase(json.AsString(), value ? "true" : "false")) {
            return value;
        }
    }
    return json.AsBool();
}

// Numbers may also come as texts. Both are held to the same range, so for an 8-bit unsigned member
// 300 and "300" fail alike.
std::int64_t JsonScalar::ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    const std::int64_t number = json.IsString() ? ParseNumber<std::int64_t>(json) : json.AsInt64();
    if (number < min || number > max) {
        throw JsonError(std::to_string(number) + " is out of range");
    }
    return number;
}

// Reading texts also brings back "NaN", "Infinity" and "-Infinity", which the text writer uses for
// values that JSON has no numbers for.
double JsonScalar::ReadNumber(const Json& json) {
    return json.IsString() ? ParseNumber<double>(json) : json.AsDouble();
}

// Numbers and flags become their JSON text, such as "7" or "true", which is also how map keys are
// made.
std::string JsonScalar::ReadText(const Json& json) {
    if (json.IsNull()) {
        return {};
    }
    return json.IsNumber() || json.IsBool() ? json.ToString() : json.AsString();
}

// A number is returned without a look at the table, so it may be one that the enum does not name;
// a text must be known to the table.
std::int64_t JsonScalar::ReadEnum(const Json& json, const EnumTable& table) {
    if (!json.IsString()) {
        return json.AsInt64();
    }
    if (const auto value = table.Parse(json.AsString(), true)) {
        return *value;
    }
    throw JsonError("'" + json.AsString() + "' is not a member of " + std::string(table.Name()));
}

} // namespace Engine
