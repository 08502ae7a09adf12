/*
 * Builds the settings that the game's JSON is read and written with, and resolves type names to
 * records. CreateSettings joins the converters with a binder and its list of short names; Settings
 * does this once, on first use, and returns the same object from then on. The binder works in both
 * directions: NameOf writes a name that BindToType can resolve again.
 */
#include "network/json/GameJson.h"

#include "framework/util/JsonConverters.h"
#include "network/json/EventConverters.h"
#include "network/json/HttpDateTimeConvertor.h"
#include "network/json/ValueConverters.h"
#include "network/json/WeakAssetReferenceJsonConverter.h"

namespace Vantreel::GameJson {
namespace {

constexpr std::string_view GameNamespace = "Vantreel.";

} // namespace

const JsonRecordType* KnownTypesBinder::BindToType(std::string_view typeName, const JsonRecordType& declared) const {
    // A comma brings in the name of the module, and a plus sign that of a nested class.
    const std::string_view name = typeName.substr(0, typeName.find(','));
    if (name.starts_with(GameNamespace)) {
        // Everything up to the last dot or plus sign is dropped, so
        // "Vantreel.MetaGame.Outer+Inner" is looked up as "Inner". A name with the prefix never
        // reaches the list of known types.
        return declared.FindDerived(name.substr(name.find_last_of(".+") + 1));
    }
    // Without the prefix, the name must equal a listed one exactly, case included; otherwise the
    // result is null.
    return std::ranges::find(KnownTypes, name) != KnownTypes.end() ? declared.FindDerived(name) : nullptr;
}

std::string KnownTypesBinder::NameOf(const JsonRecordType& record) const {
    return std::string(GameNamespace) + record.Name();
}

JsonSettings CreateSettings() {
    auto binder = std::make_shared<KnownTypesBinder>();
    // The binder holds views and not copies, so a name added here must outlive it, as these
    // literals do.
    binder->KnownTypes = {"IslandHordeSpawner", "Island", "BaseGameItem", "InventoryItem", "CampItem", "BoxItem"};
    return {
        .Converters =
            {
                std::make_shared<DataAssetJsonConverter>(),
                std::make_shared<WeakAssetReferenceJsonConverter>(),
                std::make_shared<TolerantEnumConverter>(),
                std::make_shared<IslandEventConverter>(),
                std::make_shared<GameEventConverter>(),
                std::make_shared<HttpDateTimeConvertor>(),
                std::make_shared<TimeSpanConverter>(),
            },
        .Binder = binder,
    };
}

const JsonSettings& Settings() {
    // Never freed: the client's worker may still be reading when the process ends.
    static const JsonSettings& settings = *new JsonSettings(CreateSettings());
    return settings;
}

Json Parse(std::string_view text) {
    // Blank text is caught here because it is not a JSON document that the parser could read.
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos ? Json() : Json::Parse(text);
}

} // namespace Vantreel::GameJson
