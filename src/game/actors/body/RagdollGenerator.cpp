/*
 * Measures a skeleton's bone positions and adds colliders, bodies and joints sized to fit.
 * AddRagdoll runs the whole chain: trunk, head and limbs first, then the joints that link their
 * bodies, then the hat, and last the Ragdoll component that gathers them all. Components are added
 * without a look at what is there, so a skeleton should go through this once.
 */
#include "game/actors/body/RagdollGenerator.h"

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "framework/util/TransformUtils.h"
#include "game/actors/body/Ragdoll.h"

namespace Vantreel {
namespace {

constexpr float Drag = 0.4f;
constexpr float AngularDrag = 0.8f;
constexpr float TrunkMass = 10.0f;
constexpr float HeadMass = 4.0f;
/// In shares of the shoulder width.
constexpr float TrunkDepth = 0.8f;
constexpr float HeadRadius = 0.25f;
/// In shares of the limb's length.
constexpr float LimbRadius = 0.25f;

// A LengthFactor above 1 carries the capsule past the next bone, so that a forearm or calf also
// covers part of what hangs from it.
struct LimbPlan {
    std::string_view Bone;
    float Mass;
    /// Of the distance to the next bone.
    float LengthFactor;
};

constexpr LimbPlan Limbs[] = {
    {"R UpperArm", 4, 1.0f}, {"R Forearm", 44, 1.6f}, {"L UpperArm", 4, 1.0f}, {"L Forearm", 4, 1.6f},
    {"R Thigh", 6, 1.0f},    {"R Calf", 6, 1.2f},     {"L Thigh", 6, 1.0f},    {"L Calf", 6, 1.2f},
};

/// Limits in degrees.
struct JointPlan {
    std::string_view Bone;
    std::string_view ConnectedTo;
    Vector3 Axis;
    Vector3 SwingAxis;
    float LowTwist;
    float HighTwist;
    float Swing;
};

// Each row needs a body on both of its bones. The pelvis is only ever connected to, which makes it
// the root of the tree. Forearms and calves have no swing, so they bend like hinges.
constexpr JointPlan Joints[] = {
    {"Spine1", "Pelvis", Vector3::Back, Vector3::Up, -70, 10, 50},
    {"Head", "Spine1", Vector3::Back, Vector3::Up, -40, 25, 25},
    {"R UpperArm", "Spine1", Vector3::Right, Vector3::Up, -70, 10, 50},
    {"L UpperArm", "Spine1", Vector3::Right, Vector3::Down, -70, 10, 50},
    {"R Forearm", "R UpperArm", Vector3::Down, Vector3::Down, -90, 0, 0},
    {"L Forearm", "L UpperArm", Vector3::Down, Vector3::Down, -90, 0, 0},
    {"R Thigh", "Pelvis", Vector3::Forward, Vector3::Up, -20, 70, 30},
    {"L Thigh", "Pelvis", Vector3::Forward, Vector3::Up, -20, 70, 30},
    {"R Calf", "R Thigh", Vector3::Forward, Vector3::Up, -80, 0, 0},
    {"L Calf", "L Thigh", Vector3::Forward, Vector3::Up, -80, 0, 0},
};

// "R Thigh" looks for "Bip001 R Thigh". The result is dereferenced unchecked, so the skeleton must
// have every bone named in the tables.
Transform& Bone(Transform& root, std::string_view name) {
    return *TransformUtils::FindChildRecursive(root, "Bip001 " + std::string(name));
}

Ref<Rigidbody> AddBody(Transform& bone, float mass, float angularDrag = AngularDrag) {
    const auto body = bone.GetSceneObject().AddComponent<Rigidbody>();
    body->Mass = mass;
    body->Drag = Drag;
    body->AngularDrag = angularDrag;
    return body;
}

void AddSphere(Transform& bone, float radius, float offset) {
    const auto sphere = bone.GetSceneObject().AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetCenter(Vector3::Left * offset);
}

Ref<Rigidbody> AddTrunk(Transform& bone, const Transform& end, float width) {
    // Negative, because the bone runs along negative x. An end at x = -0.3 gives a box 0.3 long
    // centred at -0.15. Only x is used, so the sideways offset of an upper arm doesn't matter.
    const float reach = bone.InverseTransformPoint(end.Position()).x;
    const auto box = bone.GetSceneObject().AddComponent<BoxCollider>();
    box->SetSize({-reach, TrunkDepth * width, width});
    box->SetCenter({reach / 2, 0.0f, 0.0f});
    return AddBody(bone, TrunkMass);
}

void AddLimb(Transform& bone, const LimbPlan& plan) {
    // The first child has to be the next bone of the limb. A forearm whose child is 0.25 away gets
    // a height of 0.4, a radius of 0.1 and a centre at x = -0.2. The distance is in world units,
    // so this fits bones without scaling.
    const float height = Vector3::Distance(bone.Position(), bone.GetChild(0).Position()) * plan.LengthFactor;
    const auto capsule = bone.GetSceneObject().AddComponent<CapsuleCollider>();
    capsule->SetDirection(ECapsuleAxis::X);
    capsule->SetHeight(height);
    capsule->SetRadius(height * LimbRadius);
    capsule->SetCenter({-height / 2, 0.0f, 0.0f});
    AddBody(bone, plan.Mass);
}

void AddJoint(Transform& root, const JointPlan& plan) {
    constexpr float Bounciness = 1.0f;
    const auto joint = Bone(root, plan.Bone).GetSceneObject().AddComponent<CharacterJoint>();
    joint->ConnectedBody = Bone(root, plan.ConnectedTo).GetComponent<Rigidbody>();
    joint->Axis = plan.Axis;
    joint->SwingAxis = plan.SwingAxis;
    joint->LowTwistLimit = {plan.LowTwist, Bounciness};
    joint->HighTwistLimit = {plan.HighTwist, Bounciness};
    joint->Swing1Limit = {plan.Swing, Bounciness};
}

} // namespace

Ref<Rigidbody> RagdollGenerator::CreateRagdoll(Transform& root) {
    // The shoulder width is the yardstick for trunk and head, so both grow with the model.
    const float width = Vector3::Distance(Bone(root, "L UpperArm").Position(), Bone(root, "R UpperArm").Position());
    const Ref<Rigidbody> pelvis = AddTrunk(Bone(root, "Pelvis"), Bone(root, "Spine1"), width);
    AddTrunk(Bone(root, "Spine1"), Bone(root, "R UpperArm"), width);
    // Radius and offset are equal, so the sphere touches the bone's origin and lies beyond it. A
    // width of 0.4 gives a radius of 0.1.
    AddSphere(Bone(root, "Head"), HeadRadius * width, HeadRadius * width);
    AddBody(Bone(root, "Head"), HeadMass);
    for (const LimbPlan& limb : Limbs) {
        AddLimb(Bone(root, limb.Bone), limb);
    }
    // Joints come after all the bodies, because AddJoint looks up the connected body on its bone.
    for (const JointPlan& joint : Joints) {
        AddJoint(root, joint);
    }
    return pelvis;
}

void RagdollGenerator::AddExtras(Transform& root) {
    constexpr float HatRadius = 0.11f;
    constexpr float HatOffset = 0.0525f;
    constexpr float HatMass = 2.0f;
    if (const Ref<Transform> hat = TransformUtils::FindChildRecursive(root, "Hat")) {
        AddSphere(*hat, HatRadius, HatOffset);
        // The hat takes the lower linear drag for its spin too, 0.4 instead of 0.8, so it tumbles
        // more freely than the bones.
        AddBody(*hat, HatMass, Drag);
    }
}

Ref<Ragdoll> RagdollGenerator::AddRagdoll(Transform& root) {
    CreateRagdoll(root);
    AddExtras(root);
    const auto ragdoll = root.GetSceneObject().AddComponent<Ragdoll>();
    ragdoll->RagdollRoot = root;
    // Needs RagdollRoot set and all bodies in place, since this call collects them. It also makes
    // them kinematic, which new bodies are not by default.
    ragdoll->SetRagdollEnabled(false);
    return ragdoll;
}

} // namespace Vantreel
