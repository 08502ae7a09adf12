#pragma once

#include "engine/json/JsonRecord.h"
#include "framework/Vantreel.h"

namespace Vantreel {

/// Names one item of a player: an inventory item by its configuration's GUID, a camp item or a box by the id that the
/// server gave it. It travels as the bare id.
class GameItemIdentifier {
    JSON_RECORD(GameItemIdentifier);

public:
    static const GameItemIdentifier Invalid;

    std::string Id;

    GameItemIdentifier() = default;
    explicit GameItemIdentifier(std::string id) : Id(std::move(id)) {}

    /// A new random one.
    static GameItemIdentifier Server_Create();

    bool IsValid() const { return !Id.empty(); }
    const std::string& ToString() const { return Id; }
    int CompareTo(const GameItemIdentifier& other) const { return Id.compare(other.Id); }

    friend auto operator<=>(const GameItemIdentifier&, const GameItemIdentifier&) = default;
};

} // namespace Vantreel

template <>
struct std::hash<Vantreel::GameItemIdentifier> {
    std::size_t operator()(const Vantreel::GameItemIdentifier& identifier) const {
        return std::hash<std::string>()(identifier.Id);
    }
};
