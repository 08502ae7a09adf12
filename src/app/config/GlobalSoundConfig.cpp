/*
 * Registers the shared sound config and starts loading its cues whenever a scene has loaded. The
 * hook calls SceneLoaded, which gets the config through Instance and walks the reflected fields,
 * so the field list below decides what is preloaded. With audio disabled Instance gives null, and
 * the preloading stops there.
 */
#include "app/config/GlobalSoundConfig.h"

#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Globals.h"
#include "framework/core/Hooks.h"
#include "metagame/items/BaseGameItemConfig.h"

namespace Vantreel {

REFLECT(GlobalSoundConfig::HeroUnlockSound, type) {
    type.FIELD(Hero).FIELD(UnlockSound);
}

// SceneLoaded finds the cues through this list. A new cue that is declared in the header but not
// added here is not preloaded.
REFLECT(GlobalSoundConfig, type) {
    type.FIELD(HeroUnlockSounds).FIELD(ResourceCollect).FIELD(ResourceCountGoesUp).FIELD(ResourceGemsReceive);
    type.FIELD(TrapMenuOpen).FIELD(TrapDragOutOfMenu).FIELD(TrapDropInCamp).FIELD(TrapRotate).FIELD(ElectricGateFlash);
    type.FIELD(ZombieAlarmed).FIELD(ActivateHazardSound).FIELD(SlowMotion).FIELD(HarvestMetalsSound);
    type.FIELD(SuitcaseAppearSound).FIELD(OpenSuitcaseSound).FIELD(CloseSuitcaseSound).FIELD(CountingUpSound);
    type.FIELD(MenuOpenSound).FIELD(MenuCloseSound).FIELD(TabTapSound).FIELD(UIScrollSound).FIELD(UIScrollEnd);
    type.FIELD(ItemUnlockedSound).FIELD(ItemUpgradingStartSound).FIELD(MainMenuPlaySound).FIELD(MainMenuLogoSound);
    type.FIELD(UseGemsSound).FIELD(SellSound).FIELD(NegativeFeedback).FIELD(PremiumPassConfirmation);
    type.FIELD(TapIslandObjectsSound).FIELD(IslandZoomInSound).FIELD(IslandZoomOutSound).FIELD(SurvivorGainedSound);
    type.FIELD(NewCampLevelReached).FIELD(SurvivorsRescuedSummarySound).FIELD(FireworkSound).FIELD(FinishedSound);
    type.FIELD(Horde_Level1_Sound).FIELD(Horde_Level2_Sound).FIELD(Horde_Level3_Sound).FIELD(Horde_Death_Level1_Sound);
    type.FIELD(Horde_Death_Level2_Sound).FIELD(Horde_Death_Level3_Sound).FIELD(Card_Cash_Sound);
    type.FIELD(Card_Common_Sound).FIELD(Card_Rare_Sound).FIELD(Card_Epic_Sound).FIELD(Card_Legendary_Sound);
    type.FIELD(Bio_Tarvo).FIELD(Bio_Belisk).FIELD(Bio_Quorin).FIELD(Bio_Feyloth).FIELD(Bio_Jortan).FIELD(Bio_Pellix);
    type.FIELD(Bio_Mirvane).FIELD(Bio_Dravik).FIELD(Bio_Sulwen).FIELD(Bio_Premium1).FIELD(Bio_Premium2);
    type.FIELD(Bio_Premium3);
}

GLOBAL(GlobalSoundConfig, "Assets/GameDesign/Global_Sound_Config.asset",
       GlobalAttribute::EFallback::CreateDefaultWithError);
HOOK(SceneLoaded, GlobalSoundConfig::SceneLoaded);

// The switch is tested first, so the global isn't even asked for while audio is disabled. Callers
// must be ready for null.
Ref<GlobalSoundConfig> GlobalSoundConfig::Instance() {
    return SoundManager::DisableAudio ? nullptr : Globals<GlobalSoundConfig>::Instance();
}

// A linear search in which the first entry for the hero wins, so a later duplicate is ignored. A
// hero without an entry gets the empty reference.
WeakAssetReference GlobalSoundConfig::GetHeroUnlockSound(Ref<BaseGameItemConfig> heroItemConfig) const {
    const auto entry = std::ranges::find(HeroUnlockSounds, heroItemConfig, &HeroUnlockSound::Hero);
    return entry != HeroUnlockSounds.end() ? entry->UnlockSound : WeakAssetReference::Empty;
}

void GlobalSoundConfig::SceneLoaded() {
    const Ref<GlobalSoundConfig> config = Instance();
    if (!config) {
        return;
    }
    for (const FieldInfo& field : StaticType().Fields()) {
        // Skips HeroUnlockSounds, whose type is a vector. The test also makes the cast below
        // valid, since the field's address comes untyped.
        if (field.Type != &ValueTypeOf<WeakAssetReference>) {
            continue;
        }
        const auto& cue = *static_cast<const WeakAssetReference*>(field.Address(config->Address()));
        // A cue left unset in the asset has nothing to load.
        if (!cue.IsNullOrEmpty()) {
            // The load is only started here; the method doesn't wait for it.
            ContentManager::LoadAsync<AudioCueConfig>(cue);
        }
    }
}

} // namespace Vantreel
