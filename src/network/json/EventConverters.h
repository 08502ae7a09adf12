#pragma once

#include "engine/json/JsonType.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Reads `Shared` events by their "$type" so that no event can spoil the answer around it: one of an unknown class
/// becomes a plain event, and an unreadable one an empty handle. Only the first such failure is logged.
class CustomJsonConverter : public JsonConverter {
public:
    bool CanConvert(const JsonType& type) const final;
    bool ReadJson(const Json& json, const JsonType& type, void* value, const JsonContext& context) const final;
    Json WriteJson(const JsonType& type, const void* value, const JsonContext& context) const final;

protected:
    /// Takes the record of that name and its descendants.
    explicit CustomJsonConverter(std::string_view eventClass) : _EventClass(eventClass) {}

private:
    const JsonRecordType& ClassOf(const Json& json, const JsonRecordType& plainEvent) const;
    bool ShouldLog() const { return _LogOnce.exchange(false); }

    std::string_view _EventClass;
    mutable std::atomic<bool> _LogOnce = true;
};

/// The converter of the island's event log.
class IslandEventConverter final : public CustomJsonConverter {
public:
    IslandEventConverter() : CustomJsonConverter("IslandEvent") {}
};

/// The converter of the player's event feed.
class GameEventConverter final : public CustomJsonConverter {
public:
    GameEventConverter() : CustomJsonConverter("GameEvent") {}
};

} // namespace Vantreel
