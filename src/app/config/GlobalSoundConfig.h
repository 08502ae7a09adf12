/*
 * Declares the shared set of sound cues as weak references, so that holding the config doesn't by
 * itself hold the audio. Code gets the object from Instance and reads a cue by its field, or asks
 * GetHeroUnlockSound for the one that belongs to a hero. The private SceneLoaded loads the single
 * cues ahead of use, and finds them by their reflected type.
 */
#pragma once

#include "engine/scene/DataAsset.h"
#include "framework/content/WeakAssetReference.h"

namespace Vantreel {

class BaseGameItemConfig;

/// The sound cues that menus and the map share. All but `HeroUnlockSounds` are preloaded with every scene.
class GlobalSoundConfig final : public DataAsset {
    REFLECTED(GlobalSoundConfig, DataAsset);

public:
    /// What is heard when one hero is unlocked.
    struct HeroUnlockSound {
        REFLECTED_VALUE(HeroUnlockSound);

        // The key of the lookup in GetHeroUnlockSound. Keep one entry for each hero, because only
        // the first match is used.
        Ref<BaseGameItemConfig> Hero;
        WeakAssetReference UnlockSound;
    };

    // The sounds sit inside a vector of structs, which the preloading doesn't look into, so an
    // unlock sound is loaded when it is wanted.
    std::vector<HeroUnlockSound> HeroUnlockSounds;

    // From here on each cue is a plain WeakAssetReference, the one type that SceneLoaded picks up.
    // A cue put into a list or a struct would drop out of the preloading.
    WeakAssetReference ResourceCollect;
    WeakAssetReference ResourceCountGoesUp;
    WeakAssetReference ResourceGemsReceive;

    // Building and fighting.
    WeakAssetReference TrapMenuOpen;
    WeakAssetReference TrapDragOutOfMenu;
    WeakAssetReference TrapDropInCamp;
    WeakAssetReference TrapRotate;
    WeakAssetReference ElectricGateFlash;
    WeakAssetReference ZombieAlarmed;
    WeakAssetReference ActivateHazardSound;
    WeakAssetReference SlowMotion;

    // Rewards.
    WeakAssetReference HarvestMetalsSound;
    WeakAssetReference SuitcaseAppearSound;
    WeakAssetReference OpenSuitcaseSound;
    WeakAssetReference CloseSuitcaseSound;
    WeakAssetReference CountingUpSound;

    // Menus.
    WeakAssetReference MenuOpenSound;
    WeakAssetReference MenuCloseSound;
    WeakAssetReference TabTapSound;
    WeakAssetReference UIScrollSound;
    WeakAssetReference UIScrollEnd;
    WeakAssetReference ItemUnlockedSound;
    WeakAssetReference ItemUpgradingStartSound;
    WeakAssetReference MainMenuPlaySound;
    WeakAssetReference MainMenuLogoSound;
    WeakAssetReference UseGemsSound;
    WeakAssetReference SellSound;
    WeakAssetReference NegativeFeedback;
    WeakAssetReference PremiumPassConfirmation;

    // The island map.
    WeakAssetReference TapIslandObjectsSound;
    WeakAssetReference IslandZoomInSound;
    WeakAssetReference IslandZoomOutSound;
    WeakAssetReference SurvivorGainedSound;
    WeakAssetReference NewCampLevelReached;
    WeakAssetReference SurvivorsRescuedSummarySound;
    WeakAssetReference FireworkSound;
    WeakAssetReference FinishedSound;
    WeakAssetReference Horde_Level1_Sound;
    WeakAssetReference Horde_Level2_Sound;
    WeakAssetReference Horde_Level3_Sound;
    WeakAssetReference Horde_Death_Level1_Sound;
    WeakAssetReference Horde_Death_Level2_Sound;
    WeakAssetReference Horde_Death_Level3_Sound;

    // Revealing a card.
    WeakAssetReference Card_Cash_Sound;
    WeakAssetReference Card_Common_Sound;
    WeakAssetReference Card_Rare_Sound;
    WeakAssetReference Card_Epic_Sound;
    WeakAssetReference Card_Legendary_Sound;

    // The voice-overs of the heroes' biographies.
    WeakAssetReference Bio_Tarvo;
    WeakAssetReference Bio_Belisk;
    WeakAssetReference Bio_Quorin;
    WeakAssetReference Bio_Feyloth;
    WeakAssetReference Bio_Jortan;
    WeakAssetReference Bio_Pellix;
    WeakAssetReference Bio_Mirvane;
    WeakAssetReference Bio_Dravik;
    WeakAssetReference Bio_Sulwen;
    WeakAssetReference Bio_Premium1;
    WeakAssetReference Bio_Premium2;
    WeakAssetReference Bio_Premium3;

    /// Empty while the game's audio is off.
    static Ref<GlobalSoundConfig> Instance();

    // Gives the empty reference for a hero without an entry, so test the result before playing it.
    WeakAssetReference GetHeroUnlockSound(Ref<BaseGameItemConfig> heroItemConfig) const;

private:
    // Static because the scene hook calls it without an object; it fetches the config itself.
    static void SceneLoaded();
};

} // namespace Vantreel
