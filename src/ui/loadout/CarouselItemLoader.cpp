/*
 * Fills one carousel slot with a model and animates the slot between its selected and unselected
 * looks. Load turns configs into a request, LoadModel decides whether to skip, queue or start it,
 * StartLoad launches the routines, and OnAsyncLoadingJobDone records and dims the renderers.
 * IsAsyncJobDone is the busy flag they share: while it is false, a new selection or a Destroy is
 * noted in a flag to be served when the job ends. Init has to come first, because StartLoad loads
 * nothing without a view.
 */
#include "ui/loadout/CarouselItemLoader.h"

#include "engine/rendering/Renderer.h"
#include "engine/tween/MaterialTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "metagame/items/BaseGameItem.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "ui/loadout/CarouseItemOverlayUIElement.h"
#include "ui/loadout/GameItems3DCarouselView.h"
#include "ui/loadout/Render2Texture.h"

namespace Vantreel {

REFLECT(CarouselItemLoader, type) {
    type.FIELD(CarouseItemOverlayUIElementPrefab).FIELD(BloodStain);
}

namespace {

constexpr std::string_view IdleState = "HeroScreen_Loop";
constexpr float UnselectedScale = 0.8f;
constexpr float HiddenOverlayScale = 0.6f;
constexpr Color SelectedStain{0.5f, 0.5f, 0.5f, 1};
constexpr Color UnselectedStain{0.35f, 0.35f, 0.35f, 1};
constexpr Color Dimmed{0.15f, 0.15f, 0.15f, 1};
const ShaderProperty TintColor("_TintColor");
const ShaderProperty MainColor("_Color");
const ShaderProperty SpecularColor("_SpecColor");

} // namespace

void CarouselItemLoader::Init(Ref<GameItems3DCarouselView> view, Ref<RectTransform> parentRect) {
    ForgetRequests();
    _View = view;
    _ParentRect = parentRect;
    // Builds the overlay only if _ParentRect is set, so it follows the assignments.
    SetWorldUIVisible(true);
}

void CarouselItemLoader::SetWorldUIVisible(bool showOverlayUI) {
    if (!showOverlayUI) {
        if (_CarouseItemOverlayUIElement) {
            _CarouseItemOverlayUIElement->GetSceneObject().SetActive(false);
        }
        return;
    }
    // An existing overlay ends the call here, so the slot does not get a second one.
    if (_CarouseItemOverlayUIElement || !_ParentRect || CarouseItemOverlayUIElementPrefab.IsNullOrEmpty()) {
        return;
    }
    const Ref<SceneObject> overlay = ContentManager::Instantiate<SceneObject>(CarouseItemOverlayUIElementPrefab);
    _CarouseItemOverlayUIElement = overlay ? overlay->GetComponent<CarouseItemOverlayUIElement>() : nullptr;
    if (!_CarouseItemOverlayUIElement) {
        Dbg::Error(this, "failed to load CarouseItemOverlayUIElement");
        return;
    }
    overlay->GetTransform().SetLocalScale(Vector3::One);
}

void CarouselItemLoader::Load(Ref<BaseGameItemConfig> itemConfig, Ref<BaseGameItemConfig> weaponForHero) {
    if (!itemConfig) {
        return;
    }
    if (const std::optional<Request> request = RequestFor(itemConfig, weaponForHero)) {
        LoadModel(request->ItemId, request->WeaponId, request->IsHero);
    }
    RefreshOverlay(IsAsyncJobDone);
}

void CarouselItemLoader::LoadModel(const GameItemConfigIdentifier& id, const GameItemConfigIdentifier& weaponId,
                                   bool isHero) {
    Select(id, weaponId, isHero);
    if (!isHero) {
        CurrLoadingObject = nullptr;
    }
    // An item never counts as loaded; a hero does once its load is over.
    const bool isShown = isHero ? CurrLoadingArgs && CurrLoadingArgs->IsCompleted() && CurrLoadingArgs->Internal.Obj
                                : static_cast<bool>(CurrLoadingObject);
    if (id.Id() == CurrLoadedConfId.Id() && !ReloadCurrentModelWhenAsyncJobDone && isShown) {
        return;
    }
    if (_View && _View->R2T) {
        _View->R2T->ResetRenderSetup();
    }
    if (CurrLoadingArgs && CurrLoadingArgs->IsCompleted() && IsAsyncJobDone) {
        DropModel();
    }
    // Set after DropModel, which empties the id. StartLoad empties it again through its own
    // DropModel, so the value lasts only if the request is queued or StartLoad gives up early.
    CurrLoadedConfId = id;
    // While a job runs, only the wish to reload is noted. Three selections in that time lead to a
    // single reload, since ServePendingRequests reads the selected ids when the job is over.
    if (!IsAsyncJobDone) {
        ReloadCurrentModelWhenAsyncJobDone = true;
        return;
    }
    ReloadCurrentModelWhenAsyncJobDone = false;
    StartLoad(id, isHero);
}

// Needs a valid config, a prefab and an active view, as both routines are started on the view. A
// hero gets its menu asset, the selected weapon and the idle animation; another item gets only its
// model.
void CarouselItemLoader::StartLoad(const GameItemConfigIdentifier& id, bool isHero) {
    const Ref<BaseGameItemConfig> config = ItemOf(id);
    if (!config) {
        Dbg::Error(_View, "Item config is invalid");
        return;
    }
    const WeakAssetReference model = BaseGameItem::GetPrefab(*config, 0);
    if (model.IsNullOrEmpty() || !_View || !_View->IsActiveAndEnabled()) {
        return;
    }
    const auto args = MakeShared<MenuCharacter::LoadArgs>();
    if (isHero) {
        const Ref<BaseGameItemConfig> weapon = ItemOf(_CurrSelectedWeaponConfId);
        args->CharacterPath = MenuCharacter::TryGetMenuAssetReference(model);
        args->WeaponPath = weapon ? BaseGameItem::GetPrefab(*weapon, 0) : WeakAssetReference();
        args->Animation = IdleState;
    } else {
        args->CharacterPath = model;
    }
    // Marked busy before the routines start, so that LoadModel queues a request that arrives from
    // here on.
    IsAsyncJobDone = false;
    // DropModel clears CurrLoadingArgs, so the new request is stored only afterwards.
    DropModel();
    CurrLoadingArgs = args;
    _View->StartRoutine(MenuCharacter::Load(args));
    _View->StartRoutine(Loading(id, args));
}

// Polls once a frame until the request completes. Both parameters are held by value, so the
// request stays alive while the routine is suspended, even if CurrLoadingArgs changes.
Routine CarouselItemLoader::Loading(GameItemConfigIdentifier id, Shared<MenuCharacter::LoadArgs> args) {
    while (!args->IsCompleted()) {
        co_yield NextFrame;
    }
    // A load that ends without a model keeps the slot waiting for the next request.
    if (!args->Internal.Obj) {
        co_return;
    }
    SceneObject& model = args->Internal.Obj->GetSceneObject();
    model.SetActive(true);
    model.GetTransform().SetParent(GetTransform(), EKeep::Local);
    OnAsyncLoadingJobDone(id, args);
}

void CarouselItemLoader::OnAsyncLoadingJobDone(const GameItemConfigIdentifier& loadedId,
                                               const Shared<MenuCharacter::LoadArgs>& args) {
    TakeFinishedLoad(loadedId, args, [this] { DropModel(); });
    // The original colours must be recorded before Dim starts to change them, and Dim walks the
    // lists filled here. Pending requests come last, as they may drop this very model.
    CollectRenderers();
    Dim(_IsSelected);
    ServePendingRequests();
}

void CarouselItemLoader::ServePendingRequests() {
    // The flag is cleared before LoadModel, which may set it again. Emptying the loaded id keeps
    // LoadModel from taking the finished model for the wanted one and returning early.
    if (ReloadCurrentModelWhenAsyncJobDone) {
        ReloadCurrentModelWhenAsyncJobDone = false;
        CurrLoadedConfId = {};
        LoadModel(_CurrSelectedItemConfId, _CurrSelectedWeaponConfId, true);
    }
    if (DestroyModelAfterLoadingDone) {
        DestroyModelAfterLoadingDone = false;
        DropModel();
    }
    RefreshOverlay(IsAsyncJobDone);
}

void CarouselItemLoader::Destroy() {
    if (!CurrLoadingArgs || !CurrLoadingArgs->Internal.Obj) {
        return;
    }
    if (IsAsyncJobDone) {
        DropModel();
    } else {
        // The end of the running job, in ServePendingRequests or WeaponChange, drops the model
        // instead.
        DestroyModelAfterLoadingDone = true;
    }
}

void CarouselItemLoader::DropModel() {
    if (CurrLoadingArgs) {
        CurrLoadingArgs->Destroy();
    }
    CurrLoadingArgs = nullptr;
    CurrLoadedConfId = {};
    // The renderer and colour lists go with the model, so a later Dim finds nothing to tint.
    _CurrentModelRnds.clear();
    _DefaultAmbientColor.clear();
    _DefaultSpecularColor.clear();
}

void CarouselItemLoader::ChangeWeapon(const Shared<InventoryItem>& weaponItem) {
    const bool isHeroShown = CurrLoadingArgs && CurrLoadingArgs->Internal.Obj && _CurrSelectedItem &&
                             _CurrSelectedItem->Type == EItemType::Hero;
    if (!weaponItem || !isHeroShown || weaponItem->ConfigId == _CurrSelectedWeaponConfId) {
        return;
    }
    // Stored before the routine starts, so a repeated call for the same weapon returns above.
    _CurrSelectedWeaponConfId = weaponItem->ConfigId;
    const Ref<BaseGameItemConfig> weapon = ItemOf(weaponItem->ConfigId);
    StartRoutine(WeaponChange(weapon ? BaseGameItem::GetPrefab(*weapon, 0) : WeakAssetReference()));
}

Routine CarouselItemLoader::WeaponChange(WeakAssetReference weaponModel) {
    IsAsyncJobDone = false;
    // The local copy keeps the request alive across the wait, even if CurrLoadingArgs is replaced
    // meanwhile.
    if (const Shared<MenuCharacter::LoadArgs> args = CurrLoadingArgs) {
        co_yield args->EquipWeapon(weaponModel);
    }
    IsAsyncJobDone = true;
    if (DestroyModelAfterLoadingDone) {
        DestroyModelAfterLoadingDone = false;
        DropModel();
    }
}

void CarouselItemLoader::RefreshOverlay(bool loadingDone) {
    if (!_CarouseItemOverlayUIElement) {
        return;
    }
    _CarouseItemOverlayUIElement->SetModelFromList({_CurrSelectedItemConfId, loadingDone});
}

// Inserts its tweens at time 0, so they run side by side for 0.35 s, and keeps the slot locked
// until the position tween completes. The selection is remembered because a model may finish
// loading later, when OnAsyncLoadingJobDone dims by it. The overlay grows to full size only if it
// is wanted and the slot is selected; otherwise it goes to 0.6.
Tween CarouselItemLoader::MoveTo(Vector3 localPosition, bool isSelectedObject, bool isShow2dUI) {
    _IsSelected = isSelectedObject;
    LockCarousel();
    Tween sequence = Tweens::Sequence().Insert(0, Tweens::LocalMove(GetTransform(), localPosition, TweeningTime)
                                                      .OnComplete({this, &CarouselItemLoader::UnlockCarousel}));
    sequence.Insert(0, Tweens::Scale(GetTransform(), isSelectedObject ? 1 : UnselectedScale, TweeningTime));
    if (BloodStain && BloodStain->SharedMaterial()) {
        sequence.Insert(0, Tweens::Tint(BloodStain->GetMaterial(), TintColor,
                                        isSelectedObject ? SelectedStain : UnselectedStain, TweeningTime));
    }
    if (_CarouseItemOverlayUIElement) {
        SetWorldUIVisible(true);
        Transform& overlay = _CarouseItemOverlayUIElement->GetTransform();
        if (const Ref<CanvasGroup> group = _CarouseItemOverlayUIElement->GetComponent<CanvasGroup>()) {
            sequence.Insert(0, Tweens::Fade(group, isShow2dUI ? 1 : 0, TweeningTime));
        }
        sequence.Insert(0,
                        Tweens::Scale(overlay, isShow2dUI && isSelectedObject ? 1 : HiddenOverlayScale, TweeningTime));
    }
    // These tints run beside the returned sequence, not inside it.
    Dim(isSelectedObject);
    return sequence.SetUnscaled();
}

// Keeps three lists in step, one entry for each renderer, so that Dim can use one index for all of
// them. BloodStain is left out because MoveTo tints it separately.
void CarouselItemLoader::CollectRenderers() {
    _CurrentModelRnds.clear();
    _DefaultAmbientColor.clear();
    _DefaultSpecularColor.clear();
    for (const Ref<Renderer>& renderer : GetTransform().GetComponentsInChildren<Renderer>()) {
        if (renderer == BloodStain) {
            continue;
        }
        const Ref<Material> material = renderer->SharedMaterial();
        const bool tinted = material && material->HasProperty(TintColor);
        const bool coloured = material && material->HasProperty(MainColor);
        const bool shiny = material && material->HasProperty(SpecularColor);
        _CurrentModelRnds.push_back(renderer);
        // A material with _TintColor stores that colour here and black as its specular entry,
        // which Dim does not read for such a material. Black also fills in for a missing colour.
        _DefaultAmbientColor.push_back(tinted ? material->GetColor(TintColor)
                                              : (coloured ? material->GetColor(MainColor) : Color::Black));
        _DefaultSpecularColor.push_back(!tinted && shiny ? material->GetColor(SpecularColor) : Color::Black);
    }
}

// Tweens the recorded materials back to their own colours when selected, and to dark grey
// otherwise. A renderer that is gone or has no material is skipped, but the index still advances,
// so the colours stay matched to their renderers.
void CarouselItemLoader::Dim(bool selected) {
    for (std::size_t index = 0; index < _CurrentModelRnds.size(); ++index) {
        const Ref<Renderer>& renderer = _CurrentModelRnds[index];
        if (!renderer || !renderer->SharedMaterial()) {
            continue;
        }
        const Ref<Material> material = renderer->GetMaterial();
        if (material->HasProperty(TintColor)) {
            Tweens::Tint(material, TintColor, selected ? _DefaultAmbientColor[index] : Dimmed, TweeningTime);
        } else {
            Tweens::Tint(material, MainColor, selected ? _DefaultAmbientColor[index] : Dimmed, TweeningTime);
            Tweens::Tint(material, SpecularColor, selected ? _DefaultSpecularColor[index] : Dimmed, TweeningTime);
        }
    }
}

} // namespace Vantreel
