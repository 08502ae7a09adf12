/*
 * Checks an actor's button against the skill it runs and the place where it stands. The fixture
 * opens an arena with a player, and WithButton gives an actor a skill and a button that share one
 * skill tag. A skill that is no longer idle is the sign that a press got through.
 */
#include "framework/content/ContentManager.h"
#include "game/actors/ActorButtonConfig.h"
#include "support/HeroTest.h"
#include "ui/hud/ActorButton.h"
#include "ui/menus/UIButton.h"

namespace Vantreel {
namespace {

class ActorButtonTest : public HeroTest {
protected:
    ActorButtonTest() {
        OpenArena();
        SpawnPlayer();
        Config = NewAsset<ActorButtonConfig>("Trigger");
        // The same tag is given to the actor's skill in WithButton; it ties the button to that
        // skill.
        Config->SkillTag = SkillTag::BasicAttack1;
        Config->ButtonPrefab =
            WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/GUI/Hud/World/ActorButton.prefab"));
    }

    /// An actor with a skill to run, and its button.
    std::pair<Ref<Actor>, Ref<ActorButton>> WithButton(Vector3 position) const {
        const Ref<Actor> actor = Spawn(NewConfig("Trap"), position);
        actor->TryAddSkill(NewSkill(SkillTag::BasicAttack1));
        return {actor, actor->CreateButton(*Config)};
    }

    Ref<ActorButtonConfig> Config;
};

TEST_F(ActorButtonTest, APressLocksEveryActorButtonForTwoFrames) {
    const auto [first, firstButton] = WithButton(Ahead(1.0f));
    const auto [second, secondButton] = WithButton(Ahead(-1.0f));
    Step(2);
    const Shared<Skill> firstSkill = first->FindSkill(SkillTag::BasicAttack1);
    const Shared<Skill> secondSkill = second->FindSkill(SkillTag::BasicAttack1);

    firstButton->OnPressedButton();
    // Pressed in the same frame as the first, so the lock must reach across to another actor's
    // button.
    secondButton->OnPressedButton();
    EXPECT_FALSE(firstSkill->IsIdle());
    EXPECT_TRUE(secondSkill->IsIdle());
    Step(2);
    secondButton->OnPressedButton();
    EXPECT_TRUE(secondSkill->IsIdle());
    // The third frame after the first press is the first in which a press counts again; the
    // refused press at two frames did not lengthen the lock.
    Step();
    secondButton->OnPressedButton();
    EXPECT_FALSE(secondSkill->IsIdle());
}

TEST_F(ActorButtonTest, OutsideAFightTheButtonStaysHiddenAtTheHeightItWasSetUpAt) {
    const auto [actor, button] = WithButton(Ahead(1.0f));
    Step(2);
    EXPECT_FALSE(button->IsInteractible());
    EXPECT_FALSE(button->Button->GetSceneObject().ActiveSelf());

    // The actor moves sideways and up by 1.5, but the button is expected to follow only the
    // horizontal part.
    actor->SetPosition(Ahead(2.0f) + Vector3(0.0f, 1.5f, 0.0f));
    Step();
    EXPECT_EQ(button->WorldPos(), Ahead(2.0f));
}

} // namespace
} // namespace Vantreel
