#pragma once

#include "server/Messages.h"

namespace Server {

/// The items of a list that may be null.
const Json::ItemList& ListOf(const Json& list);
/// The entry at `index`, or the nearest one. The list must not be empty.
const Json& Clamped(const Json& list, int index);
/// Empty for null.
std::string TextOf(const Json& text);

/// The design data that the packer has exported, with the look-ups that several rules share.
class Design {
public:
    static constexpr std::string_view FileName = "serverdesign.json";

    explicit Design(const Json& data) : _Data(data) {}

    const Json& At(std::string_view name) const { return _Data.At(name); }

    // Members of the global balancing.
    const Json& Global(std::string_view name) const { return At("metaGame").At(name); }
    int Int(std::string_view name) const { return Global(name).AsInt(); }
    double Number(std::string_view name) const { return Global(name).AsDouble(); }
    bool IsOn(std::string_view toggle) const { return At("toggles").At(toggle).AsBool(); }

    const std::string& Gems() const { return Currency("gems"); }
    const std::string& Coins() const { return Currency("coins"); }
    const std::string& Metal() const { return Currency("metal"); }
    const std::string& Survivors() const { return Currency("survivors"); }

    /// Empty when there is none.
    std::string TutorialIslandId() const { return TextOf(At("tutorial").At("tutorialIslandConfigId")); }

    // These refuse the request when there is no such thing.
    const Json& Item(std::string_view configId) const;
    const Json& Island(std::string_view configId) const;
    const Json& Mission(std::string_view configId) const;

    /// The size of the grid of a camp layout, which is the GUID of its level; null when the design does not give it.
    const Json& Layout(std::string_view layoutId) const { return _Data.Get("layouts").Get(layoutId); }

    bool IsOfType(std::string_view configId, std::string_view type) const;
    /// As request bodies name it.
    int TypeNumber(std::string_view configId) const;
    bool IsUpgradedByCards(std::string_view configId) const;
    /// The cards and coins of each step, by the level that it starts from.
    const Json& CardSteps(std::string_view configId) const;
    int MaxLevel(std::string_view configId) const;
    // The requirements and the time of buying an item, and of raising it from a level.
    const Json& BuyTerms(std::string_view configId) const;
    const Json& UpgradeTerms(std::string_view configId, int level = 0) const;

    /// The price of `units` on one of the monetization's curves; at least 1.
    int GemsFor(std::string_view curveName, int units) const;
    /// None for an item that gems cannot buy.
    std::optional<int> GemsForResource(const std::string& configId, int amount) const;

private:
    const std::string& Currency(std::string_view name) const { return Global("currencies").At(name).AsString(); }

    const Json& _Data;
};

} // namespace Server
