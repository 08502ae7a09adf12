/*
 * Runs one carousel slot: a request becomes a menu model in a preview, and the slot can be moved,
 * faded and locked-tinted while a selected hero's idle is varied. Load and ChangeWeapon either
 * start a coroutine or, while a job runs, leave a flag behind. The coroutine polls the shared
 * CurrLoadingArgs once a frame, hands the result to TakeFinishedLoad and then lets
 * ServePendingRequests carry out the waiting drop or reload. Init has to come first, because loads
 * and fades use the components it looks up.
 */
#include "ui/loadout/CarouselItemLoaderR2T.h"

#include "engine/rendering/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/core/CoroutineManager.h"
#include "game/actors/hero/HeroesCollection.h"
#include "game/session/VoiceOverManager.h"
#include "metagame/items/BaseGameItem.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/loadout/CarouseItemOverlayUIElement.h"
#include "ui/loadout/UIModelPreviewRigManager.h"
#include "ui/menus/UIList.h"

namespace Vantreel {

// Only the two materials are reflected. Init finds the canvas group and the raw image on the
// slot's own object.
REFLECT(CarouselItemLoaderR2T, type) {
    type.FIELD(Default).FIELD(HeroLocked);
}

namespace {

// Animation a hero load starts in; HeroLoading picks how far into it the hero begins.
constexpr std::string_view IdleState = "HeroScreen_Loop";
/// Seconds of game time between two looks at the idle.
constexpr float IdleSwitchSeconds = 2;
/// The start phase is one of this many values from 0 to `LatestStartPhase`.
constexpr int StartPhaseSteps = 1001;
constexpr float LatestStartPhase = 0.9f;
constexpr Color LockedTint{0.1f, 0.07f, 0.118f, 1};
/// A model in front of the camera fades from this colour.
constexpr Color FadedModel{0, 0, 0, 0.5f};
/// Level data of the model a slot shows.
constexpr int ItemModelLevel = 1;
constexpr int HeroModelLevel = 0;

// An item missing from the client's inventory counts the same as one whose entry is locked. This
// decides both the locked tint and whether the hero's voice line plays.
bool IsOwnedAndUnlocked(const Ref<BaseGameItemConfig>& config) {
    const Shared<InventoryItem> item = PlayerProfile::Client().FindInventoryItem(config);
    return item && !item->IsLocked();
}

} // namespace

// Resets the bookkeeping without destroying a model, so a slot that still shows one needs Destroy
// before it is initialised again.
void CarouselItemLoaderR2T::Init(Ref<GameItems3DCarouselView> view, Ref<RectTransform> /*parentRect*/) {
    _View = view;
    ForgetRequests();
    _CanvasGroup = GetComponent<CanvasGroup>();
    _R2TRawImage = GetComponent<RawImage>();
}

// Compares the config with nine hero references and returns the code of the first match, so a
// config equal to Jortan gives 2. A null config, a missing collection or an item outside the table
// gives 0. The result is a float because it goes straight into an animator parameter.
float CarouselItemLoaderR2T::GetCodeForPlayerConfig(const Ref<BaseGameItemConfig>& config) {
    const Ref<HeroesCollection> heroes = HeroesCollection::Instance();
    if (!config || !heroes) {
        return 0;
    }
    const std::array<std::pair<const WeakAssetReference*, float>, 9> codes{{
        {&heroes->Tarvo, 1},
        {&heroes->Belisk, 1},
        {&heroes->Quorin, 1},
        {&heroes->Feyloth, 2},
        {&heroes->Jortan, 2},
        {&heroes->Pellix, 2},
        {&heroes->Mirvane, 3},
        {&heroes->Dravik, 3},
        {&heroes->Sulwen, 3},
    }};
    for (const auto& [hero, code] : codes) {
        // An empty reference is skipped before the comparison, so an unfilled entry cannot match.
        if (!hero->IsNullOrEmpty() && heroes->IsEqualToPlayer(config, *hero)) {
            return code;
        }
    }
    return 0;
}

// Requests

void CarouselItemLoaderR2T::Load(Ref<BaseGameItemConfig> itemConfig, Ref<BaseGameItemConfig> weaponForHero) {
    if (const std::optional<Request> request = RequestFor(itemConfig, weaponForHero)) {
        LoadById(request->ItemId, request->WeaponId, request->IsHero);
    }
}

// Decides between keeping the model, queueing and starting. If B is asked for while A loads, B
// becomes the selection and the reload flag is set. When A ends, TakeFinishedLoad sees that A is
// no longer wanted and destroys it, and ServePendingRequests loads B.
void CarouselItemLoaderR2T::LoadById(const GameItemConfigIdentifier& id, const GameItemConfigIdentifier& weaponId,
                                     bool isHero) {
    Select(id, weaponId, isHero);
    if (!CurrLoadingArgs && !IsAsyncJobDone) {
        // An earlier start found nothing to load.
        IsAsyncJobDone = true;
        UpdateWorldUIElementOnTop(true);
    }
    const bool hasCompleteModel = CurrLoadingArgs && CurrLoadingArgs->IsCompleted();
    // The reload flag counts like a changed id: a queued reload of the same item must replace the
    // finished model instead of stopping at the early return below.
    if (id.Id() != CurrLoadedConfId.Id() || ReloadCurrentModelWhenAsyncJobDone) {
        if (hasCompleteModel) {
            DropModel();
        }
    } else if (hasCompleteModel) {
        return;
    }
    CurrLoadedConfId = id;
    // Only one job may run. The selection is already stored, so the flag alone is enough for the
    // running job to load the latest request when it ends.
    if (!IsAsyncJobDone) {
        ReloadCurrentModelWhenAsyncJobDone = true;
        return;
    }
    // Marked as running before the start, so that a request arriving during the load is queued and
    // does not start a second job.
    IsAsyncJobDone = false;
    ReloadCurrentModelWhenAsyncJobDone = false;
    DropModel();
    if (isHero) {
        // Takes the stored weapon and not weaponId, because Select keeps the earlier weapon when
        // weaponId is invalid.
        InstantiateHeroAsync(id, _CurrSelectedWeaponConfId);
    } else {
        InstantiateItemAsync(id);
    }
}

// Returns false when the item has no config or no prefab. No coroutine runs then, so
// IsAsyncJobDone stays false with CurrLoadingArgs null, and the next LoadById recognises that pair
// and resets it.
bool CarouselItemLoaderR2T::InstantiateItemAsync(const GameItemConfigIdentifier& itemId) {
    const Ref<BaseGameItemConfig> config = ItemOf(itemId);
    if (!config) {
        return false;
    }
    UpdateWorldUIElementOnTop(false);
    const WeakAssetReference model = BaseGameItem::GetPrefab(*config, ItemModelLevel);
    if (model.IsNullOrEmpty()) {
        return false;
    }
    CoroutineManager::StartSafeCoroutine(ItemLoading(itemId, model));
    return true;
}

bool CarouselItemLoaderR2T::InstantiateHeroAsync(const GameItemConfigIdentifier& heroId,
                                                 const GameItemConfigIdentifier& weaponId) {
    const Ref<BaseGameItemConfig> config = ItemOf(heroId);
    if (!config) {
        return false;
    }
    UpdateWorldUIElementOnTop(false);
    if (BaseGameItem::GetPrefab(*config, ItemModelLevel).IsNullOrEmpty()) {
        return false;
    }
    const WeakAssetReference character =
        MenuCharacter::TryGetMenuAssetReference(BaseGameItem::GetPrefab(*config, HeroModelLevel));
    // A weapon that cannot be resolved becomes an empty reference; the hero is loaded all the
    // same.
    const Ref<BaseGameItemConfig> weapon = ItemOf(weaponId);
    const WeakAssetReference weaponModel =
        weapon ? BaseGameItem::GetPrefab(*weapon, HeroModelLevel) : WeakAssetReference();
    CoroutineManager::StartSafeCoroutine(HeroLoading(heroId, character, weaponModel, GetCodeForPlayerConfig(config)));
    return true;
}

// Publishes its arguments in CurrLoadingArgs and then polls that member, so DropModel or a
// replacement elsewhere is noticed on the next frame.
Routine CarouselItemLoaderR2T::ItemLoading(GameItemConfigIdentifier itemId, WeakAssetReference model) {
    const Ref<CarouselItemLoaderR2T> self = this;
    const auto args = MakeShared<MenuCharacter::LoadArgs>();
    args->CharacterPath = MenuCharacter::TryGetMenuAssetReference(model);
    args->Image = _R2TRawImage;
    CurrLoadingArgs = args;
    UIModelPreviewRigManager::CreatePreview(args);
    while (true) {
        // The slot may be gone after a yield. This test must come before any use of a member, and
        // the preview is then destroyed through the local args.
        if (!self) {
            args->Destroy();
            co_return;
        }
        if (!CurrLoadingArgs || CurrLoadingArgs->IsCompleted()) {
            OnAsyncLoadingJobDone(itemId, CurrLoadingArgs);
            co_return;
        }
        co_yield EndOfFrame;
    }
}

Routine CarouselItemLoaderR2T::HeroLoading(GameItemConfigIdentifier heroId, WeakAssetReference character,
                                           WeakAssetReference weapon, float pose) {
    const Ref<CarouselItemLoaderR2T> self = this;
    const auto args = MakeShared<MenuCharacter::LoadArgs>();
    args->CharacterPath = character;
    args->WeaponPath = weapon;
    args->Animation = IdleState;
    // A random start phase keeps heroes from moving in step. A draw of 500 gives 500 * 0.9 / 1000
    // = 0.45, and the largest draw, 1000, gives 0.9.
    args->AnimationNormalizedTime =
        static_cast<float>(_Random.Next(StartPhaseSteps)) * LatestStartPhase / static_cast<float>(StartPhaseSteps - 1);
    args->Image = _R2TRawImage;
    // SetAlpha fades the model's own renderers only for loads that carry this flag.
    args->NoR2T = true;
    CurrLoadingArgs = args;
    UIModelPreviewRigManager::CreatePreview(args);
    while (true) {
        if (!self) {
            args->Destroy();
            co_return;
        }
        // Set on each pass and ahead of the completion test, so a finished model has its pose set
        // before the job is reported done.
        if (CurrLoadingArgs) {
            CurrLoadingArgs->SetAnimatorParam(HeroScreen_Hero, pose);
        }
        if (!CurrLoadingArgs || CurrLoadingArgs->IsCompleted()) {
            OnAsyncLoadingJobDone(heroId, CurrLoadingArgs);
            co_return;
        }
        co_yield EndOfFrame;
    }
}

void CarouselItemLoaderR2T::OnAsyncLoadingJobDone(const GameItemConfigIdentifier& loadedId,
                                                  const Shared<MenuCharacter::LoadArgs>& args) {
    TakeFinishedLoad(loadedId, args, [this] { DropModel(); });
    // The slot may have been faded while the model was loading, so the present alpha is applied to
    // the new renderers.
    SetAlpha(GetAlpha());
    ServePendingRequests();
}

// Carries out what was asked during the job, the drop before the reload. Both callers set
// IsAsyncJobDone first, since Load would otherwise just queue the request again.
void CarouselItemLoaderR2T::ServePendingRequests() {
    if (DestroyModelAfterLoadingDone) {
        DestroyModelAfterLoadingDone = false;
        if (CurrLoadingArgs && CurrLoadingArgs->IsCompleted()) {
            DropModel();
        }
    }
    if (!ReloadCurrentModelWhenAsyncJobDone) {
        // The overlay is told that loading is done only when no further load follows.
        UpdateWorldUIElementOnTop(true);
        return;
    }
    // The reload flag stays set on purpose until LoadById clears it; with equal ids and no flag, a
    // finished model would be kept and nothing reloaded.
    CurrLoadedConfId = _CurrSelectedItemConfId;
    Load(ItemOf(_CurrSelectedItemConfId), ItemOf(_CurrSelectedWeaponConfId));
}

// Each case also cancels a queued reload, so the slot ends up empty unless Load is called
// afterwards.
void CarouselItemLoaderR2T::Destroy() {
    if (!CurrLoadingArgs) {
        DestroyModelAfterLoadingDone = false;
        ReloadCurrentModelWhenAsyncJobDone = false;
    } else if (CurrLoadingArgs->IsCompleted() && IsAsyncJobDone) {
        DropModel();
        DestroyModelAfterLoadingDone = false;
        ReloadCurrentModelWhenAsyncJobDone = false;
    } else {
        // A load or a weapon change is still under way. A Load that follows sets the reload flag
        // again, and ServePendingRequests then drops the old model first and loads the new one.
        DestroyModelAfterLoadingDone = true;
        ReloadCurrentModelWhenAsyncJobDone = false;
    }
}

void CarouselItemLoaderR2T::DropModel() {
    if (CurrLoadingArgs) {
        CurrLoadingArgs->Destroy();
    }
    CurrLoadingArgs = nullptr;
}

// Swaps only the weapon on the present model. Null, or the weapon already selected, changes
// nothing.
void CarouselItemLoaderR2T::ChangeWeapon(const Shared<InventoryItem>& weaponItem) {
    if (!weaponItem || weaponItem->ConfigId == _CurrSelectedWeaponConfId) {
        return;
    }
    _CurrSelectedWeaponConfId = weaponItem->ConfigId;
    if (!IsAsyncJobDone) {
        // The running job may have started with the old weapon, so the whole model is loaded again
        // with the new one.
        ReloadCurrentModelWhenAsyncJobDone = true;
        return;
    }
    const Ref<BaseGameItemConfig> weapon = ItemOf(weaponItem->ConfigId);
    const WeakAssetReference model =
        weapon ? weapon->GetOrDefault(false)->GetItemPrefab(weapon->Type, 0, weapon->MaxLevel()) : WeakAssetReference();
    CoroutineManager::StartSafeCoroutine(WeaponChange(model));
}

// Occupies the slot's single job while equipping, so loads asked meanwhile are queued. Without a
// model it goes straight on to the pending requests.
Routine CarouselItemLoaderR2T::WeaponChange(WeakAssetReference weaponModel) {
    const Ref<CarouselItemLoaderR2T> self = this;
    IsAsyncJobDone = false;
    // The local copy keeps the arguments alive during the wait, even if LoadById drops the model
    // from the slot.
    if (const Shared<MenuCharacter::LoadArgs> args = CurrLoadingArgs) {
        co_yield CoroutineManager::StartSafeCoroutine(args->EquipWeapon(weaponModel));
    }
    if (!self) {
        co_return;
    }
    IsAsyncJobDone = true;
    ServePendingRequests();
}

// Moving

Tween CarouselItemLoaderR2T::MoveTo(const GameItems3DCarouselView::TransformData& trData, int indexOffset,
                                    bool /*isShow2dUI*/) {
    const bool isCentre = indexOffset == 0;
    // The intro is armed only on arrival at the centre and disarmed on leaving it. A move that
    // keeps the slot at the centre leaves the flag as it is.
    if (!_IsSelected && isCentre) {
        _PlayIntroAnimation = true;
    } else if (_IsSelected && !isCentre) {
        _PlayIntroAnimation = false;
    }
    _IsSelected = isCentre;
    // Stays set until OnTweenCompleted runs or UnlockCarousel is called.
    IsLocked = true;

    Transform& placement = GetTransform();
    // The four tweens start together at 0 and last equally long, so the completion callback on the
    // position tween stands for the whole move.
    return Tweens::Sequence()
        .Insert(0, Tweens::LocalMove(placement, trData.Pos, TweeningTime)
                       .OnComplete({this, &CarouselItemLoaderR2T::OnTweenCompleted}))
        .Insert(0, Tweens::Scale(placement, trData.Scale, TweeningTime))
        .Insert(0, Tweens::LocalRotate(placement, trData.Rot, TweeningTime))
        .Insert(0, Tweens::Float(
                       this, [this] { return GetAlpha(); }, [this](float alpha) { SetAlpha(alpha); }, trData.Alpha,
                       TweeningTime))
        .SetUnscaled();
}

void CarouselItemLoaderR2T::OnTweenCompleted() {
    IsLocked = false;
    if (_IsSelected) {
        GetTransform().SetAsLastSibling();
    }
    // The field is emptied before the call, so the callback can register another one for the next
    // move without losing it.
    if (const Callback<void()> callback = std::exchange(OnTweenCompletedCallbackOneShot, nullptr)) {
        callback();
    }
}

float CarouselItemLoaderR2T::GetAlpha() const {
    return _CanvasGroup ? _CanvasGroup->Alpha() : 1;
}

// Fades the canvas group and, for a NoR2T model with a rig and an object, its renderers too.
void CarouselItemLoaderR2T::SetAlpha(float alpha) {
    if (_CanvasGroup) {
        _CanvasGroup->SetAlpha(alpha);
    }
    const Shared<MenuCharacter::LoadArgs>& args = CurrLoadingArgs;
    if (!args || !args->NoR2T || !args->Internal.Rig || !args->Internal.Obj) {
        return;
    }
    // The lock state is read back from the material that UpdateWorldUIElementOnTop put on the
    // image, so that method has to run before the fade for a locked hero to turn black.
    const bool isLocked = _R2TRawImage && HeroLocked && _R2TRawImage->GetMaterial() == HeroLocked;
    const Color target = isLocked ? Color::Black : Color::White;
    for (const Ref<Renderer>& renderer :
         args->Internal.Obj->GetTransform().GetComponentsInChildren<Renderer>(EInactive::Include)) {
        // FadedModel still has an opacity of 0.5, so colour alone would not hide the model at
        // alpha 0; the renderer is switched off instead.
        renderer->SetEnabled(alpha > 0);
        if (alpha > 0) {
            // For an unlocked hero, alpha 0.5 gives (0.5, 0.5, 0.5, 0.75). A locked one stays
            // black and only its opacity changes.
            renderer->GetMaterial()->SetMainColor(Color::Lerp(FadedModel, target, alpha));
        }
    }
}

// Overlay and idle

void CarouselItemLoaderR2T::UpdateWorldUIElementOnTop(bool loadingDone) {
    if (const Ref<UIList> list = GetComponent<UIList>()) {
        list->Show(std::vector{CarouseItemOverlayUIElementData{_CurrSelectedItemConfId, loadingDone}});
    }
    if (!_R2TRawImage) {
        return;
    }
    // Back to the plain look first, because the slot may have shown a locked item before.
    _R2TRawImage->SetMaterial(Default);
    _R2TRawImage->SetColor(Color::White);
    if (HeroLocked && Default && !IsOwnedAndUnlocked(ItemOf(_CurrSelectedItemConfId))) {
        _R2TRawImage->SetMaterial(HeroLocked);
        _R2TRawImage->SetColor(LockedTint);
    }
}

void CarouselItemLoaderR2T::WhenEnabled() {
    _IdleSwitcher = StartRoutine(HeroAnimationSwitcher());
}

void CarouselItemLoaderR2T::WhenDisabled() {
    _IdleSwitcher.Stop();
}

// Checks every frame until a model is complete, so a new hero is picked up promptly, and then
// every two seconds. A hero is animated only while its slot is at the centre.
Routine CarouselItemLoaderR2T::HeroAnimationSwitcher() {
    while (true) {
        if (!CurrLoadingArgs || !CurrLoadingArgs->IsCompleted()) {
            co_yield EndOfFrame;
            continue;
        }
        if (!_CurrSelectedItem) {
            co_yield Seconds(IdleSwitchSeconds);
            continue;
        }
        if (_CurrSelectedItem->Type == EItemType::Hero && _IsSelected) {
            const Shared<MenuCharacter::LoadArgs> args = CurrLoadingArgs;
            args->SetAnimatorParam(HeroScreen_Variation, static_cast<float>(_Random.Next(1, 3)));
            args->SetAnimatorParam(HeroScreen_Hero, GetCodeForPlayerConfig(_CurrSelectedItem));
            if (_PlayIntroAnimation) {
                if (IsOwnedAndUnlocked(_CurrSelectedItem)) {
                    VoiceOverManager::PlayHeroSelect(_CurrSelectedItem);
                }
                args->SetAnimatorParam(HeroScreen_Pose);
                // Cleared so that the intro plays once per arrival; MoveTo arms it again.
                _PlayIntroAnimation = false;
                co_yield EndOfFrame;
                co_yield EndOfFrame;
            }
        }
        co_yield Seconds(IdleSwitchSeconds);
    }
}

} // namespace Vantreel
