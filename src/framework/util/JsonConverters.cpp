#include "framework/util/JsonConverters.h"

#include "engine/text/Strings.h"

namespace Vantreel {
namespace {

const TypeInfo& ClassNamedBy(const Json& json) {
    const Json* typeName = json.Find(JsonContext::TypeMember);
    if (typeName == nullptr) {
        return DataAsset::StaticType();
    }
    // A comma brings in the name of the module. Class names are unique, so the namespaces add nothing either.
    const std::string name = Strings::Split(typeName->AsString(), ',').front();
    const TypeInfo* type = TypeInfo::Find(name.substr(name.rfind('.') + 1));
    if (type == nullptr || !type->IsA(DataAsset::StaticType()) || !type->CanCreate()) {
        throw JsonError(Format("'{0}' is not a kind of data asset", name));
    }
    return *type;
}

const FieldInfo* FindFieldIgnoreCase(const TypeInfo& type, std::string_view name) {
    if (const FieldInfo* exact = type.FindField(name)) {
        return exact;
    }
    const auto found = std::ranges::find_if(
        type.Fields(), [name](const FieldInfo& field) { return Strings::EqualsIgnoreCase(field.Name, name); });
    return found != type.Fields().end() ? &*found : nullptr;
}

/// Makes and fills the assets of one read, and destroys them again unless that succeeds.
class AssetReader {
public:
    explicit AssetReader(const JsonContext& context) : _Context(context) {}

    void Read(const Json& json, const ValueType& type, void* reference) {
        try {
            ReadAsset(json, type, reference);
        } catch (const std::exception&) {
            for (const Ref<DataAsset>& asset : _Created) {
                DestroyImmediate(asset);
            }
            throw;
        }
    }

private:
    void ReadAsset(const Json& json, const ValueType& type, void* reference) {
        if (json.IsNull()) {
            type.SetReference(reference, nullptr);
            return;
        }
        DataAsset& asset = *_Created.emplace_back(DataAsset::Create(ClassNamedBy(json)));
        if (!type.SetReference(reference, &asset)) {
            throw JsonError(Format("a {0} does not fit here", asset.GetType().Name()));
        }
        if (const JsonRecordType* record = JsonRecordType::Find(typeid(asset))) {
            record->Fill(json, asset.Address(), _Context);
        } else {
            ReadFields(json, asset.GetType(), asset.Address());
        }
    }

    void ReadFields(const Json& json, const TypeInfo& type, void* instance) {
        for (const auto& [name, member] : json.Members()) {
            if (const FieldInfo* field = FindFieldIgnoreCase(type, name)) {
                field->Write(instance, [&](void* value) { ReadValue(member, *field->Type, value); });
            }
        }
    }

    void ReadElements(std::span<const Json> items, const ValueType& type, void* list) {
        if (!type.Reset(list, items.size())) {
            throw JsonError("too many items");
        }
        for (std::size_t index = 0; index < items.size(); ++index) {
            ReadValue(items[index], *type.Element, type.At(list, index));
        }
    }

    static void SetInteger(std::int64_t number, const ValueType& type, void* value) {
        if (!type.SetInteger(value, number)) {
            throw JsonError(Format("{0} is out of range", number));
        }
    }

    void ReadValue(const Json& json, const ValueType& type, void* value) {
        using enum ValueType::EKind;
        switch (type.Kind) {
        case Bool:
            _Context.Read(json, JsonTypeOf<bool>(), value);
            break;
        case Float:
            _Context.Read(json, JsonTypeOf<float>(), value);
            break;
        case Double:
            _Context.Read(json, JsonTypeOf<double>(), value);
            break;
        case String:
            _Context.Read(json, JsonTypeOf<std::string>(), value);
            break;
        case Integer:
            SetInteger(JsonBinding::Read<std::int64_t>(json, _Context), type, value);
            break;
        case Enum:
            SetInteger(JsonScalar::ReadEnum(json, type.Enum()), type, value);
            break;
        case Reference:
            ReadAsset(json, type, value);
            break;
        case List:
            ReadElements(_Context.ItemsOf(json), type, value);
            break;
        case Optional:
            ReadElements({&json, json.IsNull() ? 0u : 1u}, type, value);
            break;
        case Struct:
            ReadFields(json, type.Class(), value);
            break;
        case Custom:
            throw JsonError("this field can only be set by content");
        }
    }

    const JsonContext& _Context;
    std::vector<Ref<DataAsset>> _Created;
};

} // namespace

bool DataAssetJsonConverter::ReadJson(const Json& json, const JsonType& type, void* value,
                                      const JsonContext& context) const {
    AssetReader(context).Read(json, *type.AssetReference, value);
    return !json.IsNull();
}

Json DataAssetJsonConverter::WriteJson(const JsonType& type, const void* value, const JsonContext& context) const {
    return type.Write(value, context);
}

bool NullableDateTimeConverter::Read(const Json& json, std::optional<DateTime>& date) const {
    date = JsonBinding::Read<std::optional<DateTime>>(json);
    return date.has_value();
}

Json NullableDateTimeConverter::Write(const std::optional<DateTime>& date) const {
    return JsonBinding::Write(date.value_or(DateTime::MinValue()));
}

} // namespace Vantreel
