/*
 * Registers the loading-screen data for reflection, ties the library to its asset path and looks
 * up the entry of a level scene. The lookup returns the shared entry itself, so changes made
 * through it show in the library.
 */
#include "game/level/LevelMetaDataLibrary.h"

#include "framework/core/Globals.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/util/ZzzVantreelExtensions.h"

namespace Vantreel {

REFLECT(LoadingScreenConfig, type) {
    type.FIELD(UseSideMissionScreen).FIELD(Type).FIELD(BackgroundImage).FIELD(Hints).FIELD(IslandName).FIELD(LevelName);
}

REFLECT(LevelMetaDataLibrary::LevelsMetaData, type) {
    type.FIELD(LevelLink).FIELD(LoadingScreenConfig).FIELD(IslandLocationRepresentations).FIELD(Sprite);
}

REFLECT(LevelMetaDataLibrary, type) {
    type.FIELD(DefaultLoadingScreenConfig).FIELD(FirstLoadingScreenConfig).FIELD(Entries);
}

GLOBAL(LevelMetaDataLibrary, "Assets/GameDesign/Scenes/Level_Meta_Data_Library.asset",
       GlobalAttribute::EFallback::CreateDefaultWithError);

Ref<LevelMetaDataLibrary> LevelMetaDataLibrary::Instance() {
    return Globals<LevelMetaDataLibrary>::Instance();
}

Shared<LevelMetaDataLibrary::LevelsMetaData>
LevelMetaDataLibrary::GetMetaDataForScene(const WeakAssetReference& scene) const {
    // Entries are dereferenced without a test, so the list must hold no null. The default
    // configuration is not substituted when nothing matches.
    return ZzzVantreelExtensions::Find(Entries, [&](const auto& entry) { return entry->LevelLink == scene; });
}

} // namespace Vantreel
