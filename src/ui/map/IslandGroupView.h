#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Engine {
class MeshRenderer;
}

namespace Vantreel {

struct IslandGroup;

/// The cloud bank over a group of islands: it shows what unlocks the group in the overview, and lets the clouds drift
/// apart and fade while the group's cut-out opens the cloud layer.
class IslandGroupView final : public SceneBehaviour {
    REFLECTED(IslandGroupView, SceneBehaviour);

public:
    /// Moves one cloud piece from where it was to where it drifts.
    class CloudAnimator {
    public:
        CloudAnimator(Ref<Transform> tr, Vector3 start, Vector3 end);

        Ref<MeshRenderer> Renderer() const { return _Rend; }
        /// `t` is clamped to [0, 1]; the colour goes to the piece's own material.
        void MoveCloud(float t, Color col);

    private:
        Ref<MeshRenderer> _Rend;
        Ref<Transform> _AnimatedObject;
        Vector3 _Startpos;
        Vector3 _Endpos;
    };

    /// The material colour of the cloud pieces.
    static constexpr std::string_view CloudColorString = "_Scripting_Tint";

    /// The main direction in which the clouds drift away.
    Vector3 Direction;
    /// From the view to the unlock-requirement widget.
    Vector3 RelativeUIAnchor;
    /// Rendered into the archipelago's cloud mask; grows from 0 to 1 during the unlock.
    Ref<SceneObject> CloudCutout;

    const IslandGroup* Group() const { return _Group; }
    float AnimationProcess() const { return _AnimationProcess; }
    Ref<SceneObject> UnlockRequirementWidget() const { return _UnlockReqInstance; }

    void InitWithGroup(const IslandGroup& group);
    void UpdateUI();
    /// The unlock animation. A fake unlock only clears the clouds; the group stays locked.
    Routine UnlockIsland(bool instant, bool fakeUnlock);
    /// One run of the cloud animation.
    Routine MoveClouds();

private:
    void CreateUnlockRequirementWidget();
    void BuildAnimators();

    /// World units that each piece drifts.
    float _Distance = 100;
    /// The share of `Direction` in a piece's drift; the rest points away from the group's centre.
    float _DirectionWeight = 0.75f;
    std::vector<CloudAnimator> _Clouds;
    /// From 0 to 1, in seconds of scaled game time.
    float _AnimationProcess = 0;
    Color _StartColor = Color::White;
    Ref<SceneObject> _UnlockReqInstance;
    const IslandGroup* _Group = nullptr;
};

} // namespace Vantreel
