#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/routines/Routine.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/types/HashString.h"
#include "metagame/items/MenuTemplate.h"

namespace Engine {
class Animator;
class AnimatorController;
class Material;
class RawImage;
} // namespace Engine

namespace Vantreel {

class AsyncAssetLoadRequest;
class AttachmentPointProvider;
class UIModelPreviewRig;
struct AnimationArgs;

/// What a menu template carries so that a menu can show its figure: the parts to load, the animator and the framing of
/// the preview camera.
class MenuCharacter final : public MenuTemplate {
    REFLECTED(MenuCharacter, MenuTemplate);

public:
    /// One part of the figure.
    struct ModelEntry {
        REFLECTED_VALUE(ModelEntry);

        /// A template object.
        WeakAssetReference FBX;
        /// The part's parent; unset, the menu character itself.
        Ref<Transform> ReparentTo;
        Ref<SceneObject> Obj;
        Shared<AsyncAssetLoadRequest> FBXAsyncOp;
        /// The material arrays of the part's renderers after loading, in renderer order.
        std::vector<std::vector<Ref<Material>>> Materials;
        std::vector<Shared<AsyncAssetLoadRequest>> MaterialsAsyncOp;

        /// Releases the part's requests; the part itself dies with its parent.
        void Unload();
    };

    /// The request for a menu model, and the screen's handle of it once loading has begun.
    struct LoadArgs : std::enable_shared_from_this<LoadArgs> {
        /// What the load and the preview rigs keep of it.
        struct Outgoing {
            /// Load steps that are running.
            int Busy = 0;
            Ref<MenuCharacter> Obj;
            Shared<AsyncAssetLoadRequest> AsyncOp;
            /// Called by `Destroy` before the model goes; each handler removes itself.
            Delegate<void(const Shared<LoadArgs>&)> UnloadCB;
            Ref<UIModelPreviewRig> Rig;
            bool ShouldBeDestroyed = false;
        };

        /// The menu template, or an asset whose "_Menu" variant is wanted.
        WeakAssetReference CharacterPath;
        /// The only model entry to load; -1 loads all.
        int ModelIdx = -1;
        /// The state started when loading ends, and the one last played.
        HashString Animation;
        float AnimationNormalizedTime = -std::numeric_limits<float>::infinity();
        /// Menu template of the weapon put in the hands.
        WeakAssetReference WeaponPath;
        /// Shows the rendered picture.
        Ref<RawImage> Image;
        /// Stands the model in front of the canvas camera instead of rendering it into a texture.
        bool NoR2T = false;
        /// Forced on the whole model when loading ends; negative keeps the template's layers.
        int OverrideLayer = -1;
        Outgoing Internal;
        /// The preview rig renders nothing while set.
        bool Pause = false;

        /// A load that never began counts as completed.
        bool IsCompleted() const { return Internal.Busy == 0; }

        /// Each of these does nothing, or gives the empty value, while there is no model.
        void Play(HashString state, float normalizedTime, bool crossFade);
        void Play(const AnimationArgs& args, bool stopPrevious);
        void SetAnimatorParam(int hash, int value);
        void SetAnimatorParam(std::string_view name, int value);
        void SetAnimatorParam(std::string_view name, float value);
        /// Sets the trigger of that name.
        void SetAnimatorParam(std::string_view name);
        /// -1 without model or animator.
        int GetAnimatorParam(int hash, int ignored) const;
        Ref<Animator> GetAnimator() const;
        void SetAnimatorController(Ref<AnimatorController> controller);
        /// Puts another weapon in the hands; an empty reference leaves them empty.
        Routine EquipWeapon(WeakAssetReference weapon);
        void ZzzSetParentInternal(Ref<Transform> parent, bool worldPositionStays, bool resetPosition);

        /// Releases the model and its assets once no load step runs any more; before that it only asks for it.
        void Destroy();

        /// For the load's steps: gives back one count of `Busy`, and acts on a release that waited for the last.
        void EndStep();
    };

    std::vector<ModelEntry> Models;
    bool ReceiveShadows = true;
    WeakAssetReference _AnimationController;
    float CameraLookAtXOffset = 0;
    float CameraLookAtYOffset = 0.75f;
    /// x: orbit distance of the preview camera, y: its height, in metres.
    Vector2 CameraPosition{8, 3};
    bool CameraRotate = false;
    /// Degrees; the orbit angle while `CameraRotate` is off.
    float CameraAngle = 0;
    bool CameraSeaMotion = false;
    Ref<AttachmentPointProvider> _AttachmentPoints;
    Ref<SceneObject> _WeaponL;
    Ref<SceneObject> _WeaponR;
    Shared<AsyncAssetLoadRequest> _ControllerAsyncOp;
    std::optional<ModelEntry> _WeaponEntry;

    /// The load of `args.CharacterPath`, for the caller to run.
    static Routine Load(Shared<LoadArgs> args);
    /// The same on an instance that exists already.
    static Routine ZzzLoadEditor(Shared<LoadArgs> args, Ref<SceneObject> instance);
    /// The menu variant of a material of a model: empty when there is none.
    static std::string FindMaterialReplacement(const WeakAssetReference& model, Ref<Material> material);

private:
    /// The entry index of the weapon in the steps below.
    static constexpr std::size_t WeaponEntry = static_cast<std::size_t>(-1);

    void WhenDestroyed() override;

    static Routine LoadInto(Shared<LoadArgs> args, Ref<SceneObject> instance);
    /// None once the weapon of that generation has been released.
    ModelEntry* EntryAt(std::size_t index, int weaponGeneration);
    Routine RunModelStep(std::size_t entryIndex, Shared<LoadArgs> args);
    Routine RunMaterialStep(std::size_t entryIndex, Shared<LoadArgs> args);
    Routine RunAttachmentStep();
    Routine RunControllerStep(Shared<LoadArgs> args);
    Routine RunWeaponStep(Shared<LoadArgs> args);
    void ReleaseWeapon();

    /// Copies of menu materials made while loading, which go with the figure.
    std::vector<Ref<Material>> _MaterialCopies;
    /// Counts the weapons released, so that the steps of one that was replaced meanwhile stop.
    int _WeaponGeneration = 0;
};

/// Marks the figure of the hero in a menu.
class MenuPreviewHero final {};

} // namespace Vantreel
