#pragma once

#include "game/actors/Agent.h"
#include "game/actors/AgentConfig.h"
#include "game/operations/BuffConfig.h"
#include "game/operations/DamageConfig.h"
#include "game/skills/Skill.h"
#include "support/FrameworkTest.h"

namespace Vantreel {

/// An operation that applies at once and only remembers each context that it was sent with.
class ProbeOperation final : public OperationConfig {
    REFLECTED(ProbeOperation, OperationConfig);

public:
    std::vector<OperationContext> Contexts;

    int Count() const { return static_cast<int>(Contexts.size()); }
    JobBucket GetBucket() const override { return JobBucket::ApplyImmediately; }

private:
    void Apply(const OperationContext& context) override { Contexts.push_back(context); }
};

/// The fixture for actors, skills and AI. Its design data is made in code, so that a test shows the numbers that it
/// relies on; the sample content is there too. An operation that throws fails the test.
class FightTest : public FrameworkTest {
protected:
    FightTest();

    /// An open level of 33 by 33 metres from the origin, with a lane along its southern edge. `middleRow` draws the
    /// eleven 3 m cells through `Centre`, as for a `TestLevel`. Agents walk and think only in a level.
    static void OpenArena(std::string middleRow = "...........");

    template <class T>
    static Ref<T> NewAsset(std::string name = "Asset") {
        const Ref<T> asset = DataAsset::Create<T>();
        asset->SetName(std::move(name));
        return asset;
    }

    /// 100 health, walking at 1 m/s and running at 2, of the sample type of that name.
    template <class T = ActorConfig>
    static Ref<T> NewConfig(std::string name = "Dummy", std::string_view type = "Zombie") {
        const Ref<T> config = NewAsset<T>(std::move(name));
        SetUpConfig(*config, type);
        return config;
    }

    /// An actor on an inactive object, with a mesh on the bone "Bip001". Its animator has the loops "Idle", "Move" and
    /// "Exhausted", and one-second states for skills and hits. An agent also has its navigation controller.
    template <class T = Actor>
    static Ref<T> Build(Ref<ActorConfig> config, Vector3 position = Centre) {
        return BuildActor(T::StaticType(), config, position).template As<T>();
    }

    /// The same, active and spawned.
    template <class T = Actor>
    static Ref<T> Spawn(Ref<ActorConfig> config, Vector3 position = Centre) {
        const Ref<T> actor = Build<T>(config, position);
        Activate(*actor);
        return actor;
    }

    static void Activate(Actor& actor);

    /// It channels for that long, and is ready one frame after it was given to an actor.
    static Ref<SkillConfig> NewSkill(SkillTag tag, float seconds = 0.5f);
    static Ref<DamageConfig> NewDamage(float amount, DamageType type = DamageType::Physical);
    static Ref<OperationList> NewList(std::initializer_list<Ref<OperationConfig>> operations);
    /// An infinite duration makes an endless buff.
    static Ref<BuffConfig> NewBuff(float seconds, std::initializer_list<std::pair<EBuffableValue, float>> values = {});

    /// Sends an operation through the dispatcher, from `originator` or else from the target itself.
    static void Send(Ref<OperationConfig> operation, Ref<Actor> target, Ref<Actor> originator = nullptr);
    /// These two act inside the call.
    static void Hit(Ref<Actor> victim, Ref<DamageConfig> damage, Ref<Actor> attacker = nullptr);
    static void Hit(Ref<Actor> victim, float amount, Ref<Actor> attacker = nullptr);

    static constexpr Vector3 Centre{16.5f, 0.0f, 16.5f};

private:
    static void SetUpConfig(ActorConfig& config, std::string_view type);
    static Ref<Actor> BuildActor(const TypeInfo& type, Ref<ActorConfig> config, Vector3 position);
};

} // namespace Vantreel
