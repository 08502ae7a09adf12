/*
 * Builds a menu figure over several frames: the template is instantiated, then its parts, their
 * materials, the attachment points, the animator controller and the weapon follow one after
 * another. The order matters, because materials need the part made before them and the weapon
 * needs the attachment points. LoadArgs is shared by the steps and the screen, and its Busy count
 * puts a Destroy off until the last counted step has ended. Weapon steps also carry a generation
 * number, by which they notice after a wait that their weapon was replaced.
 */
#include "ui/loadout/MenuCharacter.h"

#include "app/config/GlobalHashStrings.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/text/Strings.h"
#include "framework/content/ContentManager.h"
#include "framework/content/GameObjectExtensions.h"
#include "framework/core/Dbg.h"
#include "framework/effects/AttachmentPoint.h"
#include "framework/effects/AttachmentPointProvider.h"
#include "framework/rendering/ZzzMaterialImagePostProcessingExtension.h"
#include "framework/util/AnimatorWrapper.h"
#include "game/actors/ActorConfig.h"

namespace Vantreel {

REFLECT(MenuCharacter, type) {
    // What loading produces, such as _WeaponEntry, the requests and the material copies, is left
    // out of the list.
    type.FIELD(Models)
        .FIELD(ReceiveShadows)
        .FIELD(_ActorConfig)
        .FIELD(_AnimationController)
        .FIELD(CameraLookAtXOffset)
        .FIELD(CameraLookAtYOffset)
        .FIELD(CameraPosition)
        .FIELD(CameraRotate)
        .FIELD(CameraAngle)
        .FIELD(CameraSeaMotion);
}

REFLECT(MenuCharacter::ModelEntry, type) {
    type.FIELD(FBX).FIELD(ReparentTo);
}

namespace {

/// Where a figure waits while it loads, away from everything that cameras see.
constexpr Vector3 ParkingPosition{1000000, 1000000, 1000000};
constexpr std::string_view MenuShader = "Vantreel/EquallyTransparent_UI_Bumped_Specular_Diffuse";
// Combined with the letters below these give the endings "_00A" to "_04E" that
// WithoutColourVariant shortens.
constexpr std::array ColourVariantSuffixes{"_00", "_01", "_02", "_03", "_04"};
constexpr std::array ColourVariantLetters{'A', 'B', 'C', 'D', 'E'};

/// Counts one load step in `Busy` for as long as it lives, so that a step that is stopped with its object still ends.
class BusyStep {
public:
    explicit BusyStep(Shared<MenuCharacter::LoadArgs> args) : _Args(std::move(args)) { ++_Args->Internal.Busy; }
    // A copy would give the same count back twice, and Busy could reach 0 while a step still runs.
    BusyStep(const BusyStep&) = delete;
    BusyStep& operator=(const BusyStep&) = delete;
    /// Also runs when the routine is stopped, which must not throw.
    ~BusyStep() {
        try {
            // If this is the last count and a release is waiting, the whole of Destroy runs in
            // here, with the UnloadCB handlers. An exception leaving a destructor would end the
            // program, so it is logged instead.
            _Args->EndStep();
        } catch (const std::exception& error) {
            Dbg::Error("Caught exception while releasing a menu model: {0}", error.what());
        }
    }

private:
    Shared<MenuCharacter::LoadArgs> _Args;
};

/// Waits for a routine started elsewhere; one that is stopped counts as ended.
Routine WaitFor(RoutineHandle handle) {
    while (handle.IsRunning()) {
        co_yield NextFrame;
    }
}

// The request must not be null, so callers test it first. Completed does not mean successful: they
// still have to check the asset afterwards.
Routine WaitFor(Shared<AsyncAssetLoadRequest> request) {
    while (!request->IsCompleted()) {
        co_yield NextFrame;
    }
}

std::string WithoutCloneMarks(std::string name) {
    for (const std::string_view mark : {"(Instance)", "(Clone)"}) {
        // The search starts afresh after each cut, so repeated marks go too: "Hull (Instance)
        // (Instance)" loses both, and the trim below removes the spaces left behind.
        for (auto at = name.find(mark); at != std::string::npos; at = name.find(mark)) {
            name.erase(at, mark.size());
        }
    }
    return Strings::Trim(name, " ");
}

std::string WithoutColourVariant(std::string name) {
    for (const std::string_view suffix : ColourVariantSuffixes) {
        for (const char letter : ColourVariantLetters) {
            const std::string variant = std::string(suffix) + letter;
            // Drops only the letter and keeps the number: "Hull_02C" matches "_02C", is cut to
            // "Hull" and gets "_02" back. The case of the letter does not matter, and a name such
            // as "Hull_02" stays as it is.
            if (Strings::EndsWithIgnoreCase(name, variant)) {
                name.resize(name.size() - variant.size());
                name += suffix;
            }
        }
    }
    return name;
}

// Lists plain mesh renderers first and skinned ones after them, and ModelEntry::Materials follows
// this order. Inactive objects must be included, because the weapon is already switched off when
// its materials are replaced.
std::vector<Ref<Renderer>> RenderersOf(SceneObject& part) {
    std::vector<Ref<Renderer>> renderers;
    for (const Ref<MeshRenderer>& renderer :
         part.GetTransform().GetComponentsInChildren<MeshRenderer>(EInactive::Include)) {
        renderers.emplace_back(renderer);
    }
    for (const Ref<SkinnedMeshRenderer>& renderer :
         part.GetTransform().GetComponentsInChildren<SkinnedMeshRenderer>(EInactive::Include)) {
        renderers.emplace_back(renderer);
    }
    return renderers;
}

} // namespace

void MenuCharacter::ModelEntry::Unload() {
    ContentManager::Unload(FBXAsyncOp);
    // Cleared, like the list below, so that a second Unload does not release the same request
    // again.
    FBXAsyncOp = nullptr;
    for (const Shared<AsyncAssetLoadRequest>& request : MaterialsAsyncOp) {
        ContentManager::Unload(request);
    }
    MaterialsAsyncOp.clear();
}

// Menu variants

std::string MenuCharacter::FindMaterialReplacement(const WeakAssetReference& model, Ref<Material> material) {
    const Shared<AssetFileTable::Entry> entry = material ? ContentManager::ToEntry(model) : nullptr;
    if (!entry) {
        return {};
    }
    // The clone marks have to go first, since the colour variant is only recognised at the very
    // end of the name: "Hull_01B (Instance)" becomes "Hull_01B" and then "Hull_01".
    const std::string name = WithoutColourVariant(WithoutCloneMarks(material->Name()));
    // No separator is added after the directory, so the entry has to supply it.
    std::string path = entry->Directory() + "Materials/" + name + std::string(MenuSuffix) + ".mat";
    return ContentManager::Exists(path) ? path : std::string();
}

// Loading

Routine MenuCharacter::Load(Shared<LoadArgs> args) {
    return LoadInto(std::move(args), nullptr);
}

Routine MenuCharacter::ZzzLoadEditor(Shared<LoadArgs> args, Ref<SceneObject> instance) {
    return LoadInto(std::move(args), instance);
}

Routine MenuCharacter::LoadInto(Shared<LoadArgs> args, Ref<SceneObject> instance) {
    // Drops a release request left over in args, so that only a Destroy called from here on
    // applies to this load.
    args->Internal.ShouldBeDestroyed = false;
    // Lives until the routine ends and so keeps Busy above 0 in the gaps between the inner steps.
    // Without it a Destroy in such a gap would remove the figure in the middle of loading.
    const BusyStep step(args);
    args->CharacterPath = TryGetMenuAssetReference(args->CharacterPath);
    args->WeaponPath = TryGetMenuAssetReference(args->WeaponPath);

    if (!instance) {
        if (args->CharacterPath.IsNullOrEmpty()) {
            Dbg::Error("CharacterPath invalid!");
            co_return;
        }
        args->Internal.AsyncOp = ContentManager::LoadAsync<SceneObject>(args->CharacterPath);
        if (!args->Internal.AsyncOp) {
            co_return;
        }
        co_yield WaitFor(args->Internal.AsyncOp);
        const Ref<SceneObject> prefab = args->Internal.AsyncOp->Asset().As<SceneObject>();
        const std::string path = ContentManager::ToPath(args->CharacterPath);
        if (!prefab || !prefab->IsTemplate()) {
            Dbg::Error("UIPreview: Cannot load asset '{0}', because it must be a Prefab.", path);
            co_return;
        }
        if (!prefab->GetComponent<MenuCharacter>()) {
            Dbg::Error("UIPreview: Missing 'MenuCharacter' Component on Prefab '{0}'.", path);
            co_return;
        }
        instance = ContentManager::Instantiate(prefab);
    }

    const Ref<MenuCharacter> character = instance->GetComponent<MenuCharacter>();
    if (!character) {
        co_return;
    }
    // Set before the parts are loaded, because the controller step and Play reach the animator
    // through it, and a release after an unfinished load finds the figure by it.
    args->Internal.Obj = character;
    // Put back by the last statement; no early return lies between, so a load that runs to its end
    // does not leave the figure parked.
    const Vector3 position = instance->GetTransform().Position();
    instance->GetTransform().SetPosition(ParkingPosition);

    for (std::size_t index = 0; index < character->Models.size(); ++index) {
        // With ModelIdx 2 only the third entry is loaded. cmp_equal compares by value, so another
        // negative number such as -2 matches no entry instead of turning into a huge index.
        if (args->ModelIdx == -1 || std::cmp_equal(args->ModelIdx, index)) {
            // The steps run on the character and therefore stop with it, while WaitFor takes a
            // stopped step as ended. The material step comes second because it works on the object
            // that this one stores in the entry.
            co_yield WaitFor(character->StartRoutine(character->RunModelStep(index, args)));
            co_yield WaitFor(character->StartRoutine(character->RunMaterialStep(index, args)));
        }
    }
    co_yield WaitFor(character->StartRoutine(character->RunAttachmentStep()));
    // Comes after the parts, since an animator that arrives with a part can only be found once the
    // part hangs under the figure.
    co_yield WaitFor(character->StartRoutine(character->RunControllerStep(args)));
    if (!args->WeaponPath.IsNullOrEmpty()) {
        co_yield WaitFor(character->StartRoutine(character->RunWeaponStep(args)));
    }
    // Has to follow the controller step, because Play ignores a state that the animator does not
    // have.
    if (!HashString::IsNullOrEmpty(args->Animation)) {
        args->Play(args->Animation, args->AnimationNormalizedTime, false);
    }
    if (args->OverrideLayer >= 0) {
        // Done after the parts and the weapon are attached, so that they are covered too. A weapon
        // equipped later gets the same layer, because RunModelStep copies it from the figure.
        GameObjectExtensions::SetLayerRecursively(*instance, args->OverrideLayer);
    }
    instance->GetTransform().SetPosition(position);
}

// The pointer holds only until the next wait, as ReleaseWeapon may drop the weapon entry
// meanwhile; steps therefore ask again after each one. The generation counts for the weapon only,
// and an index past the end of Models gives null.
MenuCharacter::ModelEntry* MenuCharacter::EntryAt(std::size_t index, int weaponGeneration) {
    if (index == WeaponEntry) {
        return _WeaponEntry && weaponGeneration == _WeaponGeneration ? &*_WeaponEntry : nullptr;
    }
    return index < Models.size() ? &Models[index] : nullptr;
}

Routine MenuCharacter::RunModelStep(std::size_t entryIndex, Shared<LoadArgs> args) {
    const BusyStep step(args);
    const int generation = _WeaponGeneration;
    ModelEntry* entry = EntryAt(entryIndex, generation);
    if (!entry) {
        co_return;
    }
    entry->FBXAsyncOp = ContentManager::LoadAsync<SceneObject>(entry->FBX);
    // This second owner keeps the request alive through the wait even if the weapon entry that
    // holds it is released.
    const Shared<AsyncAssetLoadRequest> request = entry->FBXAsyncOp;
    if (!request) {
        co_return;
    }
    co_yield WaitFor(request);
    // The weapon may have been replaced during the wait; then nothing is instantiated.
    entry = EntryAt(entryIndex, generation);
    const Ref<SceneObject> part = entry ? ContentManager::Instantiate(request->Asset().As<SceneObject>()) : nullptr;
    if (!part) {
        co_return;
    }
    entry->Obj = part;
    Transform& placement = part->GetTransform();
    // The local pose is saved and written back after the parent change. If that change kept the
    // world pose, a part at the origin would get a local position near -1000000 under the parked
    // figure.
    const Vector3 localPosition = placement.LocalPosition();
    const Quaternion localRotation = placement.LocalRotation();
    const Vector3 localScale = placement.LocalScale();
    placement.SetParent(entry->ReparentTo ? entry->ReparentTo : Ref<Transform>(GetTransform()));
    placement.SetLocalPosition(localPosition);
    placement.SetLocalRotation(localRotation);
    placement.SetLocalScale(localScale);
    GameObjectExtensions::SetLayerRecursively(*part, GetSceneObject().Layer());
    const Ref<Animator> animator = placement.GetComponentInChildren<Animator>(EInactive::Include);
    // Only an animator that already has a controller is adjusted. It then runs on unscaled time,
    // so a stopped game clock does not freeze it, and keeps animating while no camera sees it.
    if (animator && animator->Controller()) {
        animator->ApplyRootMotion = false;
        animator->UpdateMode = EAnimatorUpdateMode::UnscaledTime;
        animator->CullingMode = EAnimatorCullingMode::AlwaysAnimate;
    }
}

Routine MenuCharacter::RunMaterialStep(std::size_t entryIndex, Shared<LoadArgs> args) {
    const BusyStep step(args);
    const int generation = _WeaponGeneration;
    const ModelEntry* const entry = EntryAt(entryIndex, generation);
    const Ref<SceneObject> part = entry ? entry->Obj : nullptr;
    if (!part) {
        co_return;
    }
    // Copied, because the entry may be gone after a wait while the model's folder is still needed
    // for the next material.
    const WeakAssetReference model = entry->FBX;
    const std::vector<Ref<Renderer>> renderers = RenderersOf(*part);
    if (renderers.empty()) {
        co_return;
    }
    // Done before the first wait and for the whole part, whether or not a replacement material is
    // found later.
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->ReceivesShadows = ReceiveShadows;
    }
    std::vector<std::vector<Ref<Material>>> materials;
    for (const Ref<Renderer>& renderer : renderers) {
        std::vector<Ref<Material>> slots = renderer->SharedMaterials();
        for (Ref<Material>& slot : slots) {
            const std::string path = FindMaterialReplacement(model, slot);
            const Shared<AsyncAssetLoadRequest> request =
                path.empty() ? nullptr : ContentManager::LoadAsync<Material>(path);
            if (!request) {
                // The slot keeps the material it has when there is no menu variant or its load
                // cannot start.
                continue;
            }
            // Needs no null test, because no wait lies between the last successful EntryAt and
            // this line. Storing the request before waiting lets Unload release it if the weapon
            // is replaced meanwhile.
            EntryAt(entryIndex, generation)->MaterialsAsyncOp.push_back(request);
            co_yield WaitFor(request);
            if (!EntryAt(entryIndex, generation)) {
                // Nothing is left to unload here: ReleaseWeapon has already released the requests
                // stored in the entry.
                co_return;
            }
            const Ref<Material> loaded = request->Asset().As<Material>();
            if (!loaded) {
                continue;
            }
            // The shader, colour and post-processing changes below go to a copy, so the loaded
            // asset that others may share stays unchanged.
            const Ref<Material> copy = Engine::Instantiate(loaded);
            _MaterialCopies.push_back(copy);
            if (args->NoR2T) {
                copy->SetShader(Shader::Find(MenuShader));
                copy->SetMainColor(Color::White);
            }
            ZzzMaterialImagePostProcessingExtension::EnablePostProcessing(*copy, false);
            // Changes only the local list; the renderer gets all its slots at once below, after
            // the last of them has loaded.
            slot = copy;
        }
        // Tested again because waits lie between listing the renderers and using this one.
        if (renderer) {
            renderer->SetSharedMaterials(slots);
        }
        // Added even when no slot was replaced, so that the index of an array stays that of its
        // renderer.
        materials.push_back(std::move(slots));
    }
    EntryAt(entryIndex, generation)->Materials = std::move(materials);
}

Routine MenuCharacter::RunAttachmentStep() {
    const Ref<Vantreel::ActorConfig> config = ActorConfig();
    // Without a config _AttachmentPoints stays unset, and RunWeaponStep then returns without
    // showing a weapon.
    if (!config) {
        co_return;
    }
    // The provider sits on the topmost object of the hierarchy, which need not be the figure
    // itself, so one that is already there is reused.
    SceneObject& root = GetTransform().Root().GetSceneObject();
    _AttachmentPoints = root.GetOrAddComponent<AttachmentPointProvider>();
    if (config->AttachmentPoints) {
        _AttachmentPoints->Add(GetTransform(), *config->AttachmentPoints);
    }
    co_yield NextFrame;
}

Routine MenuCharacter::RunControllerStep(Shared<LoadArgs> args) {
    if (_AnimationController.IsNullOrEmpty()) {
        co_return;
    }
    const BusyStep step(args);
    // Kept in a field because the controller is needed as long as the figure lives; WhenDestroyed
    // releases it.
    _ControllerAsyncOp = ContentManager::LoadAsync<AnimatorController>(_AnimationController);
    if (!_ControllerAsyncOp) {
        co_return;
    }
    co_yield WaitFor(_ControllerAsyncOp);
    args->SetAnimatorController(_ControllerAsyncOp->Asset().As<AnimatorController>());
}

Routine MenuCharacter::RunWeaponStep(Shared<LoadArgs> args) {
    // Runs before the checks, so an empty path still clears the hands, and any older weapon step
    // that is waiting becomes outdated.
    ReleaseWeapon();
    if (args->WeaponPath.IsNullOrEmpty() || !_AttachmentPoints) {
        co_return;
    }
    const BusyStep step(args);
    const std::string path = ContentManager::ToPath(args->WeaponPath);
    const Shared<AsyncAssetLoadRequest> request = ContentManager::LoadAsync<SceneObject>(args->WeaponPath);
    if (!request) {
        Dbg::Error(this, "UIPreview: Could not load '{0}'.", path);
        co_return;
    }
    // Read after ReleaseWeapon has raised it, so the number belongs to this step. If this step
    // holds 1 and a second one raises the count to 2, the first wakes up, finds 1 against 2,
    // unloads its request and stops.
    const int generation = _WeaponGeneration;
    co_yield WaitFor(request);
    if (generation != _WeaponGeneration) {
        // A later weapon step took over meanwhile.
        ContentManager::Unload(request);
        co_return;
    }
    const Ref<SceneObject> weapon = request->Asset().As<SceneObject>();
    const Ref<MenuCharacter> weaponCharacter = weapon ? weapon->GetComponent<MenuCharacter>() : nullptr;
    if (!weapon || !weapon->IsTemplate()) {
        Dbg::Error(this, "UIPreview: Cannot load asset '{0}', because it must be a Prefab.", path);
    } else if (!weaponCharacter) {
        Dbg::Error(this, "UIPreview: Missing 'MenuCharacter' Component on Prefab '{0}'.", path);
    } else if (weaponCharacter->Models.empty()) {
        Dbg::Error(this, "UIPreview: Missing 'Models' in Prefab '{0}'.", path);
    } else {
        // Takes just the model of the first entry. ReparentTo stays unset, so the part is placed
        // under this figure.
        _WeaponEntry = ModelEntry{.FBX = weaponCharacter->Models.front().FBX};
        co_yield WaitFor(StartRoutine(RunModelStep(WeaponEntry, args)));
        if (const ModelEntry* const loaded = EntryAt(WeaponEntry, generation); loaded && loaded->Obj) {
            // The loaded part serves only as the pattern for the two hands and must not be seen
            // itself. It is hidden before the wait for its materials.
            loaded->Obj->SetActive(false);
            co_yield WaitFor(StartRoutine(RunMaterialStep(WeaponEntry, args)));
        }
        // Null if another weapon took over during the waits; both hands are then skipped, and what
        // the newer step put there stays.
        const ModelEntry* const entry = EntryAt(WeaponEntry, generation);
        const Ref<SceneObject> master = entry ? entry->Obj : nullptr;
        for (const auto& [hand, name] : {std::pair{&_WeaponL, GlobalHashStrings::Weapon_LeftHash},
                                         std::pair{&_WeaponR, GlobalHashStrings::Weapon_RightHash}}) {
            // A figure that lacks one of the two points still gets the weapon in the other hand.
            const Ref<AttachmentPoint> point = _AttachmentPoints ? _AttachmentPoints->Find(name) : nullptr;
            if (!point || !master) {
                continue;
            }
            *hand = ContentManager::Instantiate(master);
            // The copy is made after the material step and so carries the menu materials. It is
            // inactive like its pattern until it is switched on below, and its own scale is kept.
            Transform& placement = (*hand)->GetTransform();
            placement.SetParent(point->GetTransform());
            placement.SetLocalPosition(Vector3::Zero);
            placement.SetLocalRotation(Quaternion::Identity);
            (*hand)->SetActive(true);
        }
    }
    // Releases only the weapon's menu template. The model has its own request in _WeaponEntry,
    // which stays until ReleaseWeapon.
    ContentManager::Unload(request);
}

void MenuCharacter::ReleaseWeapon() {
    // Raised even when no weapon is held, since a step may still be waiting for its template and
    // must learn that it is outdated.
    ++_WeaponGeneration;
    if (_WeaponEntry) {
        _WeaponEntry->Unload();
        _WeaponEntry.reset();
    }
    for (Ref<SceneObject>* const hand : {&_WeaponL, &_WeaponR}) {
        if (*hand) {
            ContentManager::Destroy(*hand);
        }
        *hand = nullptr;
    }
}

void MenuCharacter::WhenDestroyed() {
    for (ModelEntry& entry : Models) {
        entry.Unload();
    }
    ContentManager::Unload(_ControllerAsyncOp);
    _ControllerAsyncOp = nullptr;
    ReleaseWeapon();
    // The copies were instantiated by the material step and belong to no request, so unloading the
    // assets does not remove them.
    for (const Ref<Material>& copy : _MaterialCopies) {
        Engine::Destroy(copy);
    }
    _MaterialCopies.clear();
}

// The handle

void MenuCharacter::LoadArgs::EndStep() {
    --Internal.Busy;
    // With LoadInto and a model step running Busy is 2. A Destroy then only sets the flag; the
    // model step's end leaves 1, and the end of LoadInto gives 0 and releases the model.
    if (Internal.Busy == 0 && Internal.ShouldBeDestroyed) {
        Destroy();
    }
}

void MenuCharacter::LoadArgs::Destroy() {
    if (!IsCompleted()) {
        Internal.ShouldBeDestroyed = true;
        return;
    }
    Internal.ShouldBeDestroyed = false;
    // Gives null when no shared owner is left, and the handlers are then not called. Otherwise
    // they run while Obj is still set, so they can still reach the figure.
    if (const Shared<LoadArgs> self = weak_from_this().lock()) {
        Internal.UnloadCB(self);
    }
    if (Internal.Obj) {
        ContentManager::Destroy(Internal.Obj->GetSceneObject());
        Internal.Obj = nullptr;
    }
    // The template's request goes after the instance made from it. Both fields are cleared, so
    // another Destroy finds nothing to release.
    if (Internal.AsyncOp) {
        ContentManager::Unload(Internal.AsyncOp);
        Internal.AsyncOp = nullptr;
    }
}

Ref<Animator> MenuCharacter::LoadArgs::GetAnimator() const {
    return Internal.Obj ? Internal.Obj->GetTransform().GetComponentInChildren<Animator>() : nullptr;
}

void MenuCharacter::LoadArgs::Play(HashString state, float normalizedTime, bool crossFade) {
    const Ref<Animator> animator = GetAnimator();
    if (!animator || HashString::IsNullOrEmpty(state) || !animator->HasState(state.GetHashCode(), 0)) {
        return;
    }
    // Recorded only after the checks, so a state that layer 0 does not know leaves the last played
    // one in place.
    Animation = state;
    if (crossFade) {
        animator->CrossFade(state.GetHashCode(), normalizedTime, 0);
    } else {
        animator->Play(state.GetHashCode(), Animator::AnyLayer, normalizedTime);
    }
}

void MenuCharacter::LoadArgs::Play(const AnimationArgs& args, bool stopPrevious) {
    const Ref<AnimatorWrapper> wrapper =
        Internal.Obj ? Internal.Obj->GetTransform().GetComponentInChildren<AnimatorWrapper>() : nullptr;
    // Without stopPrevious an animation that is already playing goes on instead of starting again.
    if (wrapper && (stopPrevious || !wrapper->IsPlaying(args.Name))) {
        wrapper->Play(args);
    }
}

void MenuCharacter::LoadArgs::SetAnimatorParam(int hash, int value) {
    if (const Ref<Animator> animator = GetAnimator()) {
        animator->SetInteger(hash, value);
    }
}

void MenuCharacter::LoadArgs::SetAnimatorParam(std::string_view name, int value) {
    if (const Ref<Animator> animator = GetAnimator()) {
        animator->SetInteger(name, value);
    }
}

void MenuCharacter::LoadArgs::SetAnimatorParam(std::string_view name, float value) {
    if (const Ref<Animator> animator = GetAnimator()) {
        animator->SetFloat(name, value);
    }
}

void MenuCharacter::LoadArgs::SetAnimatorParam(std::string_view name) {
    if (const Ref<Animator> animator = GetAnimator()) {
        animator->SetTrigger(name);
    }
}

int MenuCharacter::LoadArgs::GetAnimatorParam(int hash, int /*ignored*/) const {
    const Ref<Animator> animator = GetAnimator();
    // A parameter that really holds -1 cannot be told from a missing animator.
    return animator ? animator->GetInteger(hash) : -1;
}

void MenuCharacter::LoadArgs::SetAnimatorController(Ref<AnimatorController> controller) {
    if (const Ref<Animator> animator = GetAnimator()) {
        animator->SetController(controller);
    }
}

Routine MenuCharacter::LoadArgs::EquipWeapon(WeakAssetReference weapon) {
    const Ref<MenuCharacter> character = Internal.Obj;
    if (!character) {
        co_return;
    }
    WeaponPath = TryGetMenuAssetReference(weapon);
    // The step shares ownership of these args, so they must already be held by a Shared. An empty
    // WeaponPath is passed on as well, as the step is what clears the hands.
    co_yield WaitFor(character->StartRoutine(character->RunWeaponStep(SharedFrom(this))));
}

void MenuCharacter::LoadArgs::ZzzSetParentInternal(Ref<Transform> parent, bool worldPositionStays, bool resetPosition) {
    if (!Internal.Obj) {
        return;
    }
    Transform& root = Internal.Obj->GetTransform();
    root.SetParent(parent, worldPositionStays ? EKeep::World : EKeep::Local);
    // Done after the parent change, so zero is meant relative to the new parent. It overrides
    // worldPositionStays for position and rotation, but not for scale.
    if (resetPosition) {
        root.SetLocalPosition(Vector3::Zero);
        root.SetLocalRotation(Quaternion::Identity);
    }
}

} // namespace Vantreel
