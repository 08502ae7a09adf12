#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/statemachines/ActivityState.h"
#include "metagame/items/ProConData.h"
#include "ui/loadout/MenuCharacter.h"
#include "ui/menus/UIExtensions.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class RawImage;
}

namespace Vantreel {

class BaseGameItem;
class StateTransitionsCollection;
class ZombieConfig;

/// What is introduced: a zombie when `Zombie` is set, else a trap when `Trap` is set.
struct IntroTrapZombieScreenModel {
    std::string Title;
    /// Empty hides the description.
    std::string Desc;
    /// -1 for a trap.
    int Hitpoints = -1;
    /// Empty hides the lists.
    std::vector<ProConData> ProCons{};
    Ref<ZombieConfig> Zombie{};
    Shared<BaseGameItem> Trap{};
};

/// Introduces a newly unlocked trap or a newly met kind of zombie, one at a time, with a turning preview, and records
/// on closing that it has been seen.
class IntroTrapZombieScreen final : public UIMenu<IntroTrapZombieScreen, IntroTrapZombieScreenModel> {
    REFLECTED(IntroTrapZombieScreen, UIMenu<IntroTrapZombieScreen, IntroTrapZombieScreenModel>);

public:
    using Model = IntroTrapZombieScreenModel;

    ENUM(EType, Trap, Zombie);

    ActivityStateProperty<EType> State;
    Ref<RawImage> R2TTrap;
    Ref<RawImage> R2TZombie;
    /// May be unassigned.
    Ref<StateTransitionsCollection> PolaroidShotEffect;
    UIExtensions::Labels Title;
    UIExtensions::Labels Description;
    UIExtensions::Labels Hitpoints;
    WeakAssetReference IntroSoundTrap;
    WeakAssetReference IntroSoundZombie;
    UIExtensions::Parts<UIList> ProConLists;
    /// Seconds after showing during which taps are ignored.
    float InteractionBlockedForSeconds = 1.0f;
    /// Game time.
    float InteractionBlockedUntilTime = 0.0f;

    const Model& Shown() const { return _Model; }
    void NextClicked();
    void Close() override;

private:
    void WhenCreated() override;
    void WhenUpdated() override;
    void OnHidden() override;
    void OnShowing(const Model& model) override;

    void ShowZombiePreview(const ZombieConfig& zombie);
    void ShowTrapPreview(const BaseGameItem& trap);
    static void PlaySound(const WeakAssetReference& cue);

    ActivityState<EType> _State;
    Shared<MenuCharacter::LoadArgs> _Load;
};

/// Shown, and showing nothing, while introductions run, so that the screens below stay covered between two of them.
class EmptyHelperMenu final : public UIMenu<EmptyHelperMenu> {
    REFLECTED(EmptyHelperMenu, UIMenu<EmptyHelperMenu>);

private:
    void WhenUpdated() override;
};

} // namespace Vantreel
