#include "server/world/Starter.h"

#include "server/world/Inventory.h"
#include "server/world/Membership.h"

namespace Server {
namespace {

void GiveStarterItems(World& world, Player& player) {
    Inventory inventory(world, player);
    for (const Json& starter : ListOf(world.Rules.Global("starterGameItems"))) {
        const std::string& configId = starter.At("itemConfigId").AsString();
        inventory.SetLevel(configId, 1);
        inventory.Add(configId, starter.At("amount").AsInt());
    }
}

void GiveLoadouts(const Design& rules, Player& player) {
    player.SelectedHeroId = rules.Global("defaultHeroConfigId").AsString();
    for (const auto& [guid, hero] : rules.At("heroes").Members()) {
        player.Loadouts.push_back({
            .HeroId = hero.At("heroItemId").AsString(),
            .WeaponId = hero.At("defaultWeaponItemId").AsString(),
            .ConsumableIds = FromWire<std::vector<std::string>>(rules.Global("defaultEquippedConsumableIds")),
            .Companion = Json::Object({{"companionConfigId", rules.Global("defaultCompanionConfigId")}}),
        });
    }
}

} // namespace

void EquipNewcomer(World& world, Player& player, bool skipsTutorial) {
    const Design& rules = world.Rules;
    player.Books.LastSeen = world.Now;
    GiveStarterItems(world, player);
    GiveLoadouts(rules, player);

    const bool playsTutorial =
        !skipsTutorial && !rules.IsOn("featureToggleSkipTutorial") && !rules.TutorialIslandId().empty();
    if (const std::string& configId = rules.At("defaultIsland").AsString(); !playsTutorial && !configId.empty()) {
        Join(world, player, CreateIsle(world, configId));
    }
}

} // namespace Server
