/*
 * Plays a real fight level and checks what the HUD shows from the countdown to a pause. Each test
 * sets the mission mode first, then enters the fight. Two of them go through CountDown, which
 * steps frames until the session starts and gathers the notification texts on the way; the
 * survivor test instead feeds the panel by hand. BattleInfo::Seconds is the shared fight time that
 * the clock is checked against. Pause checks take their reference values a little after the pause
 * and then demand exact equality.
 */
#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/actors/hero/Hero.h"
#include "game/operations/DamageConfig.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillExecuteArgs.h"
#include "metagame/island/GameModeConfig.h"
#include "support/ActionLevelTest.h"
#include "ui/hud/ActionHud.h"
#include "ui/hud/BattleInfo.h"
#include "ui/hud/meters/SkillBar.h"
#include "ui/system/TextNotification.h"

#include <gmock/gmock.h>

namespace Vantreel {
namespace {

using testing::ElementsAre;

class ActionHudTest : public ActionLevelTest {
protected:
    /// Every text the notification showed, in order and without repeats, up to the frame that starts the fight.
    static std::vector<std::string> CountDown() {
        // Only neighbouring repeats are dropped: a text that came back after another one would be
        // listed again.
        std::vector<std::string> texts;
        const auto note = [&texts] {
            // The instance is asked for on each frame, and a notification that is missing or not
            // playing adds nothing.
            const Ref<TextNotification> notification = TextNotification::Instance();
            if (notification && notification->IsPlaying() &&
                (texts.empty() || texts.back() != notification->Text->Text())) {
                texts.push_back(notification->Text->Text());
            }
        };
        // The text is noted before the condition is tested, so the frame that ends the wait is
        // sampled too. EXPECT is used because ASSERT needs a function that returns void.
        EXPECT_TRUE(StepUntil([&note] {
            note();
            return Fight().SessionHasStarted();
        }));
        // The start text comes in the frame that starts the fight, and shows soon after.
        constexpr int FramesToShow = 5;
        for (int frame = 0; frame < FramesToShow; ++frame) {
            Step();
            note();
        }
        return texts;
    }

    static std::string ClockText() { return ActionHud::Instance()->TimeText->Text(); }
};

TEST_F(ActionHudTest, TheFightShowsTheHudCountsDownThenStartsAndItsBarsFollowTheHeroAndStandInAPause) {
    EnterFight();
    const Ref<ActionHud> hud = ActionHud::Instance();
    ASSERT_TRUE(hud);
    EXPECT_TRUE(hud->ShowingOrShown());
    EXPECT_FALSE(hud->SkillBarParent->ActiveSelf()) << "until the fight starts";
    // -1 marks that no fight time runs yet; once the fight starts the value is 0 or more.
    EXPECT_EQ(BattleInfo::Seconds, -1.0f);

    const float enteredAt = Time::GameTime();
    const std::string start = Localize(GlobalLocalizationConfigs::Instance()->TextNotification_ActionIntroFinishText);
    ASSERT_FALSE(start.empty());
    EXPECT_THAT(CountDown(), ElementsAre("3", "2", "1", start));
    // The span also holds the few frames that CountDown steps after the start, which the tolerance
    // has to take in.
    EXPECT_NEAR(Time::GameTime() - enteredAt, 2.0f, 0.2f) << "four units at two a second";
    EXPECT_GE(BattleInfo::Seconds, 0.0f);
    EXPECT_TRUE(hud->SkillBarParent->ActiveSelf());

    // The bars belong to the hero's skills: the hero has no repair skill, so that bar goes.
    Hero& hero = *Hero::Player();
    const Ref<SkillBar> uppercut = hud->SkillBars.at(0);
    // Checking the tag here makes a changed order of the bars fail at this line, not later with a
    // puzzling fill amount.
    ASSERT_EQ(uppercut->SkillTag, SkillTag::SpecialAttack1);
    EXPECT_TRUE(uppercut->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(hud->RepairBar->GetSceneObject().ActiveSelf());

    const Ref<DamageConfig> blow = DataAsset::Create<DamageConfig>();
    // A blow of a quarter of the maximum leaves 1 - 0.25 = 0.75 of the health bar.
    blow->Amount.Set(hero.MaxHealth() / 4);
    hero.TakeDamage(*blow, OperationContext(Hero::Player()));
    Step();
    EXPECT_NEAR(hud->HealthBar->FillAmount(), 0.75f, 0.01f);

    const Shared<Skill> skill = hero.FindSkill(SkillTag::SpecialAttack1);
    ASSERT_TRUE(skill);
    skill->Execute(SkillExecuteArgs(hero.Position() + hero.GetTransform().Forward()));
    ASSERT_TRUE(StepUntil([&skill] { return skill->IsRecharging(); }));
    // Half the recharge time should leave the bar about half full; the band from 0.3 to 0.7 allows
    // for whole frames and for any easing.
    StepSeconds(skill->RechargeDuration() / 2);
    const float halfway = uppercut->Filling->FillAmount();
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);

    // Nothing of it moves while the fight is paused.
    Fight().OnPauseButtonPressed();
    // The two frames let the pause take hold before the reference values are read, since they are
    // compared exactly afterwards.
    Step(2);
    const float filled = uppercut->Filling->FillAmount();
    const float battleSeconds = BattleInfo::Seconds;
    StepSeconds(3.0f);
    EXPECT_EQ(uppercut->Filling->FillAmount(), filled);
    EXPECT_EQ(BattleInfo::Seconds, battleSeconds);
}

TEST_F(ActionHudTest, AMissionClockAnnouncesItsTimeAtTheStartCountsTheFightAndStandsInAPause) {
    // The mode is set before EnterFight, so that the HUD and the clock start with it.
    Mode().GameMode = MissionGameMode::Loot;
    Mode().ShowCounterLootUI = true;
    Mode().MaxTime = 120;
    EnterFight();
    // The clock's first announcement cuts the start text short.
    EXPECT_THAT(CountDown(), ElementsAre("3", "2", "1", "2:00"));
    EXPECT_TRUE(ActionHud::Instance()->TimeText->GetSceneObject().ActiveInHierarchy());

    StepSeconds(4.0f);
    // The clock falls by half a second at a time, from the fight's start on.
    const int secondsLeft = 120 - static_cast<int>(std::ceil(BattleInfo::Seconds));
    EXPECT_THAT(ClockText(),
                testing::AnyOf(Format("1:{0:00}", secondsLeft - 60), Format("1:{0:00}", secondsLeft - 59)));

    Fight().OnPauseButtonPressed();
    Step(2);
    const std::string clock = ClockText();
    StepSeconds(3.0f);
    EXPECT_EQ(ClockText(), clock);
}

TEST_F(ActionHudTest, TheSurvivorPanelCountsTheRescuedAgainstThoseStillSavedAndTheClockTurnsRedOnlyAtHalfAMinute) {
    Mode().GameMode = MissionGameMode::Survivor;
    Mode().ShowCounterLootUI = true;
    Mode().MaxTime = 120;
    Mode().MaxSurvivors = 5;
    EnterFight();
    ActionHud& hud = *ActionHud::Instance();
    EXPECT_EQ(hud.SurvivorAliveText->Text(), "0/5");
    EXPECT_EQ(hud.SurvivorDeadCanvas->Alpha(), 0.0f) << "until the first death";
    const Color calm = hud.TimeText->GetColor();
    // Were the usual colour already red, the colour checks below would prove nothing.
    ASSERT_NE(calm, Color::Red);

    // Read in the same frame, before the mission's own half-second update writes the panel again.
    hud.UpdateSidemissionUI(30.5f, 2, 1, MissionGameMode::Survivor);
    EXPECT_EQ(ClockText(), "0:30");
    EXPECT_EQ(hud.TimeText->GetColor(), calm);
    EXPECT_EQ(hud.SurvivorAliveText->Text(), "2/4");
    EXPECT_EQ(hud.SurvivorDeadCanvas->Alpha(), 1.0f);
    EXPECT_EQ(hud.SurvivorDeadText->Text(), "1");

    // Exactly 30 seconds already counts as red. The dead count goes back to 0 here to show that
    // the panel, once revealed, is not hidden again.
    hud.UpdateSidemissionUI(30.0f, 2, 0, MissionGameMode::Survivor);
    EXPECT_EQ(hud.TimeText->GetColor(), Color::Red);
    EXPECT_EQ(hud.SurvivorDeadCanvas->Alpha(), 1.0f) << "the dead stay shown";
    // 125.7 seconds are two minutes and 5.7 seconds, and the fraction is dropped.
    hud.UpdateSidemissionUI(125.7f, 2, 0, MissionGameMode::Survivor);
    EXPECT_EQ(ClockText(), "2:05");
    EXPECT_EQ(hud.TimeText->GetColor(), Color::Red) << "it never turns back";
}

} // namespace
} // namespace Vantreel
