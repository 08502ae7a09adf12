/*
 * Steps rotation and moving jobs frame by frame and checks where the blocker they act on ends up.
 * RotateBy and MoveTo set a job's target, and each Perform then brings the object closer until
 * IsDone is set; passing true arrives in one call. A small runner behaviour calls Perform from
 * within the frame's update, and the fixture hands it one job for one frame at a time.
 */
#include "game/building/EditJobs.h"

#include "framework/content/ContentManager.h"
#include "game/building/Trap.h"
#include "support/FrameworkTest.h"
#include "support/MathMatchers.h"
#include "support/TestLevel.h"

namespace Vantreel {
namespace {

/// Steps a job in the frame's updates, as the build editor does.
class JobRunner final : public SceneBehaviour {
    REFLECTED(JobRunner, SceneBehaviour);

public:
    // Borrowed, not owned. StepJob sets it for a single frame and clears it again, so no pointer
    // to a job on a test's stack is left behind.
    EditJob* Job = nullptr;

private:
    void WhenUpdated() override {
        if (Job) {
            Job->Perform(false);
        }
    }
};

REFLECT(JobRunner, type) {}

class EditJobsTest : public FrameworkTest {
protected:
    // Euler angles may come back as 270 where a test thinks of -90, so the yaw is folded before it
    // is compared.
    static float Yaw(const Blocker& blocker) { return RotationJob::ClampRot(blocker.GetTransform().EulerAngles().y); }

    /// Steps the job in one frame.
    void StepJob(EditJob& job) {
        Runner->Job = &job;
        Step();
        Runner->Job = nullptr;
    }

    /// Steps the job frame by frame, and says how many frames it took.
    int RunToEnd(EditJob& job) {
        // The limit of 100 keeps a job that does not end from hanging the test; a job that is
        // already done takes 0 frames.
        int frames = 0;
        while (!job.IsDone && frames < 100) {
            StepJob(job);
            ++frames;
        }
        return frames;
    }

    // An ordinary obstacle with a Trap component on the same object, so a job can treat it as a
    // blocker and still find the trap.
    static Ref<Blocker> MakeTrap() {
        const Ref<Blocker> blocker = TestLevel::MakeObstacle(TestLevel::At(2, 2));
        const Ref<TrapConfig> design = DataAsset::Create<TrapConfig>();
        design->Type = ContentManager::Load<ActorTypeAsset>("Assets/GameDesign/ActorTypes/Trap.asset");
        blocker->GetSceneObject().AddComponent<Trap>()->SetConfig(design);
        return blocker;
    }

    const TestLevel Level{{"#####", //
                           "#1#G#", //
                           "#...#", //
                           "#...#", //
                           "#####"}};
    Ref<JobRunner> Runner = Make<JobRunner>("JobRunner");
};

TEST_F(EditJobsTest, ATurnGlidesForAFifthOfASecondAndReportsItsEndOnce) {
    const Ref<Blocker> blocker = TestLevel::MakeObstacle(TestLevel::At(2, 2));
    RotationJob job(blocker);
    int doneCalls = 0;
    job.RotateBy(90);
    job.OnDone = [&doneCalls](Ref<Blocker>) { ++doneCalls; };
    EXPECT_EQ(blocker->RotationDegree(), 90) << "the footprint turns at once";

    StepJob(job);
    StepJob(job);
    EXPECT_GT(Yaw(*blocker), 0.0f);
    EXPECT_LT(Yaw(*blocker), 90.0f);
    // The 2 stands for the frames stepped above. If a frame lasted 0.02 s, the whole turn would
    // take 10 frames, give or take two.
    EXPECT_NEAR(RunToEnd(job) + 2, 0.2f / FrameSeconds, 2);
    EXPECT_NEAR(Yaw(*blocker), 90.0f, 0.5f);
    // One step beyond the end, to show that OnDone is not called again.
    StepJob(job);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(EditJobsTest, FourQuarterTurnsEndWhereTheyBeganAndAnImmediateStepArrivesAtOnce) {
    const Ref<Blocker> blocker = TestLevel::MakeObstacle(TestLevel::At(2, 2));
    RotationJob job(blocker);
    for (int turn = 1; turn <= 4; ++turn) {
        job.RotateBy(90);
        job.Perform(true);
        EXPECT_TRUE(job.IsDone) << turn;
        // The difference is folded before it is compared, so a third turn passes whether the
        // target is kept as 270 or as -90.
        EXPECT_NEAR(RotationJob::ClampRot(job.TargetRotation() - 90.0f * turn), 0.0f, 1e-3f) << turn;
    }
    EXPECT_EQ(job.TargetRotation(), 0.0f) << "360 is folded back";
    EXPECT_EQ(blocker->RotationDegree(), 0.0f);
    EXPECT_NEAR(Yaw(*blocker), 0.0f, 1e-3f);
}

TEST_F(EditJobsTest, AJobWhoseObjectIsGoneIsDoneAndLetsGo) {
    const Ref<Blocker> blocker = TestLevel::MakeObstacle(TestLevel::At(2, 2));
    RotationJob turn(blocker);
    MovingJob move(blocker);
    turn.RotateBy(90);
    move.MoveTo(TestLevel::At(1, 1));
    // The turn is still under way, so it cannot be finished yet. Once the object is gone the same
    // call succeeds.
    EXPECT_FALSE(turn.TryFinish());
    DestroyImmediate(blocker->GetSceneObject());
    Step();
    for (EditJob* job : std::initializer_list<EditJob*>{&turn, &move}) {
        job->Perform(false);
        EXPECT_TRUE(job->IsDone);
        EXPECT_TRUE(job->TryFinish());
        EXPECT_FALSE(job->Object);
    }
}

TEST_F(EditJobsTest, DirectionsAndAnglesAreFolded) {
    // Directions count quarter turns and wrap at four, negative ones too: -6 + 8 = 2.
    const std::pair<int, int> directions[] = {{-1, 3}, {5, 1}, {0, 0}, {4, 0}, {-6, 2}};
    for (const auto& [dir, folded] : directions) {
        EXPECT_EQ(RotationJob::ClampDir(dir), folded) << dir;
    }
    // Whole turns are added or taken away until the angle lies within half a turn of zero: -190 +
    // 360 = 170, and 540 - 360 stays at +180.
    const std::pair<float, float> angles[] = {{-190, 170}, {190, -170}, {540, 180}, {-90, -90}};
    for (const auto& [angle, folded] : angles) {
        EXPECT_EQ(RotationJob::ClampRot(angle), folded) << angle;
    }
}

TEST_F(EditJobsTest, ATrapTurnsTowardsALaneCounterClockwiseFirstAndAHalfTurnLast) {
    struct Case {
        float Facing;
        std::uint8_t Lanes;
        float Turned;
    };
    // Bit k: a lane on the side that k quarter turns face.
    const Case cases[] = {{0, 0b1010, -90}, {0, 0b0010, 90}, {0, 0b0100, 180}, {90, 0b0101, 0}, {0, 0b0001, 0}};
    for (const Case& test : cases) {
        const Ref<Blocker> trap = MakeTrap();
        // The trap, the job's start and its target all get the same angle, so any turn that
        // follows comes from the lanes.
        RotationJob::Apply(*trap, test.Facing);
        RotationJob job(trap);
        job.SetStartRotation(test.Facing);
        job.SetTargetRotation(test.Facing);
        trap->AutoRotateDirections = test.Lanes;
        // RunToEnd does not step a job that is done, so the job is reopened by hand.
        job.IsDone = false;
        RunToEnd(job);
        EXPECT_NEAR(RotationJob::ClampRot(Yaw(*trap) - test.Turned), 0.0f, 0.5f) << int(test.Lanes);
        // The lanes are used up by the turn; left set, they could turn the trap again.
        EXPECT_EQ(trap->AutoRotateDirections, 0);
        Destroy(trap->GetSceneObject());
    }
}

TEST_F(EditJobsTest, AMoveGlidesAndEndsCloseToItsTarget) {
    const Ref<Blocker> blocker = TestLevel::MakeObstacle(TestLevel::At(1, 1));
    MovingJob job(blocker);
    // A new job starts with the blocker's own position as its target, so it has nowhere to go
    // until MoveTo.
    EXPECT_TRUE(job.TargetPosition == TestLevel::At(1, 1));
    job.MoveTo(TestLevel::At(3, 2));
    StepJob(job);
    const float firstStep = Vector3::Distance(blocker->GetTransform().Position(), TestLevel::At(1, 1));
    EXPECT_GT(firstStep, 0.0f);
    // Less than half the way in the first frame tells a glide from a jump.
    EXPECT_LT(firstStep, 0.5f * Vector3::Distance(TestLevel::At(1, 1), TestLevel::At(3, 2)));
    RunToEnd(job);
    EXPECT_THAT(blocker->GetTransform().Position(), IsWithin(0.1f, TestLevel::At(3, 2)));

    job.MoveTo(TestLevel::At(1, 2));
    job.Perform(true);
    EXPECT_TRUE(job.IsDone);
    // Cells are 3 wide and positions are their centres: 1.5 * 3 = 4.5 and 2.5 * 3 = 7.5.
    EXPECT_THAT(blocker->GetTransform().Position(), IsAt(4.5f, 0, 7.5f));
}

} // namespace
} // namespace Vantreel
