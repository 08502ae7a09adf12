/*
 * Shows one model at a time in front of its own camera. A model arrives from a prefab reference,
 * as a loaded hero or directly from a caller, and all three ways end in `SetRenderObject`, which
 * hangs it under the holder `_ObjectHelper` and has the camera fitted to its measured bounds.
 * `Init` must have found the holder first; without it the showing methods do nothing.
 * `_LastPrefab` remembers the reference last shown, so that the same one is not built twice. A
 * set-up has to be chosen before the model is shown, as framing reads `_RenderSetup` only at that
 * moment.
 */
#include "ui/loadout/Render2Texture.h"

#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "framework/content/ContentManager.h"
#include "framework/content/GameObjectExtensions.h"
#include "framework/core/Dbg.h"
#include "framework/rendering/ZzzMaterialImagePostProcessingExtension.h"
#include "framework/util/MotionComponents.h"
#include "game/EngineLayers.h"
#include "game/building/Barricade.h"
#include "metagame/items/BaseGameItem.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/GameItemsLibrary.h"

namespace Vantreel {

REFLECT(Render2Texture, type) {
    type.FIELD(SetupCollectionsConfig)
        .FIELD(DistanceToRenderTarget)
        .FIELD(OverrideScale)
        .FIELD(AdjustObjToCamera)
        .FIELD(ShiftPivotToCenter)
        .FIELD(ModelOffset)
        .FIELD(CameraEulerTransform)
        .FIELD(PivotOffset)
        .FIELD(MaterialOverride)
        .FIELD(ThisInstanceWorldOffset)
        .FIELD(RotateModel)
        .FIELD(_Camera);
}

REFLECT(Render2TextureLink, type) {
    type.FIELD(R2TInstance);
}

namespace {

constexpr std::string_view ObjectHelperName = "ObjectHelper";
constexpr std::string_view TrapBaseName = "Trap_Base";
constexpr std::string_view TrapModelName = "Trap_Model";
constexpr std::string_view PlayerTag = "Player";
constexpr std::string_view LightningName = "LightningBoltMeshRenderer";
constexpr std::string_view HeroAnimation = "HeroScreen_Loop";
/// Seconds that each animator is advanced before the model is measured.
constexpr float MeasuredPoseSeconds = 0.5f;

// The ignore tag wins over the name: a `Trap_Model` that carries it is left out.
bool IsTracked(const SceneObject& object) {
    return object.Tag() != Render2Texture::IgnoreTag &&
           (object.Tag() == Render2Texture::IncludeTag || object.Tag() == PlayerTag || object.Name() == TrapModelName);
}

} // namespace

// As long as the search finds nothing, the next call searches again; inactive stages count too.
Ref<Render2Texture> Render2Texture::Instance() {
    static Ref<Render2Texture> instance;
    if (!instance) {
        instance = FindObjectOfType<Render2Texture>(EInactive::Include);
    }
    return instance;
}

void Render2Texture::WhenCreated() {
    if (!IsInit()) {
        Init();
    }
}

void Render2Texture::Init() {
    _ObjectHelper = GetTransform().Find(ObjectHelperName);
    // Only a camera found among the children is detached here; one that is already assigned keeps
    // its parent.
    if (!_Camera) {
        _Camera = GetTransform().GetComponentInChildren<Camera>(EInactive::Include);
        if (_Camera) {
            _Camera->GetTransform().SetParent(nullptr);
        }
    }
    if (_ObjectHelper) {
        _ObjectHelper->SetParent(nullptr);
        _ObjectHelper->SetPosition(Vector3::Zero);
    }
    // The fields are copied once. Changing them later does not alter the framing; `SetRenderSetup`
    // does.
    _DefaultSetup = {.DistanceToRenderTarget = DistanceToRenderTarget,
                     .OverrideScale = OverrideScale,
                     .ShiftPivotToCenter = ShiftPivotToCenter,
                     .ModelOffset = ModelOffset,
                     .CameraEulerRot = CameraEulerTransform,
                     .PivotOffset = PivotOffset};
    _RenderSetup = _DefaultSetup;
}

void Render2Texture::SetRenderSetup(const R2TSetupConfig::SetupData& setup) {
    _RenderSetup = setup;
}

void Render2Texture::ResetRenderSetup() {
    _RenderSetup = _DefaultSetup;
}

bool Render2Texture::IsDirty(const WeakAssetReference& reference) const {
    return reference != _LastPrefab;
}

// Empties the holder only for a reference that differs from the last one, so asking for the shown
// model again leaves it standing.
void Render2Texture::CleanUp(const WeakAssetReference& reference) {
    if (!IsDirty(reference) || !_ObjectHelper) {
        return;
    }
    for (const Ref<Transform>& child : _ObjectHelper->Children()) {
        ContentManager::Destroy(child->GetSceneObject());
    }
    _CurrRendederedObject = nullptr;
    if (_Camera) {
        _Camera->GetSceneObject().SetActive(false);
    }
    // Recorded before anything is built, so a repeated request ends early even if the first one
    // produced no object.
    _LastPrefab = reference;
}

Ref<SceneObject> Render2Texture::InstantiateRenderObject(const WeakAssetReference& reference, std::string_view suffix) {
    if (!IsDirty(reference) || !_ObjectHelper) {
        return nullptr;
    }
    // Runs before the existence check, so the old model goes away even when the new reference
    // names no asset.
    CleanUp(reference);
    if (!ContentManager::Exists(reference, suffix)) {
        return nullptr;
    }
    if (const Ref<RotateObject> spinner = _ObjectHelper->GetComponent<RotateObject>()) {
        spinner->StartStopRotating(false);
        spinner->StartStopRotating(RotateModel);
    }
    const Ref<SceneObject> object = ContentManager::Instantiate<SceneObject>(reference, suffix);
    if (!object) {
        return nullptr;
    }
    if (const Ref<Barricade> barricade = object->GetComponent<Barricade>()) {
        barricade->UpdateVisibleBarricadeSections(false, true);
    }
    SetRenderObject(object);
    return object;
}

// The model has to hang under the holder before it is framed, because framing resets and moves the
// holder and expects the model to follow. The trap base is still active during the measurement and
// is hidden after it.
void Render2Texture::SetRenderObject(Ref<SceneObject> object) {
    if (!object || !_ObjectHelper) {
        return;
    }
    _CurrRendederedObject = object;
    object->GetTransform().SetParent(_ObjectHelper);
    object->GetTransform().SetLocalPosition(Vector3::Zero);
    GameObjectExtensions::SetLayerRecursively(*object, EngineLayers::Render2TextureLayer);
    AdjustCameraToObject(*object);
    RemoveTrapBase(*object);
    if (const Ref<RotateObject> spinner = _ObjectHelper->GetComponent<RotateObject>()) {
        spinner->StartStopRotating(RotateModel);
    }
}

void Render2Texture::RemoveTrapBase(SceneObject& object) {
    if (const Ref<Transform> base = object.GetTransform().Find(TrapBaseName)) {
        base->GetSceneObject().SetActive(false);
    }
}

// Works in three steps: collect the parts that count, measure their common box with the holder at
// the origin, then move the holder to its final place and put the camera at a distance derived
// from the box.
void Render2Texture::AdjustCameraToObject(SceneObject& object) {
    if (!_Camera || !AdjustObjToCamera || !_ObjectHelper) {
        return;
    }
    _Camera->GetSceneObject().SetActive(true);
    _ObjectHelper->GetSceneObject().SetActive(true);

    std::vector<Ref<Transform>> tracked;
    for (const Ref<Transform>& part : object.GetTransform().GetComponentsInChildren<Transform>()) {
        if (IsTracked(part->GetSceneObject())) {
            tracked.push_back(part);
        }
    }
    // With no marked part, the whole model is measured.
    if (tracked.empty()) {
        tracked.emplace_back(object.GetTransform());
    }
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Animator>> animators;
    for (const Ref<Transform>& part : tracked) {
        for (const Ref<SkinnedMeshRenderer>& renderer : part->GetComponentsInChildren<SkinnedMeshRenderer>()) {
            // The tag is checked on the renderer's own object only; an ignored parent does not
            // exclude its children. A renderer collected twice, through nested tracked parts, does
            // not change the joined box.
            if (renderer->GetSceneObject().Tag() != IgnoreTag) {
                renderers.emplace_back(renderer);
            }
        }
        for (const Ref<MeshRenderer>& renderer : part->GetComponentsInChildren<MeshRenderer>()) {
            if (renderer->GetSceneObject().Tag() != IgnoreTag &&
                renderer->GetSceneObject().Name().find(LightningName) == std::string::npos) {
                renderers.emplace_back(renderer);
            }
        }
        for (const Ref<Animator>& animator : part->GetComponentsInChildren<Animator>()) {
            animators.push_back(animator);
        }
    }

    _Bounds = {};
    // Without renderers, the boxes of the meshes are joined as they are, with no object transform
    // applied. The first box replaces the default one instead of being joined to it.
    if (renderers.empty()) {
        bool first = true;
        for (const Ref<MeshFilter>& filter : object.GetTransform().GetComponentsInChildren<MeshFilter>()) {
            if (filter->SharedMesh) {
                const Bounds mesh = filter->SharedMesh->GetBounds();
                first ? void(_Bounds = mesh) : _Bounds.Encapsulate(mesh);
                first = false;
            }
        }
    } else {
        // Renderer boxes follow the holder, so it goes to the origin at scale one first. Otherwise
        // a holder left at 1000 by an earlier framing would put 1000 into the box's centre, and
        // the aim below would add the holder's position a second time.
        _ObjectHelper->SetLocalScale(Vector3::One);
        _ObjectHelper->SetPosition(Vector3::Zero);
        // The pose comes before the boxes are read, since it can change their extent.
        for (const Ref<Animator>& animator : animators) {
            animator->Evaluate(MeasuredPoseSeconds);
        }
        _Bounds = renderers.front()->GetBounds();
        for (const Ref<Renderer>& renderer : renderers) {
            _Bounds.Encapsulate(renderer->GetBounds());
            // These are the shared materials, so the switch reaches other renderers that use them
            // too.
            for (const Ref<Material>& material : renderer->SharedMaterials()) {
                if (material) {
                    ZzzMaterialImagePostProcessingExtension::EnablePostProcessing(*material, false);
                }
            }
        }
    }
    _CurrModelSize = _Bounds.Size();
    _CurrModelCenter = _Bounds.Center;

    float distance = _RenderSetup.DistanceToRenderTarget;
    // Without the override the set-up's distance is a factor. At a field of view of 60 degrees, a
    // box with a diagonal of 2 gives 2 / (2 * tan 30°) = 1.73, where the diagonal just fills the
    // height of the view; a factor of 1.5 moves the camera back to about 2.6.
    if (!_RenderSetup.OverrideScale) {
        distance *= _Bounds.Size().Magnitude() / (2 * std::tan(_Camera->FieldOfView * Math::Deg2Rad / 2));
    }
    // Points from the aim towards the camera: with zero angles the camera stands on the forward
    // side of the model and looks back at it.
    const Vector3 direction = (Quaternion::Euler(_RenderSetup.CameraEulerRot) * Vector3::Forward).Normalized();
    const auto offset = static_cast<float>(ThisInstanceWorldOffset);
    _ObjectHelper->SetPosition({offset, offset, offset});
    // Shifts the model inside the holder. As the spinner sits on the holder, this also moves the
    // model relative to the axis it turns about.
    object.GetTransform().SetLocalPosition(_RenderSetup.PivotOffset);
    // Needs the holder's final position, so it comes after the move.
    Vector3 aim = _ObjectHelper->Position() + _RenderSetup.ModelOffset;
    if (_RenderSetup.ShiftPivotToCenter) {
        aim += _Bounds.Center;
    }
    Transform& eye = _Camera->GetTransform();
    eye.SetPosition(aim + direction * distance);
    eye.LookAt(aim);
    // Covers the mesh-only case, which has not reset the scale above.
    _ObjectHelper->SetLocalScale(Vector3::One);
}

bool Render2Texture::InstantiatePlayerAsync(
    const GameItemConfigIdentifier& heroConfigId, const GameItemConfigIdentifier& weaponConfigId,
    const Shared<BaseGameItem>& heroItem,
    Callback<void(const GameItemConfigIdentifier&, const Shared<MenuCharacter::LoadArgs>&)> callback) {
    if (!heroItem) {
        Dbg::Error(this, "Failed to get player item from player profile");
        return false;
    }
    const WeakAssetReference heroTemplate = BaseGameItem::GetPrefab(heroItem);
    // Only `CleanUp` updates `_LastPrefab` in this class; a hero load neither records its
    // reference nor empties the holder.
    if (heroTemplate == _LastPrefab) {
        return false;
    }
    // True is returned here although no load starts, so the callback does not come.
    if (heroTemplate.IsNullOrEmpty()) {
        return true;
    }
    const Ref<BaseGameItemConfig> hero = GameItemsLibrary::Instance().GetItem(heroConfigId);
    const Ref<BaseGameItemConfig> weapon = GameItemsLibrary::Instance().GetItem(weaponConfigId);
    StartRoutine(LoadPlayer(heroConfigId, hero ? BaseGameItem::GetPrefab(*hero, 0) : WeakAssetReference(),
                            weapon ? BaseGameItem::GetPrefab(*weapon, 0) : WeakAssetReference(), std::move(callback)));
    return true;
}

// The ids, references and callback are taken by value because the routine goes on after its caller
// has returned.
Routine Render2Texture::LoadPlayer(
    GameItemConfigIdentifier heroConfigId, WeakAssetReference hero, WeakAssetReference weapon,
    Callback<void(const GameItemConfigIdentifier&, const Shared<MenuCharacter::LoadArgs>&)> callback) {
    _Load = MakeShared<MenuCharacter::LoadArgs>();
    _Load->CharacterPath = hero;
    _Load->WeaponPath = weapon;
    _Load->Animation = HeroAnimation;
    // A later call may replace `_Load` during the wait; the local share keeps this routine on its
    // own load.
    const Shared<MenuCharacter::LoadArgs> load = _Load;
    co_yield MenuCharacter::Load(load);
    // A load that yields no character leaves the stage as it is and does not call back.
    if (load->Internal.Obj) {
        SetRenderObject(load->Internal.Obj->GetSceneObject());
        callback(heroConfigId, load);
    }
}

// Tints the first child of the holder. Each renderer gets its own copy, so `MaterialOverride`
// keeps its colour.
void Render2Texture::ApplyMaterialToObject(Color color) {
    if (!MaterialOverride || !_ObjectHelper || _ObjectHelper->ChildCount() == 0) {
        return;
    }
    for (const Ref<Renderer>& renderer : _ObjectHelper->GetChild(0).GetComponentsInChildren<Renderer>()) {
        const Ref<Material> copy = Engine::Instantiate(MaterialOverride);
        copy->SetMainColor(color);
        renderer->SetMaterial(copy);
    }
}

// The new camera is not switched on here; that happens at the next framing or when the stage is
// enabled.
void Render2Texture::SetCurrentCamera(Ref<Camera> camera) {
    if (_Camera) {
        _Camera->GetSceneObject().SetActive(false);
    }
    _Camera = camera;
}

// A camera that `Init` detached no longer follows the stage's active state, so it is switched by
// hand here and in `WhenDisabled`.
void Render2Texture::WhenEnabled() {
    if (_Camera) {
        _Camera->GetSceneObject().SetActive(true);
    }
}

void Render2Texture::WhenDisabled() {
    if (_Camera) {
        _Camera->GetSceneObject().SetActive(false);
    }
}

} // namespace Vantreel
