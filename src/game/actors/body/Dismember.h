#pragma once

#include "framework/Vantreel.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/effects/EffectHandle.h"
#include "framework/types/HashString.h"

namespace Engine {
class Material;
}

namespace Vantreel {

class Actor;
class AttachmentPoint;
class AttachmentPointConfig;

/// Lets a model lose body parts. A cut hides the part, puts a loose limb in its place and may start a spray of blood;
/// a later force flings the loose limbs one after another. Until it has been prepared, in the background, it has no
/// parts.
class Dismember final : public SceneBehaviour {
    REFLECTED(Dismember, SceneBehaviour);

public:
    /// The effect templates of the loose limbs.
    WeakAssetReference Head, Torso, ArmL, ArmR, Hips, LegL, LegR;
    /// The sprays at the stumps.
    WeakAssetReference HeadCutoffSpray, TorsoCutoffSpray, ArmLCutoffSpray, ArmRCutoffSpray, LegLCutoffSpray,
        LegRCutoffSpray;
    /// Where limbs and sprays appear.
    Ref<AttachmentPointConfig> AttachmentPoints;
    /// Limbs are created but not played, and no spray starts.
    bool DisableBlood = false;

    bool HasHead() const { return Part(EPart::Head).Exists; }
    bool HasTorso() const { return Part(EPart::Torso).Exists; }
    bool HasArmL() const { return Part(EPart::ArmL).Exists; }
    bool HasArmR() const { return Part(EPart::ArmR).Exists; }
    bool HasHips() const { return Part(EPart::Hips).Exists; }
    bool HasLegL() const { return Part(EPart::LegL).Exists; }
    bool HasLegR() const { return Part(EPart::LegR).Exists; }

    void CutHead() { Cut(EPart::Head, true); }
    void CutArmL() { Cut(EPart::ArmL, true); }
    void CutArmR() { Cut(EPart::ArmR, true); }
    void CutLegL() { Cut(EPart::LegL, true); }
    void CutLegR() { Cut(EPart::LegR, true); }
    void CutUpperBody();
    void CutLowerBody();
    void CutEntireBody();

    /// Flings the limbs that have been cut and not flung yet.
    void AddForce(Vector3 forceVector);
    void AddForce(Vector3 direction, float strength) { AddForce(direction * strength); }
    /// In a random direction, never downwards.
    void AddForce(float strength);

    /// Puts every part back on the body.
    void Reset();

    /// Prepares one component at a time, since that loads assets and fills pools. It belongs to the scene.
    class DismemberManagerInternal final : public SceneBehaviour {
        REFLECTED(DismemberManagerInternal, SceneBehaviour);

    public:
        static void Enqueue(Dismember& component);

    private:
        void WhenStarted() override;
        Routine PrepareQueued();

        static inline Ref<DismemberManagerInternal> _Instance;

        std::deque<Ref<Dismember>> _Awake;
    };

private:
    enum class EPart { Head, Torso, ArmL, ArmR, Hips, LegL, LegR };
    static constexpr std::size_t PartCount = 7;

    struct PartPlan;

    struct Bodypart {
        bool IsPrepared = false;
        /// It is still on the body.
        bool Exists = false;
        Ref<SceneObject> LimbPrefab;
        Ref<SceneObject> SprayPrefab;
        /// Of both the limb and the spray.
        Ref<AttachmentPoint> Point;
        EffectHandle LimbHandle;
        EffectHandle SprayHandle;
        Vector3 ImpulseForce;
        /// The game time at which the limb is flung, once that is scheduled.
        std::optional<float> ImpulseTime;
        bool ImpulseFired = false;
    };

    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

    Routine Prepare();
    Routine LoadTemplates();
    const Bodypart& Part(EPart part) const { return _Parts[ToInt(part)]; }
    void Cut(EPart part, bool spray);
    void StopSprays(std::initializer_list<EPart> parts);
    void ShowPart(std::size_t index, bool shown) const;

    static const std::array<PartPlan, PartCount> _Plans;

    std::array<Bodypart, PartCount> _Parts;
    std::vector<Ref<Material>> _Materials;
    Ref<Actor> _Actor;
    RoutineHandle _Preparation;
};

} // namespace Vantreel
