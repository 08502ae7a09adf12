/*
 * Swaps a character's meshes for random variants when it is created. For each slot,
 * ReplaceBodyPart draws an entry, loads its model and finds the renderer under the same suffix in
 * both model and character; ReplaceModel then brings mesh, materials and local pose across. The
 * source's bones are looked up by name under _RootBone, which therefore must be set before
 * ReplaceAll runs. The meshes put in place are copies that this component owns and destroys.
 */
#include "game/actors/body/CharacterVariation.h"

#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/text/Strings.h"
#include "framework/content/ContentManager.h"
#include "framework/core/Dbg.h"
#include "framework/core/SeededRandom.h"
#include "framework/types/ZSystemRandomExtension.h"
#include "framework/util/TransformUtils.h"

namespace Vantreel {
namespace {

constexpr std::string_view SuffixArm = "_Arm";
/// An arm is lost in this many of so many cases.
constexpr int ArmLossCases = 35;
constexpr int AllCases = 101;

SeededRandom random{35};

// Ignores case, so "Body_TORSO" fits "_Torso". The first match in child order wins.
Ref<Transform> FindChildEndingWith(const Transform& node, std::string_view suffix) {
    for (Transform* child : node.ChildrenInPlace()) {
        const std::string_view name = child->Name();
        if (name.size() >= suffix.size() &&
            Strings::EqualsIgnoreCase(name.substr(name.size() - suffix.size()), suffix)) {
            return child;
        }
    }
    return nullptr;
}

// Looks at all direct children before any grandchild, so the nearer match wins even if it comes
// later in the hierarchy.
Ref<Transform> FindTransform(const Transform& node, std::string_view suffix) {
    Ref<Transform> slot = FindChildEndingWith(node, suffix);
    for (int index = 0; !slot && index < node.ChildCount(); ++index) {
        slot = FindChildEndingWith(node.GetChild(index), suffix);
    }
    return slot;
}

Ref<SkinnedMeshRenderer> FindSlotRenderer(const Transform& model, std::string_view suffix) {
    const Ref<Transform> slot = FindTransform(model, suffix);
    return slot ? slot->GetComponent<SkinnedMeshRenderer>() : nullptr;
}

/// The bones keep the source's order, so poses and weights stay as they are, unless they name a bone that it lacks.
void FitToBones(Mesh& mesh, const SkinnedMeshRenderer& target) {
    // With 42 bones and 40 bind poses, bones 40 and 41 get an identity pose, so that each bone has
    // one.
    for (size_t bone = mesh.BindPoses.size(); bone < target.Bones.size(); ++bone) {
        Dbg::Error(&target, "CharacterVariation: Bone '{0}' is out of index in '{1}'.", target.Bones[bone]->Name(),
                   target.Name());
        mesh.BindPoses.push_back(Matrix4x4::Identity);
    }
    for (BoneWeight& weight : mesh.BoneWeights) {
        for (int influence = 0; influence < BoneWeight::InfluenceCount; ++influence) {
            if (const int bone = weight.Bones[influence]; bone < 0 || bone >= std::ssize(target.Bones)) {
                Dbg::Error(&target, "CharacterVariation: Bone '{0}' not found in '{1}'.", bone, target.Name());
                // Index 0 with weight 0 takes this influence out without pulling the vertex
                // towards that bone. The other influences keep their weights.
                weight.Bones[influence] = 0;
                weight.Weights[influence] = 0.0f;
            }
        }
    }
    mesh.RecalculateBounds();
}

} // namespace

REFLECT(CharacterVariation, type) {
    type.FIELD(BodyConfig);
}

void CharacterVariation::WhenCreated() {
    _RootBone = TransformUtils::FindChildRecursive(GetTransform(), "Bip001");
    ReplaceAll();
}

void CharacterVariation::WhenDestroyed() {
    for (const Ref<Mesh>& mesh : _CopiedMeshes) {
        Destroy(mesh);
    }
}

void CharacterVariation::ReplaceAll() {
    if (!BodyConfig) {
        return;
    }
    ReplaceBodyPart("_Hair", BodyConfig->Hair);
    ReplaceBodyPart("_Head", BodyConfig->Head);
    ReplaceBodyPart("_Torso", BodyConfig->Torso);
    ReplaceBodyPart(SuffixArm, BodyConfig->Arm);
    ReplaceBodyPart("_Legs", BodyConfig->Legs);
    ReplaceBodyPart("_Lowerleg", BodyConfig->LowerLeg);
    ReplaceBodyPart("_Extra", BodyConfig->Extra);

    // 35 of 101 is about 35 percent. The draw is taken whether or not an arm exists.
    const bool losesArm = ZSystemRandomExtension::Range(random, 0, AllCases) < ArmLossCases;
    if (const Ref<Transform> arm = FindTransform(GetTransform(), SuffixArm); arm && losesArm) {
        arm->GetSceneObject().SetActive(false);
    }
}

bool CharacterVariation::ReplaceBodyPart(std::string_view suffix, Ref<BodyPartConfig> part) {
    const BodyPartConfig::Entry* entry = part ? part->GetRandom() : nullptr;
    const Ref<SkinnedMeshRenderer> target = FindSlotRenderer(GetTransform(), suffix);
    // A slot without a part, without variations or without a renderer on the character is left
    // alone.
    if (!entry || !target) {
        return false;
    }
    const auto model = ContentManager::Load<SceneObject>(entry->Model);
    const Ref<SkinnedMeshRenderer> source = model ? FindSlotRenderer(model->GetTransform(), suffix) : nullptr;
    return source && ReplaceModel(*target, *source);
}

auto CharacterVariation::MatchBones(const SkinnedMeshRenderer& target, const SkinnedMeshRenderer& source) const
    -> std::optional<std::vector<Ref<Transform>>> {
    std::vector<Ref<Transform>> bones;
    // One missing name gives up the whole list, since the mesh's weights address bones by position
    // and a gap would shift them.
    for (const Ref<Transform>& sourceBone : source.Bones) {
        bones.push_back(TransformUtils::FindChildRecursive(_RootBone, sourceBone->Name()));
        if (!bones.back()) {
            Dbg::Error(&target, "CharacterVariation: Bone '{0}' not found in skeleton of '{1}'.", sourceBone->Name(),
                       target.Name());
            return std::nullopt;
        }
    }
    return bones;
}

bool CharacterVariation::ReplaceModel(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& source) {
    if (!source.SharedMesh()) {
        Dbg::Error(&source, "CharacterVariation: Missing mesh in '{0}'.", source.Name());
        return false;
    }
    if (!source.SharedMaterial()) {
        Dbg::Error(&source, "CharacterVariation: Missing material in '{0}'.", source.Name());
        return false;
    }
    // Every check comes before the first change, so a false return leaves the target as it was.
    auto bones = MatchBones(target, source);
    if (!bones) {
        return false;
    }
    target.Bones = std::move(*bones);
    // A copy, because FitToBones edits the mesh and would otherwise change the one that the loaded
    // model shares.
    target.SetSharedMesh(_CopiedMeshes.emplace_back(Instantiate(source.SharedMesh())));
    target.SetSharedMaterials(source.SharedMaterials());
    target.GetTransform().SetLocalPosition(source.GetTransform().LocalPosition());
    target.GetTransform().SetLocalRotation(source.GetTransform().LocalRotation());
    target.GetTransform().SetLocalScale(source.GetTransform().LocalScale());
    // Needs the new bones and the new mesh in place, as it compares the two.
    FitToBones(*target.SharedMesh(), target);
    return true;
}

} // namespace Vantreel
