/*
 * Brings one companion per spawner into the fight once GS_Action is the active state. The first
 * spawner to get that far draws the shared roster of heroes, names and a shuffled order; the
 * others take the next place in it by advancing its counter. Spawn then creates the hero and has
 * it speak, with a text and delay that depend on whether its spawner drew the roster.
 */
#include "game/session/CompanionSpawner.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "framework/core/ResetStatics.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/actors/hero/Hero.h"
#include "game/session/GS_Action.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/hud/CompanionSpeechWidget.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/GlobalUIConfig.h"

namespace Vantreel {

REFLECT(CompanionSpawner, type) {}

std::optional<CompanionSpawner::Roster> CompanionSpawner::_Roster;
// The roster goes with the scene, so the next level draws a new one. _Random is not reset and
// carries on its sequence.
RESET_STATIC(SceneUnload, CompanionSpawner::_Roster);

namespace {

std::vector<GameItemConfigIdentifier> OtherHeroesOfPlayer() {
    const PlayerProfile& profile = PlayerProfile::Client();
    const Shared<PlayerHeroSetup> setup = profile.HeroSetup();
    std::vector<GameItemConfigIdentifier> heroes;
    for (const Shared<InventoryItem>& item : profile.InventoryItems()) {
        // Leaves out the hero being played and items with an amount of zero. Without a hero setup
        // the list stays empty and the defaults have to fill it.
        if (setup && item->Type() == EItemType::Hero && item->Amount() != 0 && item->ConfigId != setup->HeroConfigId) {
            heroes.push_back(item->ConfigId);
        }
    }
    return heroes;
}

void FillUpWithDefaultCompanions(std::vector<GameItemConfigIdentifier>& heroes) {
    const auto& defaults = MetaGameGlobalConfig::Instance()->DefaultCompanions;
    // Only as many defaults are tried as the list is short: with 3 defaults and 1 hero, the first
    // 2. One that is already present is skipped and not replaced by a later one. A negative number
    // runs no loop.
    const std::ptrdiff_t missing = std::ssize(defaults) - std::ssize(heroes);
    for (std::ptrdiff_t i = 0; i < missing; ++i) {
        if (std::ranges::count(heroes, defaults[i]->ConfigId) == 0) {
            heroes.push_back(defaults[i]->ConfigId);
        }
    }
}

std::vector<std::string> KnownNamesOfNeighbours() {
    std::vector<std::string> names;
    for (const Shared<IslandPlayerCamp>& camp : Island::Client().PlayerCamps()) {
        // Uses only names that are already known and does not wait for others, so the list may be
        // empty; WhenUpdated then falls back to the hero's own name.
        std::string name = PlayerProfile::TryGetPlayerNameIfAlreadyRequested(camp->PlayerId);
        if (camp->PlayerId != PlayerProfile::Client().Id() && !name.empty()) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::string NameOfHero(const GameItemConfigIdentifier& heroId) {
    const Ref<BaseGameItemConfig> hero = GameItemsLibrary::Instance().GetItem(heroId);
    return hero ? hero->GetName() : std::string();
}

} // namespace

CompanionSpawner::Roster CompanionSpawner::DrawRoster() {
    Roster roster;
    roster.UnlockedHeroes = OtherHeroesOfPlayer();
    FillUpWithDefaultCompanions(roster.UnlockedHeroes);
    roster.PlayerNames = KnownNamesOfNeighbours();

    std::vector<std::size_t>& order = roster.IndexPermutation;
    order.resize(roster.UnlockedHeroes.size());
    std::iota(order.begin(), order.end(), 0);
    // Swapping places keeps each index in the list exactly once. With no heroes the loop does not
    // run, so no random number is asked of an empty range.
    for (std::size_t& index : order) {
        std::swap(index, order[_Random.Next(static_cast<int>(order.size()))]);
    }
    return roster;
}

void CompanionSpawner::WhenUpdated() {
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    // Without a mission the spawner still works; with one, it must be an end fight.
    if (_IsSpawned || (mission && mission->GameMode() != MissionGameMode::EndFight) ||
        !GameMain::IsActive<GS_Action>()) {
        return;
    }
    if (!_Roster) {
        _Roster = DrawRoster();
        _FirstSpawner = true;
    }
    auto& [heroes, names, order, spawned] = *_Roster;
    // Guards the modulo below against a size of zero. _IsSpawned stays false, so the spawner looks
    // again at its next update.
    if (heroes.empty()) {
        return;
    }
    _IsSpawned = true;
    // The counter wraps round: with 3 heroes a fourth spawner gets the first in the order again.
    // The turn is used up even if the identifier proves invalid.
    const std::size_t index = order[spawned++ % order.size()];
    if (const GameItemConfigIdentifier& heroId = heroes[index]; heroId.IsValid()) {
        // Picks the name by the hero's index, not by the turn: hero 4 with 3 names gets name 1.
        // With fewer names than heroes, a name can appear twice.
        Spawn(heroId, names.empty() ? NameOfHero(heroId) : names[index % names.size()]);
    }
}

void CompanionSpawner::Spawn(const GameItemConfigIdentifier& heroId, const std::string& name) const {
    Hero::PrepareCompanion(heroId);
    const Ref<SceneObject> companion = Hero::SpawnCompanion(heroId, GetTransform().Position(), name);
    if (!companion) {
        return;
    }
    Speak(*companion);
    const Ref<Hero> hero = companion->GetComponent<Hero>();
    // Takes the skill tagged Spawn away from the companion, if it has one.
    if (const Shared<Skill> entrance = hero ? hero->FindSkill(SkillTag::Spawn) : nullptr) {
        hero->RemoveSkill(entrance);
    }
}

void CompanionSpawner::Speak(SceneObject& companion) const {
    const GlobalUIConfig& ui = *GlobalUIConfig::Instance();
    const GlobalLocalizationConfigs& texts = *GlobalLocalizationConfigs::Instance();
    const WeakAssetReference& line = _FirstSpawner ? texts.CompanionSpeechT1 : texts.CompanionSpeechT2;
    if (line.IsNullOrEmpty() || ui.CompanionSpeechWidget.IsNullOrEmpty()) {
        return;
    }
    // The others wait until the first has spoken.
    const float duration = ui.CompanionSpeechDurationInSeconds;
    // With a delay of 1 second and a duration of 3, the first bubble shows from 1 to 4 and the
    // others start at 5, one more delay after it ends.
    const float delay =
        _FirstSpawner ? ui.CompanionSpeechDelayInSeconds : 2.0f * ui.CompanionSpeechDelayInSeconds + duration;
    if (const auto bubble = WorldWidgetCanvas::CreateWidget<CompanionSpeechWidget>(ui.CompanionSpeechWidget,
                                                                                   companion.GetTransform())) {
        bubble->Init(delay, duration, line.Load<LocalizeTextAsset>());
    }
}

} // namespace Vantreel
