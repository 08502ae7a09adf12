#pragma once

#include "engine/content/AssetBuilder.h"
#include "support/FightTest.h"

namespace Vantreel {

/// A fight whose design data is written as content, in the test. It can name the sample content, and
/// "Assets/Probes/<Name>.asset" for a probe that the test reads with `Probe("<Name>")`.
class SkillTest : public FightTest, private IAssetLinks {
protected:
    /// A data asset of that class, from the text between its braces.
    template <class T>
    Ref<T> Author(std::string_view fields) {
        return BuildAsset("Assets/Test.asset", Format(R"({{"$type": "{0}", {1}}})", T::StaticType().Name(), fields))
            .template Cast<T>();
    }

    /// A copy, in the scene, of the template that the text describes.
    Ref<SceneObject> Place(std::string_view description);

    ProbeOperation& Probe(const std::string& name);
    /// The target of each context that the probe was sent with.
    std::vector<Ref<Actor>> TargetsOf(const std::string& probe);

    /// An actor of the sample type of that name, at an offset from `Centre`.
    static Ref<Actor> Dummy(Vector3 offset = {}, std::string_view type = "Zombie");
    /// Adds a skill and steps one frame, after which it is ready.
    Shared<Skill> Teach(Ref<Actor> actor, std::string_view fields);
    /// Adds states, written as content, to the animator of an actor that has not been activated yet.
    void Animate(Actor& actor, std::string_view states);

private:
    Ref<Object> BuildAsset(std::string path, std::string_view text);
    Ref<Object> Link(const std::string& assetPath) override;
    std::string GuidOf(const std::string& assetPath) override;

    std::map<std::string, Ref<ProbeOperation>> _Probes;
};

} // namespace Vantreel
