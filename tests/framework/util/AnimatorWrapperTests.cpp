/*
 * Plays named states on a sample figure and records events and endings in Notes, whose order the
 * tests compare. Time moves in steps of an eighth of a second, exact in binary, so checks at a
 * boundary are not blurred by rounding.
 */
#include "framework/util/AnimatorWrapper.h"
#include "support/EngineTest.h"
#include "support/SampleFigure.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

class AnimatorWrapperTest : public EngineTest {
protected:
    AnimatorWrapperTest() { Wrapper->DefaultCrossFadeLength = 0.25f; }

    static Ref<AnimatorWrapper> MakeWrapper(std::string name) {
        return MakeSampleFigure(std::move(name))->GetSceneObject().AddComponent<AnimatorWrapper>();
    }

    static void Wait(int eighthSeconds) { Step(eighthSeconds, 0.125f); }

    AnimationArgs Watched(const std::string& state) {
        AnimationArgs args(state);
        args.OnFinishedOrSkipped = [this, state] { Notes.push_back(state + " over"); };
        args.OnEvent = [this](const std::string& text) { Notes.push_back(text); };
        return args;
    }

    Ref<AnimatorWrapper> Wrapper = MakeWrapper("Figure");
    std::vector<std::string> Notes;
};

TEST_F(AnimatorWrapperTest, AStretchedPlayCrossFadesDeliversItsEventsAndFinishesOnce) {
    Wrapper->OnEvent += [this](const std::string& text) { Notes.push_back("all: " + text); };
    AnimationArgs args = Watched("Strike");
    // Speed 0.5 follows from stretching the 1 second clip to 2. After 15 steps, 1.875 seconds, the
    // clip stands at 0.9375, past Hit at 0.5 but short of End.
    args.Length = 2;
    EXPECT_TRUE(Wrapper->Play(args));
    EXPECT_TRUE(Wrapper->IsInTransition());
    EXPECT_FLOAT_EQ(Wrapper->Speed(), 0.5f);

    Wait(15);
    EXPECT_TRUE(Wrapper->IsPlaying("Strike"));
    EXPECT_THAT(Notes, ElementsAre("Begin", "all: Begin", "Hit", "all: Hit"));
    Notes.clear();
    Wait(15);
    EXPECT_THAT(Notes, ElementsAre("End", "all: End", "Strike over"));
    EXPECT_TRUE(Wrapper->IsPlaying("Idle"));
}

TEST_F(AnimatorWrapperTest, OnlyAPlayThatSucceedsEndsTheOneBeforeAndALoopNeverEndsByItself) {
    Wrapper->Play(Watched("Idle"));
    // Idle loops over 2 seconds, so these 5 seconds take it past its length twice without an
    // ending.
    Wait(40);
    // Dance cannot be played: its own callback runs at once, while Idle goes on and reports its
    // end when Flinch replaces it.
    EXPECT_FALSE(Wrapper->Play(Watched("Dance")));
    EXPECT_FALSE(Wrapper->Play(Watched("")));
    EXPECT_THAT(Notes, ElementsAre("Dance over"));

    EXPECT_TRUE(Wrapper->Play(Watched("Flinch")));
    EXPECT_FALSE(Wrapper->CachedAnimator()->IsInTransition(1));
    Wait(10);
    EXPECT_THAT(Notes, ElementsAre("Dance over", "Idle over", "Flinch over"));
}

TEST_F(AnimatorWrapperTest, NothingFinishesBeforeTheSecondFrameAndItsCallbackMayPlayTheNext) {
    AnimationArgs args("Strike");
    args.CrossfadeLength = 0;
    // The start lies past the 1 second clip, so the play is due to end at once, yet the first
    // frame still shows Strike.
    args.StartTime = 5;
    args.OnFinishedOrSkipped = [this] { Wrapper->Play(Watched("Move")); };
    Wrapper->Play(args);
    Wait(1);
    EXPECT_TRUE(Wrapper->IsPlaying("Strike"));
    Wait(1);
    EXPECT_TRUE(Wrapper->IsPlaying("Move"));
}

TEST_F(AnimatorWrapperTest, BlendingMayStartOnceTheRestIsNoLongerThanTheCrossFade) {
    Wrapper->Play("Strike");
    EXPECT_FALSE(Wrapper->CanBlendIntoAnimation("Move", 5.0f));
    // 5 steps leave 0.375 seconds of the clip, more than the 0.25 of the cross-fade. One more
    // leaves exactly 0.25, which is enough.
    Wait(5);
    EXPECT_FALSE(Wrapper->CanBlendIntoAnimation("Move"));
    Wait(1);
    EXPECT_TRUE(Wrapper->CanBlendIntoAnimation("Move"));
    EXPECT_FALSE(Wrapper->CanBlendIntoAnimation("Strike"));
}

TEST_F(AnimatorWrapperTest, FindsClipsAndEventsByNameAndVariationsByTheObjectsName) {
    EXPECT_EQ(Wrapper->GetClipLength("Idle"), 2);
    // An unknown clip has length 0 instead of raising an error.
    EXPECT_EQ(Wrapper->GetClipLength("Dance"), 0);
    EXPECT_EQ(Wrapper->FindEvent("Strike", "AnimEvent", "Hit").value().Time, 0.5f);
    // Without a parameter the search gives End, although Hit comes earlier in the clip.
    EXPECT_EQ(Wrapper->FindEvent("Strike", "AnimEvent").value().StringParameter, "End");
    EXPECT_FALSE(Wrapper->FindEvent("Strike", "Other", "Hit"));

    EXPECT_EQ(MakeWrapper("Runner_Walker")->MoveVariations, 4);
    EXPECT_EQ(MakeWrapper("BigStinker")->MoveVariations, 2);
    EXPECT_EQ(MakeWrapper("walker")->MoveVariations, 1);
}

} // namespace
} // namespace Vantreel
