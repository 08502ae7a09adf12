/*
 * Reads and writes events whose class is named in the JSON itself. ReadJson lets ClassOf choose a
 * record by the type name and has that record create the object, while WriteJson lets the type
 * write itself and then changes only the type name. Both kinds of read failure share one log flag
 * per converter, so whichever comes first silences the other.
 */
#include "network/json/EventConverters.h"

#include "framework/core/Dbg.h"

namespace Vantreel {
namespace {

/// What the server puts before the name of an event's class.
constexpr std::string_view EventNamespace = "Vantreel.MetaGame.";

} // namespace

bool CustomJsonConverter::CanConvert(const JsonType& type) const {
    return type.SharedRecord != nullptr && type.SharedRecord().FindBase(_EventClass) != nullptr;
}

bool CustomJsonConverter::ReadJson(const Json& json, const JsonType& type, void* value,
                                   const JsonContext& context) const {
    // Emptied first, so that both the null return and a caught exception leave an empty handle
    // behind.
    type.Assign(value, nullptr);
    if (json.IsNull()) {
        return false;
    }
    try {
        const JsonRecordType& declared = type.SharedRecord();
        // Relies on CanConvert having accepted the type: FindBase gives null for a record outside
        // the event class.
        type.Assign(value, ClassOf(json, *declared.FindBase(_EventClass)).Create(json, declared, context));
        return true;
    } catch (const std::exception& exception) {
        if (ShouldLog()) {
            Dbg::Error("Unknown field while converting Json to Object: {0}", exception);
        }
        return false;
    }
}

Json CustomJsonConverter::WriteJson(const JsonType& type, const void* value, const JsonContext& context) const {
    Json json = type.Write(value, context);
    if (Json* typeName = json.Find(JsonContext::TypeMember)) {
        // Keeps only what follows the last dot, so "Vantreel.Foo" becomes "Vantreel.MetaGame.Foo".
        // Without a dot, npos + 1 wraps to 0 and the whole name is kept.
        const std::string& name = typeName->AsString();
        *typeName = std::string(EventNamespace) + name.substr(name.rfind('.') + 1);
    }
    return json;
}

const JsonRecordType& CustomJsonConverter::ClassOf(const Json& json, const JsonRecordType& plainEvent) const {
    const std::string typeName = JsonScalar::ReadText(json.Get(JsonContext::TypeMember));
    // "Vantreel.MetaGame.Foo, Module" is cut at the comma and then looked up as "Foo".
    if (const std::string name = typeName.substr(0, typeName.find(',')); name.starts_with(EventNamespace)) {
        if (const JsonRecordType* record = plainEvent.FindDerived(name.substr(EventNamespace.size()))) {
            return *record;
        }
    }
    if (ShouldLog()) {
        const std::string name(_EventClass);
        Dbg::Error("Unknown " + name + " while converting Json to " + name + ": {0}", json);
    }
    return plainEvent;
}

} // namespace Vantreel
