/*
 * Turns JSON text written in a test into assets, actors' skills and animator states. `BuildAsset`
 * passes the fixture itself to the builder as its `IAssetLinks`, so asset paths in the text are
 * resolved by `Link`. Probe paths lead to `_Probes` and other paths to the content manager. A
 * probe is made at its first mention, so a test may ask for it before or after it authors the
 * skill that names it.
 */
#include "support/SkillTest.h"

#include "engine/animation/Animator.h"
#include "framework/content/ContentManager.h"

namespace Vantreel {

Ref<Object> SkillTest::BuildAsset(std::string path, std::string_view text) {
    AssetBuilder builder(std::move(path), Json::Parse(text), AssetBuilder::EPurpose::Use);
    // The order matters: objects exist before fields are filled, so that fields can refer to them,
    // and the hooks find the fields filled.
    builder.CreateObjects();
    builder.FillFields(*this);
    builder.RunHooks();
    return builder.Root();
}

Ref<Object> SkillTest::Link(const std::string& assetPath) {
    if (assetPath.starts_with("Assets/Probes/")) {
        // `stem` drops the folder and the ending, so "Assets/Probes/Hit.asset" leads to the probe
        // "Hit".
        return Probe(std::filesystem::path(assetPath).stem());
    }
    return ContentManager::Load<Object>(assetPath);
}

std::string SkillTest::GuidOf(const std::string& assetPath) {
    return ContentManager::ToGuid(assetPath);
}

Ref<SceneObject> SkillTest::Place(std::string_view description) {
    // Nothing owns a template built outside a bundle, so it goes once it has served.
    const Ref<SceneObject> authored = BuildAsset("Assets/Test.prefab", description).Cast<SceneObject>();
    const Ref<SceneObject> copy = Instantiate(authored);
    Destroy(authored);
    return copy;
}

ProbeOperation& SkillTest::Probe(const std::string& name) {
    // A new name gets an empty entry here, which is filled below; later calls with that name share
    // the same probe.
    Ref<ProbeOperation>& probe = _Probes[name];
    if (!probe) {
        probe = NewAsset<ProbeOperation>(name);
    }
    return *probe;
}

std::vector<Ref<Actor>> SkillTest::TargetsOf(const std::string& probe) {
    std::vector<Ref<Actor>> targets;
    // A name that nothing has used makes a new probe and gives an empty list, the same as a probe
    // that was never reached.
    for (const OperationContext& context : Probe(probe).Contexts) {
        targets.push_back(context.Target());
    }
    return targets;
}

Ref<Actor> SkillTest::Dummy(Vector3 offset, std::string_view type) {
    return Spawn(NewConfig("Dummy", type), Centre + offset);
}

Shared<Skill> SkillTest::Teach(Ref<Actor> actor, std::string_view fields) {
    const Shared<Skill> skill = actor->TryAddSkill(Author<SkillConfig>(fields));
    Step();
    return skill;
}

void SkillTest::Animate(Actor& actor, std::string_view states) {
    // The actor is not active yet, so a search among active objects alone would miss its animator.
    const Ref<Animator> animator = actor.GetComponentInChildren<Animator>(EInactive::Include);
    const auto controller = Author<AnimatorController>(
        Format(R"("Layers": [{{"States": [{{"Name": "Idle", "Length": 1, "Loop": true}}, {0}]}}])", states));
    // Fills a new controller instead of changing the one in place. The old "Idle" is left out
    // because the new controller has its own, and states of further layers are not carried over.
    std::ranges::copy_if(animator->Controller()->Layers.front().States,
                         std::back_inserter(controller->Layers.front().States),
                         [](const AnimatorState& state) { return state.Name != "Idle"; });
    animator->SetController(controller);
}

} // namespace Vantreel
