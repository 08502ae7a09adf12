/*
 * Cuts body parts off a character and flings them. WhenCreated only queues the component; the
 * scene's manager then runs Prepare for one component after another, which loads the templates,
 * fills the effect pools and marks the parts as present. Cut hides a part through a material
 * property and creates the limb effect at its attachment point. AddForce gives each cut limb an
 * impulse and a time, and WhenUpdated applies it once that time has come. All of this works on
 * _Parts, and Reset makes the parts ready to be cut again.
 */
#include "game/actors/body/Dismember.h"

#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/SeededRandom.h"
#include "framework/effects/AttachmentPointConfig.h"
#include "framework/effects/AttachmentPointProvider.h"
#include "framework/effects/EffectManager.h"
#include "framework/effects/EffectParameterCollection.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "game/actors/Actor.h"
#include "game/actors/body/Ragdoll.h"
#include "game/skills/SkillEffectUtil.h"

namespace Vantreel {
namespace {

constexpr int PoolSize = 3;
constexpr float DirectionSpread = 0.1f;
constexpr float ImpulseShare = 0.025f;
constexpr float MinImpulseFactor = 0.8f;
constexpr float MaxImpulseFactor = 1.1f;
/// Seconds between two limbs.
constexpr float MinStagger = 0.0125f;
constexpr float MaxStagger = 0.075f;
constexpr float TorqueShare = 0.5f;

SeededRandom random{45};

float Draw(float min, float max) {
    return ZSystemRandomExtension::Range(random, min, max);
}

/// Takes a frame when instances had to be made.
Routine FillPool(Ref<SceneObject> prefab) {
    if (prefab) {
        EffectManager::LimitPool(prefab, PoolSize);
        if (EffectManager::CreatePool(prefab, PoolSize) > 0) {
            co_yield NextFrame;
        }
    }
}

Routine LoadInBackground(WeakAssetReference reference) {
    const Shared<AsyncAssetLoadRequest> request = ContentManager::LoadAsync<SceneObject>(reference);
    // A null request is logged and passed over, so one bad part does not stop the preparation of
    // the others.
    if (!request) {
        Dbg::ReleaseError("Dismember: Could not load dismember part '{0}', skipped.", reference);
    } else if (!request->IsCompleted()) {
        co_yield request;
    }
}

EffectHandle CreateAt(Ref<SceneObject> prefab, Ref<AttachmentPoint> point) {
    if (!prefab || !point) {
        return {};
    }
    return EffectManager::CreateInstance(prefab, point->GetTransform().Position(), point->GetTransform().Rotation());
}

} // namespace

struct Dismember::PartPlan {
    WeakAssetReference Dismember::* Limb;
    WeakAssetReference Dismember::* Spray;
    HashString PointName;
    /// The material property that shows the part on the body.
    const char* Property;
};

// Must follow the order of EPart, whose values index both this table and _Parts. The hips have no
// spray and share the torso's point.
const std::array<Dismember::PartPlan, Dismember::PartCount> Dismember::_Plans = {{
    {&Dismember::Head, &Dismember::HeadCutoffSpray, "Cut_Head", "_Head"},
    {&Dismember::Torso, &Dismember::TorsoCutoffSpray, "Cut_Torso", "_Torso"},
    {&Dismember::ArmL, &Dismember::ArmLCutoffSpray, "Cut_Arm_L", "_ArmL"},
    {&Dismember::ArmR, &Dismember::ArmRCutoffSpray, "Cut_Arm_R", "_ArmR"},
    {&Dismember::Hips, nullptr, "Cut_Torso", "_Hips"},
    {&Dismember::LegL, &Dismember::LegLCutoffSpray, "Cut_Leg_L", "_LegL"},
    {&Dismember::LegR, &Dismember::LegRCutoffSpray, "Cut_Leg_R", "_LegR"},
}};

REFLECT(Dismember, type) {
    type.FIELD(Head).FIELD(Torso).FIELD(ArmL).FIELD(ArmR).FIELD(Hips).FIELD(LegL).FIELD(LegR);
    type.FIELD(HeadCutoffSpray).FIELD(TorsoCutoffSpray).FIELD(ArmLCutoffSpray).FIELD(ArmRCutoffSpray);
    type.FIELD(LegLCutoffSpray).FIELD(LegRCutoffSpray).FIELD(AttachmentPoints);
}

void Dismember::WhenCreated() {
    DismemberManagerInternal::Enqueue(*this);
}

void Dismember::WhenDestroyed() {
    // The preparation runs as a routine of the manager, so it has to be stopped here explicitly.
    _Preparation.Stop();
}

Routine Dismember::LoadTemplates() {
    for (const auto templateOf : {&PartPlan::Limb, &PartPlan::Spray}) {
        for (const PartPlan& plan : _Plans) {
            // The load of an empty reference would never complete.
            if (plan.*templateOf && !(this->*(plan.*templateOf)).IsNullOrEmpty()) {
                co_yield LoadInBackground(this->*(plan.*templateOf));
            }
        }
    }
}

Routine Dismember::Prepare() {
    _Actor = GetComponent<Actor>();
    const auto points = GetSceneObject().GetOrAddComponent<AttachmentPointProvider>();
    if (AttachmentPoints) {
        points->Add(GetTransform(), *AttachmentPoints);
    }
    if (const auto renderer = GetComponentInChildren<Renderer>(EInactive::Include)) {
        _Materials = renderer->GetMaterials();
    }
    // Comes first, so that the Load calls below ask for assets that have, unless empty or failed,
    // already been loaded in the background.
    co_yield LoadTemplates();

    for (size_t index = 0; index < PartCount; ++index) {
        const PartPlan& plan = _Plans[index];
        Bodypart& part = _Parts[index];
        part.IsPrepared = part.Exists = true;
        part.Point = points->Find(plan.PointName);
        part.LimbPrefab = ContentManager::Load<SceneObject>(this->*plan.Limb);
        co_yield FillPool(part.LimbPrefab);
        part.SprayPrefab = plan.Spray ? ContentManager::Load<SceneObject>(this->*plan.Spray) : nullptr;
        co_yield FillPool(part.SprayPrefab);
    }
    // The loop has not touched the materials; this sets each part's property to 1.
    Reset();
}

void Dismember::ShowPart(std::size_t index, bool shown) const {
    for (const Ref<Material>& material : _Materials) {
        material->SetFloat(_Plans[index].Property, shown ? 1.0f : 0.0f);
    }
}

void Dismember::Reset() {
    // Prepare fills the parts in index order, so the first unprepared one ends the loop. Before
    // any preparation this does nothing.
    for (size_t index = 0; index < PartCount && _Parts[index].IsPrepared; ++index) {
        Bodypart& part = _Parts[index];
        part.Exists = true;
        part.ImpulseFired = false;
        part.ImpulseTime.reset();
        part.SprayHandle.Stop(false);
        ShowPart(index, true);
    }
}

void Dismember::Cut(EPart which, bool spray) {
    Bodypart& part = _Parts[ToInt(which)];
    // Lets each part be cut once until Reset. A part not prepared yet has Exists false too, so
    // cutting it does nothing.
    if (!std::exchange(part.Exists, false)) {
        return;
    }
    ShowPart(ToInt(which), false);
    part.LimbHandle = CreateAt(part.LimbPrefab, part.Point);
    // A model scaled to 1.2 leaves a limb scaled to 1.2.
    part.LimbHandle.SetLocalScale(GetTransform().LocalScale());
    if (DisableBlood) {
        return;
    }
    EffectParameterCollection parameters;
    parameters.SetObject(EffectParameterNames::SelfActor, _Actor);
    parameters.SetObject(EffectParameterNames::TargetActor, _Actor);
    part.LimbHandle.Play(parameters);
    if (spray) {
        part.SprayHandle.Stop(true);
        part.SprayHandle = CreateAt(part.SprayPrefab, part.Point);
        // A valid handle also means that part.Point is set, since CreateAt returns an empty one
        // without a point.
        if (part.SprayHandle) {
            part.SprayHandle.SetParent(part.Point->GetTransform());
            part.SprayHandle.Play();
        }
    }
}

void Dismember::StopSprays(std::initializer_list<EPart> parts) {
    for (const EPart part : parts) {
        Part(part).SprayHandle.Stop(false);
    }
}

void Dismember::CutUpperBody() {
    for (const EPart part : {EPart::Head, EPart::ArmL, EPart::ArmR}) {
        Cut(part, false);
    }
    Cut(EPart::Torso, true);
    // The head and arm stumps belong to the torso that has just gone, so sprays from earlier cuts
    // end. The torso's own spray goes on.
    StopSprays({EPart::Head, EPart::ArmL, EPart::ArmR});
}

void Dismember::CutLowerBody() {
    for (const EPart part : {EPart::Hips, EPart::LegL, EPart::LegR}) {
        Cut(part, false);
    }
    // The torso's spray is included: it sits at the Cut_Torso point, which the hips share, and the
    // hips are gone now.
    StopSprays({EPart::Torso, EPart::Hips, EPart::LegL, EPart::LegR});
}

void Dismember::CutEntireBody() {
    for (size_t index = 0; index < PartCount; ++index) {
        Cut(static_cast<EPart>(index), false);
    }
    StopSprays({EPart::Torso, EPart::Head, EPart::ArmL, EPart::ArmR});
}

void Dismember::AddForce(float strength) {
    const Vector3 direction = ZSystemRandomExtension::OnUnitSphere(random);
    // Mirrors the lower half of the sphere upwards: a y of -0.6 becomes 0.6.
    AddForce(direction.WithY(std::abs(direction.y)), strength);
}

void Dismember::AddForce(Vector3 forceVector) {
    const float strength = RagdollForceOf(forceVector.Magnitude());
    float delay = 0.0f;
    for (Bodypart& part : _Parts) {
        // ImpulseTime stays set after the fling, so a limb gets one impulse until Reset.
        // Unprepared parts need their own check, as their Exists is false too.
        if (!part.IsPrepared || part.Exists || part.ImpulseTime) {
            continue;
        }
        const float sideways = Draw(-DirectionSpread, DirectionSpread);
        const float upwards = Draw(-DirectionSpread, DirectionSpread);
        const Vector3 direction = (forceVector.Normalized() + Vector3(sideways, upwards, 0.0f)).Normalized();
        // A strength of 100 gives 100 * 0.025 = 2.5, times 0.8 to 1.1, so 2.0 to 2.75.
        part.ImpulseForce = direction * strength * ImpulseShare * Draw(MinImpulseFactor, MaxImpulseFactor);
        // The delay builds up from limb to limb. If the first gets 0.05, the second gets between
        // 0.0625 and 0.125; with seven limbs the last comes at most 0.525 seconds after the call.
        delay = Draw(delay + MinStagger, delay + MaxStagger);
        part.ImpulseTime = Time::GameTime() + delay;
    }
}

void Dismember::WhenUpdated() {
    for (Bodypart& part : _Parts) {
        if (!part.ImpulseTime || part.ImpulseFired || *part.ImpulseTime > Time::GameTime()) {
            continue;
        }
        // Without an active body the impulse stays pending and is tried again on the next frame.
        if (const auto body = part.LimbHandle.GetComponentInChildren<Rigidbody>(EInactive::Skip)) {
            body->AddTorque(part.ImpulseForce * TorqueShare, EForceMode::Impulse);
            body->AddForce(part.ImpulseForce, EForceMode::Impulse);
            part.ImpulseFired = true;
        }
    }
}

REFLECT(Dismember::DismemberManagerInternal, type) {}

void Dismember::DismemberManagerInternal::Enqueue(Dismember& component) {
    if (!_Instance) {
        _Instance = SceneObject::Create("zzz_DismemberManager")->AddComponent<DismemberManagerInternal>();
    }
    _Instance->_Awake.push_back(component);
}

void Dismember::DismemberManagerInternal::WhenStarted() {
    StartRoutine(PrepareQueued());
}

Routine Dismember::DismemberManagerInternal::PrepareQueued() {
    // The yield in the loop header also runs after each continue, so the endless loop gives up the
    // frame on every pass.
    for (;; co_yield NextFrame) {
        if (_Awake.empty()) {
            continue;
        }
        const Ref<Dismember> component = _Awake.front();
        _Awake.pop_front();
        // The component may have been destroyed while it waited in the queue.
        if (!component) {
            continue;
        }
        // Polled, because a preparation that is stopped would keep a waiter waiting.
        const RoutineHandle preparation = component->_Preparation = StartRoutine(component->Prepare());
        while (preparation.IsRunning()) {
            co_yield NextFrame;
        }
    }
}

} // namespace Vantreel
