/*
 * Checks tweens by stepping frames of a chosen length, or seeking to a chosen time, and reading
 * the target's transform afterwards. Callbacks write into a shared list of notes, which shows both
 * whether and in what order they fired. Most tweens are linear slides, so an expected position is
 * simply the elapsed share of the distance. Sequences hold other tweens, and many cases concern
 * how seeking, looping, killing or a destroyed target passes between the two.
 */
#include "engine/scene/Frame.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    // The new tween plays without a further call, and its start value is read only once it begins
    // to move.
    Tween Slide(float x, float seconds) { return Tweens::LocalMove(Box, {x, 0, 0}, seconds).SetEase(EEase::Linear); }
    float X() const { return Box->LocalPosition().x; }

    Callback<void()> Note(std::string text) {
        // The text is copied into the callback, which may run long after this call returns.
        return [this, text] { Notes.push_back(text); };
    }

    Ref<Transform> Box = SceneObject::Create("Box")->GetTransform();
    std::vector<std::string> Notes;
};

TEST_F(TweenTest, StartsFromTheValueAtTheEndOfItsDelayAndIsKilledAfterCompleting) {
    const Tween tween = Slide(10, 0.5f).SetDelay(0.25f).OnComplete(Note("complete")).OnKill(Note("kill"));
    Frame::Step(0.125f);
    Box->SetLocalPosition({2, 0, 0});
    // Now 0.375 s in, 0.125 s past the delay: a quarter of the way from 2 to 10 is 4. Starting
    // from the value at creation would give 2.5.
    Frame::Step(0.25f);
    EXPECT_FLOAT_EQ(X(), 4);
    EXPECT_TRUE(Tweens::IsTweening(Box));

    Frame::Step(0.25f);
    Frame::Step(0.25f);
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(Notes, ElementsAre("complete", "kill"));
    // A killed tween ignores Restart, so the box stays at 10.
    EXPECT_FALSE(tween.Restart().IsActive());
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, LoopTypes) {
    const std::pair<ELoopType, float> positionsInTheSecondLoop[] = {
        {ELoopType::Restart, 1}, {ELoopType::Yoyo, 3}, {ELoopType::Incremental, 5}};
    for (const auto& [type, expected] : positionsInTheSecondLoop) {
        Box->SetLocalPosition({});
        const Tween tween = Slide(4, 0.2f).SetLoops(Tween::Endless, type);
        // 0.05 s into the second loop, a quarter of it: 1 from the start, 3 on the way back, or 4
        // + 1 = 5.
        Frame::Step(0.25f);
        EXPECT_NEAR(X(), expected, 1e-4) << EnumName(type);
        // An endless tween would go on moving the box during the next case.
        tween.Kill();
    }
}

TEST_F(TweenTest, OnlyAnUnscaledTweenRunsInAPause) {
    Time::SetTimeScale(0);
    Frame::Step(0.1f);
    Slide(1, 0.1f);
    Tweens::Scale(Box, 2.0f, 0.1f).SetUnscaled();
    Frame::Step(0.2f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(Box->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, ACachedFromTweenKeepsItsEndsAtEveryTrigger) {
    Box->SetLocalPosition({1, 0, 0});
    const Tween tween = Slide(8, 0.25f).SetAutoKill(false).Pause();
    for (int trigger = 0; trigger < 2; ++trigger) {
        // Relative: the start is the current 1 plus 8, and the end is 1. The second trigger must
        // find 9 again, not an offset piled on the first. Restart applies the start at once,
        // before any frame.
        tween.From(true).Restart();
        EXPECT_EQ(X(), 9);
        Frame::Step(0.25f);
        EXPECT_EQ(X(), 1);
        EXPECT_TRUE(tween.IsComplete());
    }
}

TEST_F(TweenTest, ASequenceSteppedPastSeveralCallbacksFiresThemInOrder) {
    const auto noteX = [this] { Notes.push_back("at " + std::to_string(std::lround(X()))); };
    // One loop lasts 2 s. The scale inserted at 0 ends at 1.5 s, between the two slides, and does
    // not push back what is appended later.
    Tweens::Sequence()
        .AppendCallback(Note("start"))
        .Append(Slide(10, 1).OnComplete(Note("slid")))
        .AppendCallback(noteX)
        .Append(Slide(20, 1))
        .Insert(0, Tweens::Scale(Box, 2.0f, 1.5f).OnComplete(Note("grown")))
        .AppendCallback(noteX)
        .SetLoops(2)
        .OnComplete(Note("done"))
        .SetTimeScale(100);
    // 0.1 s at scale 100 is 10 s, past both loops of 2 s. The box must still stand at 10 and 20
    // when the callbacks read it, not at its final place.
    Frame::Step(0.1f);
    EXPECT_THAT(Notes, ElementsAre("start", "slid", "at 10", "grown", "at 20", "start", "slid", "at 10", "grown",
                                   "at 20", "done"));
}

TEST_F(TweenTest, ACallbackCanKillItsSequenceAndOneThatThrowsDoesNot) {
    const Tween sequence = Tweens::Sequence();
    // The error is reported as a notice, and the callbacks after it still run.
    sequence.AppendCallback([] { throw Error("Broken"); })
        .AppendCallback(Note("before"))
        .AppendCallback([sequence] { sequence.Kill(); })
        .AppendCallback(Note("after"))
        .Append(Slide(1, 0.1f).OnKill(Note("part killed")))
        .OnComplete(Note("done"));
    Frame::Step(0.2f);
    ExpectError(Tweens::CallbackErrorNotice);
    EXPECT_THAT(Notes, ElementsAre("before", "part killed"));
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, APausedSequenceCanBeScrubbedBothWaysAndRestarted) {
    const Tween sequence = Tweens::Sequence().Append(Slide(10, 1)).Append(Slide(30, 1)).SetAutoKill(false);
    // 1.5 s is halfway from 10 to 30, so 20; 9 s is past the end and stays at 30.
    for (const auto& [time, x] : {std::pair{1.5f, 20.0f}, {0.5f, 5.0f}, {9.0f, 30.0f}, {1.25f, 15.0f}}) {
        sequence.Seek(time);
        // A frame after the seek must change nothing, as seeking does not set the sequence
        // playing.
        Frame::Step(0.1f);
        EXPECT_FLOAT_EQ(X(), x) << time;
    }
    sequence.Restart();
    EXPECT_EQ(X(), 0);
    Frame::Step(0.25f);
    EXPECT_FLOAT_EQ(X(), 2.5f);
}

TEST_F(TweenTest, OfTwoScrubbedSequencesTheOneHeldAtItsStartLeavesTheTargetAlone) {
    const Tween left = Tweens::Sequence().Append(Slide(-10, 1));
    const Tween right = Tweens::Sequence().Append(Slide(10, 1));
    // At 2 and 3 s the right sequence is already past its end of 1 s. The left one, sought to a
    // start it never left, must not write its 0 over the 10.
    for (const float time : {0.5f, 2.0f, 3.0f}) {
        left.Seek(0);
        right.Seek(time);
    }
    EXPECT_EQ(X(), 10);
    right.Seek(0);
    left.Seek(0.5f);
    EXPECT_EQ(X(), -5);
}

TEST_F(TweenTest, KillingAnEndlessPulseAtItsEndLeavesTheRestingState) {
    const Tween pulse = Tweens::Sequence()
                            .Append(Slide(4, 0.5f).SetLoops(2, ELoopType::Yoyo))
                            .AppendCallback(Note("skipped"))
                            .AppendInterval(1)
                            .SetLoops(Tween::Endless);
    Frame::Step(0.25f);
    EXPECT_EQ(X(), 2);
    // With no last loop to finish, completing ends the current one. The yoyo's second pass returns
    // to 0, and the callback on the way is left out.
    pulse.Kill(true);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(Notes.empty());
}

TEST_F(TweenTest, ATweenDiesWithItsTargetAndASequenceWithItsTweens) {
    const Tween tween = Slide(1, 1).Pause().OnComplete(Note("complete")).OnKill(Note("tween"));
    const Tween sequence = Tweens::Sequence().Append(Slide(1, 1)).SetLoops(Tween::Endless).OnKill(Note("sequence"));
    Destroy(Box->GetSceneObject());
    // The paused tween must notice the loss of its target as well. Both end as killed, so
    // "complete" is not noted.
    Frame::Step(0.1f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    // A further frame shows that the kill callbacks do not fire twice.
    Frame::Step(0.1f);
    EXPECT_THAT(Notes, ElementsAre("tween", "sequence"));
    // A tween made for a destroyed target is inactive from the start.
    EXPECT_FALSE(Slide(1, 1).IsActive());
}

TEST_F(TweenTest, KillingByTargetReachesIntoSequencesAndSparesOthers) {
    const Tween other = Tweens::Scale(SceneObject::Create("Other")->GetTransform(), 2.0f, 1).SetId("glow");
    Tweens::Sequence().AppendInterval(0.1f).Append(Slide(1, 0.1f));
    // The slide has not begun yet, as it waits behind the interval; the step below would carry it
    // to its end.
    Tweens::KillOf(Box);
    Frame::Step(0.25f);
    EXPECT_EQ(X(), 0);
    EXPECT_TRUE(other.IsPlaying());
    Tweens::KillById("glow");
    EXPECT_FALSE(other.IsActive());
}

TEST_F(TweenTest, RotatesBeyondAFullTurnOrByTheShortestWay) {
    const Tween spin = Tweens::RotateBy(Box, {0, 0, 400}, 1).SetEase(EEase::Linear);
    spin.Seek(0.5f);
    EXPECT_NEAR(Box->LocalEulerAngles().z, 200, 0.01);
    Box->SetLocalRotation(Quaternion::Identity);
    // The full 400 degrees end at 400 - 360 = 40.
    spin.Restart().Complete();
    EXPECT_NEAR(Box->LocalEulerAngles().z, 40, 0.01);

    // From 40 the short way to 340 is 60 degrees backwards, so halfway is 10.
    Tweens::LocalRotate(Box, {0, 0, 340}, 1).SetEase(EEase::Linear).Seek(0.5f);
    EXPECT_NEAR(Box->LocalEulerAngles().z, 10, 0.01);
}

TEST_F(TweenTest, PunchesJumpsAndPathsFollowTheirRoutes) {
    // Seeking places the box at once, so no frames are needed.
    const auto at = [this](const Tween& tween, float time) {
        tween.Seek(time);
        return Box->LocalPosition();
    };
    const Tween punch = Tweens::PunchPosition(Box, {8, 0, 0}, 1, 4, 0.5f);
    EXPECT_EQ(at(punch, 0.25f), Vector3(8, 0, 0));
    // Past its first peak the punch swings through the start to the other side, with less force.
    EXPECT_EQ(at(punch, 0.5f), Vector3(-3, 0, 0));
    EXPECT_EQ(at(punch, 1), Vector3::Zero);

    const Tween jump = Tweens::Jump(
        Box, [this] { return Box->LocalPosition(); }, [this](Vector3 p) { Box->SetLocalPosition(p); }, {}, 10, 1, 1);
    EXPECT_EQ(at(jump, 0.5f), Vector3(0, 10, 0));
    EXPECT_EQ(at(jump, 1), Vector3::Zero);

    const Tween path = Tweens::MoveAlong(Box, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 1).SetEase(EEase::Linear);
    // Both legs are equally long, so half the time lands on the middle point.
    EXPECT_EQ(at(path, 0.5f), Vector3(1, 1, 0));
    EXPECT_EQ(at(path, 1), Vector3(2, 0, 0));
}

} // namespace
} // namespace Engine
