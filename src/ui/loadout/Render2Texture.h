#pragma once

#include "engine/math/Bounds.h"
#include "ui/loadout/R2TSetupConfig.h"

namespace Engine {
class Camera;
class Material;
} // namespace Engine

namespace Vantreel {

/// A fixed photo stage for one model: frames whatever it is given so that the whole model fits its camera.
class Render2Texture final : public SceneBehaviour {
    REFLECTED(Render2Texture, SceneBehaviour);

public:
    /// Object tags that the framing leaves out or takes in.
    static constexpr std::string_view IgnoreTag = "Render2TextureIgnore";
    static constexpr std::string_view IncludeTag = "Render2TextureInclude";

    /// Not read by the stage.
    WeakAssetReference SetupCollectionsConfig;
    Ref<Transform> _ObjectHelper;
    Ref<Camera> _Camera;
    WeakAssetReference _LastPrefab;
    Bounds _Bounds;
    float DistanceToRenderTarget = 1;
    /// Takes `DistanceToRenderTarget` as the distance itself, in metres.
    bool OverrideScale = false;
    bool AdjustObjToCamera = true;
    bool ShiftPivotToCenter = false;
    Vector3 ModelOffset{0, 0.5f, 0};
    /// The viewing direction, as Euler angles in degrees.
    Vector3 CameraEulerTransform;
    Vector3 PivotOffset;
    Ref<Material> MaterialOverride;
    /// The object holder stands at this value on all three axes.
    int ThisInstanceWorldOffset = 0;
    Vector3 _CurrModelSize;
    Vector3 _CurrModelCenter;
    bool RotateModel = true;
    R2TSetupConfig::SetupData _DefaultSetup;
    R2TSetupConfig::SetupData _RenderSetup;
    Ref<SceneObject> _CurrRendederedObject;
    Shared<MenuCharacter::LoadArgs> _Load;

    /// The stage of the scene, looked up once.
    static Ref<Render2Texture> Instance();

    void Init();
    bool IsInit() const { return static_cast<bool>(_ObjectHelper); }
    void SetRenderSetup(const R2TSetupConfig::SetupData& setup);
    void ResetRenderSetup();
    bool IsDirty(const WeakAssetReference& reference) const;
    void CleanUp(const WeakAssetReference& reference);
    /// None when `reference` is shown already or names no asset.
    Ref<SceneObject> InstantiateRenderObject(const WeakAssetReference& reference, std::string_view suffix = {});
    void SetRenderObject(Ref<SceneObject> object);
    /// False when there is no hero or it is shown already; the callback gets the hero's id and its load.
    bool InstantiatePlayerAsync(
        const GameItemConfigIdentifier& heroConfigId, const GameItemConfigIdentifier& weaponConfigId,
        const Shared<BaseGameItem>& heroItem,
        Callback<void(const GameItemConfigIdentifier&, const Shared<MenuCharacter::LoadArgs>&)> callback);
    void ApplyMaterialToObject(Color color);
    void SetCurrentCamera(Ref<Camera> camera);

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void AdjustCameraToObject(SceneObject& object);
    void RemoveTrapBase(SceneObject& object);
    Routine
    LoadPlayer(GameItemConfigIdentifier heroConfigId, WeakAssetReference hero, WeakAssetReference weapon,
               Callback<void(const GameItemConfigIdentifier&, const Shared<MenuCharacter::LoadArgs>&)> callback);
};

/// Points at the stage that an object belongs to.
class Render2TextureLink final : public SceneBehaviour {
    REFLECTED(Render2TextureLink, SceneBehaviour);

public:
    Ref<Render2Texture> R2TInstance;
};

} // namespace Vantreel
