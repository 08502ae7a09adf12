/*
 * Finds the heroes by loading the assets under the design directory and keeping those that are
 * hero configs. Lookups then scan that list in load order, so the first of two configs for one
 * hero item wins.
 */
#include "metagame/items/heroes/PlayerHeroLibrary.h"

#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/ResetStatics.h"

namespace Vantreel {
namespace {

constexpr std::string_view DesignDirectory = "Assets/GameDesign/";

} // namespace

RESET_STATIC(ApplicationRestart, PlayerHeroLibrary::_Instance);

PlayerHeroLibrary& PlayerHeroLibrary::Instance() {
    if (!_Instance) {
        // The pointer is set before Init runs, so a call to Instance while assets load gets the
        // partly filled library instead of starting a second one.
        _Instance = MakeShared<PlayerHeroLibrary>();
        _Instance->Init();
    }
    return *_Instance;
}

Ref<PlayerHeroConfig> PlayerHeroLibrary::FindHeroConfig(const GameItemConfigIdentifier& heroItemConfigId) {
    for (const Ref<PlayerHeroConfig>& hero : AllConfigs()) {
        if (hero->HeroItem && hero->HeroItem->ConfigId == heroItemConfigId) {
            return hero;
        }
    }
    return nullptr;
}

void PlayerHeroLibrary::Init() {
    for (const auto& file : ContentManager::FindAssets(DesignDirectory, "", "asset", ESearchOption::AllDirectories)) {
        try {
            if (const auto hero = ContentManager::Load<DataAsset>(file).As<PlayerHeroConfig>()) {
                _Entries.push_back(hero);
            }
        } catch (const std::exception& error) {
            // One broken asset costs only itself; the search goes on.
            Dbg::Warning("Skipped {0} while looking for heroes: {1}", file->AssetPath, error);
        }
    }
}

} // namespace Vantreel
