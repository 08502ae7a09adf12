/*
 * Introduces one zombie or trap with texts, a sound and a model preview, and marks it as seen on
 * closing. OnShowing fills the labels, picks the state and starts the preview; NextClicked leads
 * to Close once the tap block has run out, and OnHidden lets the preview go. Meanwhile WhenUpdated
 * keeps EmptyHelperMenu open, which closes itself when no pop-up is active.
 */
#include "ui/system/IntroTrapZombieScreen.h"

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/SoundManager.h"
#include "framework/statemachines/StateTransitionHandler.h"
#include "framework/util/TextUtils.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "metagame/items/BaseGameItem.h"
#include "ui/loadout/Render2TextureHelper.h"
#include "ui/loadout/UIModelPreviewRigManager.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIList.h"
#include "ui/menus/UIManager.h"

namespace Vantreel {

REFLECT(IntroTrapZombieScreen, type) {
    type.FIELD(State)
        .FIELD(R2TTrap)
        .FIELD(R2TZombie)
        .FIELD(PolaroidShotEffect)
        .FIELD(Title)
        .FIELD(Description)
        .FIELD(Hitpoints)
        .FIELD(IntroSoundTrap)
        .FIELD(IntroSoundZombie)
        .FIELD(ProConLists)
        .FIELD(InteractionBlockedForSeconds)
        .HANDLER(NextClicked);
}

REFLECT(EmptyHelperMenu, type) {}

void IntroTrapZombieScreen::WhenCreated() {
    Super::WhenCreated();
    // Must be built before the first showing, because OnShowing switches the layout through it.
    _State = ActivityState<EType>(State);
}

void IntroTrapZombieScreen::OnShowing(const Model& model) {
    Super::OnShowing(model);
    // Shown at game time 12 with a block of 1 second, the screen ignores taps before 13 and
    // accepts one at exactly 13.
    InteractionBlockedUntilTime = Time::GameTime() + InteractionBlockedForSeconds;
    UIExtensions::SetText(Title, model.Title);
    UIExtensions::SetText(Description, model.Desc);
    UIExtensions::SetActive(Description, !model.Desc.empty());
    UIExtensions::Show(ProConLists, model.ProCons);
    UIExtensions::SetActive(ProConLists, !model.ProCons.empty());
    UIExtensions::SetText(Hitpoints, Utils::ToSeparatedString(model.Hitpoints));
    // A zombie wins when both are set. With neither, only the texts change and the state stays as
    // the last showing left it.
    if (model.Zombie) {
        _State.SetState(EType::Zombie);
        ShowZombiePreview(*model.Zombie);
        PlaySound(IntroSoundZombie);
    } else if (model.Trap) {
        _State.SetState(EType::Trap);
        ShowTrapPreview(*model.Trap);
        PlaySound(IntroSoundTrap);
    }
}

void IntroTrapZombieScreen::PlaySound(const WeakAssetReference& cue) {
    if (!cue.IsNullOrEmpty()) {
        SoundManager::Play(cue.Load<AudioCueConfig>(), Vector3());
    }
}

// Zombie and trap previews load into the same _Load, so that OnHidden can clear whichever was
// shown.
void IntroTrapZombieScreen::ShowZombiePreview(const ZombieConfig& zombie) {
    const auto args = MakeShared<MenuCharacter::LoadArgs>();
    args->CharacterPath = zombie.R2TModel;
    args->Image = R2TZombie;
    UIModelPreviewRigManager::CreatePreview(args);
    Render2TextureHelper::SetModel(_Load, args);
}

// Each early return leaves out only the picture: the texts are already set, and OnShowing still
// plays the sound afterwards.
void IntroTrapZombieScreen::ShowTrapPreview(const BaseGameItem& trap) {
    if (!trap.Config()) {
        return;
    }
    // The prefab depends on the item's level, so an upgraded trap can show another model than a
    // new one.
    const WeakAssetReference model = BaseGameItem::GetPrefab(*trap.Config(), trap.Level);
    if (model.IsNullOrEmpty()) {
        return;
    }
    const WeakAssetReference shown = MenuCharacter::TryGetMenuAssetReference(model);
    // The preview rig poses a model by its menu character; a template without one has no picture here.
    const Ref<SceneObject> asset = shown.Load<SceneObject>();
    if (!asset || !asset->GetComponent<MenuCharacter>()) {
        return;
    }
    const auto args = MakeShared<MenuCharacter::LoadArgs>();
    args->CharacterPath = shown;
    args->Image = R2TTrap;
    UIModelPreviewRigManager::CreatePreview(args);
    Render2TextureHelper::SetModel(_Load, args);
    if (PolaroidShotEffect) {
        // Ends a run left over from the previous introduction, so that the effect starts from its
        // beginning.
        PolaroidShotEffect->ForceEnd();
        PolaroidShotEffect->PlayRepetitive();
    }
}

// The block holds only for this handler; a direct call to Close is not delayed.
void IntroTrapZombieScreen::NextClicked() {
    if (Time::GameTime() < InteractionBlockedUntilTime) {
        return;
    }
    Close();
}

// Records what was seen before the base class closes the menu. Unlike OnShowing, it handles both
// when both are set. A trap has its item and its upgrade confirmed together, so the same screen
// serves a new trap and a new level.
void IntroTrapZombieScreen::Close() {
    if (_Model.Zombie) {
        _Model.Zombie->DiscoverType(/*save=*/true);
    }
    if (_Model.Trap) {
        _Model.Trap->ConfirmItem(/*save=*/true);
        _Model.Trap->ConfirmUpgrade(/*save=*/true);
    }
    Super::Close();
}

void IntroTrapZombieScreen::OnHidden() {
    Super::OnHidden();
    // Passing null empties _Load, so that the preview does not outlive the screen.
    Render2TextureHelper::SetModel(_Load, nullptr);
}

void IntroTrapZombieScreen::WhenUpdated() {
    const Ref<EmptyHelperMenu> helper = EmptyHelperMenu::Instance();
    // The check keeps Show from being called again on each update while the helper is already
    // open.
    if (helper && !helper->ShowingOrShown()) {
        EmptyHelperMenu::Show();
    }
}

// Waits for the last active pop-up to go rather than for one introduction, which bridges the gap
// before the next.
void EmptyHelperMenu::WhenUpdated() {
    if (!UIManager::ActivePopup()) {
        Close();
    }
}

} // namespace Vantreel
