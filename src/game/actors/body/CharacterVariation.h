#pragma once

#include "game/actors/body/BodyConfig.h"

namespace Engine {
class Mesh;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Vantreel {

/// Makes characters of one type look different: when it is created, each slot of the body gets the skinned mesh of a
/// random variant, bound to the character's own skeleton, and about one character in three loses an arm.
class CharacterVariation final : public SceneBehaviour {
    REFLECTED(CharacterVariation, SceneBehaviour);

public:
    /// Without one nothing varies.
    Ref<Vantreel::BodyConfig> BodyConfig;

    void ReplaceAll();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    /// A slot is the object, at most two levels down, whose name ends with `suffix`. False when it keeps its mesh.
    bool ReplaceBodyPart(std::string_view suffix, Ref<BodyPartConfig> part);
    bool ReplaceModel(SkinnedMeshRenderer& target, const SkinnedMeshRenderer& source);
    /// The bones of this skeleton with the names of the source's, in its order; none when one is missing.
    std::optional<std::vector<Ref<Transform>>> MatchBones(const SkinnedMeshRenderer& target,
                                                          const SkinnedMeshRenderer& source) const;

    Ref<Transform> _RootBone;
    std::vector<Ref<Mesh>> _CopiedMeshes;
};

} // namespace Vantreel
