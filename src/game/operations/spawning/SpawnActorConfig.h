#pragma once

#include "framework/content/WeakAssetReference.h"
#include "framework/types/HashString.h"
#include "framework/types/SkillNumber.h"
#include "game/operations/OperationConfig.h"

namespace Vantreel {

class SpawnActorConfig;

/// The kind of actor that a spawn operation makes.
class SpawnActorTypeConfig : public DataAsset {
    REFLECTED(SpawnActorTypeConfig, DataAsset);

public:
    virtual void GetChildOperations(OperationConfig::List& /*result*/) const {}
    /// Whether the operation's template suits this kind. For checks of content.
    virtual bool Verify(const SpawnActorConfig& /*config*/) const { return true; }
    virtual bool UsePooling() const = 0;
};

/// Spawns a fresh trap each time.
class SpawnTrapConfig final : public SpawnActorTypeConfig {
    REFLECTED(SpawnTrapConfig, SpawnActorTypeConfig);

public:
    bool Verify(const SpawnActorConfig& config) const override;
    bool UsePooling() const override { return false; }
};

/// Spawns pooled pickups.
class SpawnPickupConfig final : public SpawnActorTypeConfig {
    REFLECTED(SpawnPickupConfig, SpawnActorTypeConfig);

public:
    bool UsePooling() const override { return true; }
};

/// Puts new actors into the fight, at `Self` or at its attachment points.
class SpawnActorConfig final : public OperationConfig {
    REFLECTED(SpawnActorConfig, OperationConfig);

public:
    /// A template that carries an `Actor`.
    WeakAssetReference Prefab;
    /// One actor is spawned on each.
    std::vector<HashString> AttachmentPoints;
    /// Spawns on only one of them. With a single point and `SnapToGrid`, in a random cell beside it.
    bool UseRandomAttachmentPoint = false;
    bool SnapToGrid = false;
    bool ResetRotation = false;
    /// Seconds; 0 is no limit.
    SkillNumber Lifetime;
    /// The target is the spawned actor.
    Ref<OperationList> OnSpawn;
    Ref<SpawnActorTypeConfig> ActorType;

    void GetChildOperations(List& result) const override;

private:
    void Apply(const OperationContext& context) override;
    void OnPreload() override;

    void SpawnOn(HashString attachmentPoint, const OperationContext& context);
    void SpawnAt(Vector3 position, Quaternion rotation, const OperationContext& context);
    Vector3 Snap(Vector3 position) const;
};

} // namespace Vantreel
