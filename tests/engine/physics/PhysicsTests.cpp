/*
 * Runs the physics world through its queries, triggers, bodies and joints and checks what callers
 * would see. The helpers of PhysicsTest build the scene: Place puts a collider somewhere, Walker
 * makes a movable trigger with a diary, and Limb chains jointed bodies. Queries are asked straight
 * after a change, while notices and motion need Step, after which the tests read the diaries or
 * the bodies. Layer interactions are held by Physics and not by a scene, so the tests that narrow
 * them set them back to Everything at the end.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsListeners.h"
#include "engine/rendering/Mesh.h"
#include "engine/scene/Frame.h"
#include "engine/ui/RectTransform.h"
#include "support/Allocations.h"
#include "support/EngineTest.h"
#include "support/MathMatchers.h"

#include <random>
#include <set>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down each notice as a verb and the name of the other collider. Tests compare the whole
// list, so a repeated, missing or misplaced notice fails them.
class TouchDiary final : public Component, public ITriggerListener, public IContactListener {
    REFLECTED(TouchDiary, Component);

public:
    std::vector<std::string> Entries;
    std::function<void(Collider&)> OnEnter = [](Collider&) {};

private:
    void WhenTriggerEntered(Collider& other) override {
        // Written before OnEnter runs, so that the entry stays even when the callback throws.
        Entries.push_back("enter " + other.Name());
        OnEnter(other);
    }
    void WhenTriggerExited(Collider& other) override { Entries.push_back("exit " + other.Name()); }
    void WhenContactBegan(Collider& other) override { Entries.push_back("touch " + other.Name()); }
    void WhenContactEnded(Collider& other) override { Entries.push_back("leave " + other.Name()); }
};

REFLECT(TouchDiary, type) {}

struct PhysicsTest : EngineTest {
    static constexpr int Navigation = 19;

    template <class Shape>
    static Ref<Shape> Place(std::string name, Vector3 position, Ref<Transform> parent = nullptr) {
        const Ref<Shape> collider = Make<Shape>(std::move(name), parent);
        // The position is relative to the parent when there is one.
        collider->GetTransform().SetLocalPosition(position);
        return collider;
    }

    /// Its top is at height 0.
    static Ref<BoxCollider> Floor() {
        const auto floor = Place<BoxCollider>("floor", {0, -1, 0});
        floor->SetSize({100, 2, 100});
        return floor;
    }

    static Ref<MeshCollider> MeshFloor() {
        const auto mesh = Mesh::Create();
        // A square of 2 by 2 in two triangles, which the scale below widens to 100 by 100. The
        // corners run so that the faces look up.
        mesh->SetVertices({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        const auto floor = Place<MeshCollider>("floor", {});
        floor->SetSharedMesh(mesh);
        floor->GetTransform().SetLocalScale({50, 1, 50});
        return floor;
    }

    /// A kinematic body with a trigger capsule of radius 1 on a child.
    static Ref<TouchDiary> Walker(const std::string& name, Vector3 position) {
        const auto diary = Place<TouchDiary>(name, position);
        // Kinematic, so that the walker goes only where a test moves its transform. The diary sits
        // with the body, while the collider is on a child.
        diary->GetSceneObject().AddComponent<Rigidbody>()->IsKinematic = true;
        // Bears the walker's name too, because the entries in other diaries use the name of the
        // collider.
        const auto capsule = Place<CapsuleCollider>(name, {}, diary->GetTransform());
        capsule->GetSceneObject().SetLayer(Navigation);
        capsule->SetRadius(1);
        capsule->SetHeight(3);
        capsule->SetIsTrigger(true);
        return diary;
    }

    static Ref<Rigidbody> Loosen(Ref<Collider> collider) {
        return collider->GetSceneObject().AddComponent<Rigidbody>();
    }

    /// Nested bones of 0.4 m along x, each jointed to its parent.
    static std::vector<Ref<Rigidbody>> Limb(Vector3 position, std::initializer_list<float> masses) {
        std::vector<Ref<Rigidbody>> bones;
        for (const float mass : masses) {
            // The first bone stands at the given position, and each later one is a child 0.4 along
            // x, where the capsule before it ends.
            const auto capsule = bones.empty()
                                     ? Place<CapsuleCollider>("bone", position)
                                     : Place<CapsuleCollider>("bone", {0.4f, 0, 0}, bones.back()->GetTransform());
            capsule->SetDirection(ECapsuleAxis::X);
            // Moves the capsule to reach from x = 0 to 0.4, so that the origin of a bone, where
            // its joint belongs, lies at its end and not in its middle.
            capsule->SetCenter({0.2f, 0, 0});
            capsule->SetHeight(0.4f);
            capsule->SetRadius(0.1f);
            const auto body = Loosen(capsule);
            body->Mass = mass;
            body->Drag = 0.4f;
            body->AngularDrag = 0.8f;
            if (!bones.empty()) {
                // The first bone has none to hang from and so gets no joint.
                body->GetSceneObject().AddComponent<CharacterJoint>()->ConnectedBody = bones.back();
            }
            bones.push_back(body);
        }
        return bones;
    }
};

TEST_F(PhysicsTest, AFastSweepHitsACapsuleMovedEarlierInTheFrame) {
    const auto zombie = Walker("zombie", {30, 0, 0});
    Step();
    const Ray shot({0, 0, 0}, Vector3::Forward);
    std::array<RaycastHit, 16> hits;
    EXPECT_EQ(Physics::SphereCastAll(shot, 0.25f, 500, hits), 0);

    // No step follows, so the sweep has to find the capsule at its new place by itself.
    zombie->GetTransform().SetPosition({1, 0, 200});
    ASSERT_EQ(Physics::SphereCastAll(shot, 0.25f, 500, hits), 1);
    // The radii add up to 1.25 and the centres pass 1 apart in x, so they touch 0.75 short in z:
    // 200 - 0.75 = 199.25. The normal is (-1, 0, -0.75) / 1.25.
    EXPECT_NEAR(hits[0].Distance, 199.25f, 0.01f);
    EXPECT_THAT(hits[0].Normal, IsWithin(0.02f, Vector3(-0.8f, 0, -0.6f)));
    // The hit names the collider on the child, and from there leads to the body on the parent.
    EXPECT_EQ(hits[0].Collider->AttachedRigidbody(), zombie->GetComponent<Rigidbody>());
    EXPECT_EQ(Physics::SphereCastAll(shot, 0.25f, 199, hits), 0);
    EXPECT_EQ(Physics::SphereCastAll(shot, 0.25f, 500, hits, ~LayerMask::Of(Navigation)), 0);
}

TEST_F(PhysicsTest, ResultsComeNearestFirstAndAFullBufferKeepsTheNearest) {
    const auto far = Place<BoxCollider>("far", {0, 0, 6});
    const auto near = Place<SphereCollider>("near", {0, 0, 2});
    const auto twin = Place<SphereCollider>("twin", {0, 0, 2});
    const auto around = Place<CapsuleCollider>("around", {});
    // The capsule holds the centre and comes first, near and twin are equally far and keep the
    // order in which they were made, and the box is last.
    EXPECT_THAT(Physics::OverlapSphere({}, 10), ElementsAre(around, near, twin, far));
    std::array<Ref<Collider>, 2> buffer;
    // Seen from z = 7 the box is nearest. The count is what the buffer took, not the four that
    // overlap.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 7}, 10, buffer), 2);
    EXPECT_THAT(buffer, ElementsAre(far, near));

    const Ray ray({}, Vector3::Forward);
    std::array<RaycastHit, 4> hits;
    ASSERT_EQ(Physics::RaycastAll(ray, Math::Infinity, hits), 3) << "a ray leaves what it starts in";
    EXPECT_EQ(hits[0].Collider, near);
    EXPECT_NEAR(hits[2].Distance, 5.5f, 0.005f);
    // Unlike the ray, a swept sphere also reports the capsule it starts in, which makes four.
    ASSERT_EQ(Physics::SphereCastAll(ray, 0.1f, 10, hits), 4);
    EXPECT_EQ(hits[0].Collider, around);
}

TEST_F(PhysicsTest, QueriesFollowEveryChangeAtOnce) {
    const auto parent = SceneObject::Create("parent");
    const auto box = Place<BoxCollider>("box", {}, parent->GetTransform());
    // A radius of 0 turns the check into a question about a single point, asked on layer 0 only.
    const auto holds = [](Vector3 point) { return Physics::CheckSphere(point, 0, LayerMask::Of(0)); };
    EXPECT_TRUE(holds({0.49f, 0, 0}));
    EXPECT_FALSE(holds({0.51f, 0, 0}));

    // A negative size counts by its amount, so the box reaches 2 to each side and holds 1.9.
    box->SetSize({-4, 1, 1});
    EXPECT_TRUE(holds({1.9f, 0, 0}));
    parent->GetTransform().SetEulerAngles({0, 45, 0});
    // The turn sends the long axis towards (1, 0, -1), where the point lies about 1.84 out, within
    // the 2. The mirrored point is as far along the short axis, which ends at 0.5.
    EXPECT_TRUE(holds({1.3f, 0, -1.3f}));
    EXPECT_FALSE(holds({1.3f, 0, 1.3f}));
    parent->GetTransform().SetLocalScale({1, 10, 1});
    // The scale of the parent counts as well: a height of 1 times 10 reaches 5 up from the centre.
    EXPECT_NEAR(box->GetBounds().Max().y, 5, 1e-3);

    box->GetSceneObject().SetLayer(3);
    EXPECT_FALSE(holds({}));
    box->GetSceneObject().SetLayer(0);
    box->SetEnabled(false);
    EXPECT_FALSE(holds({}));
    box->SetEnabled(true);
    // A position that is not a number takes the box out of the queries, and a proper one must
    // bring it back.
    box->GetTransform().SetLocalPosition({std::nanf(""), 0, 0});
    EXPECT_FALSE(holds({}));
    box->GetTransform().SetLocalPosition({});
    EXPECT_TRUE(holds({}));
    DestroyImmediate(parent);
    EXPECT_FALSE(holds({}));
}

TEST_F(PhysicsTest, ALongRayFindsTheGroundPrecisely) {
    for (const bool isMesh : {false, true}) {
        const Ref<Collider> floor = isMesh ? Ref<Collider>(MeshFloor()) : Ref<Collider>(Floor());
        // The aim moves across z = 3 on both sides of the diagonal x = z, so both triangles of the
        // mesh are hit, from over 1100 away and to within 0.01.
        for (float x = -45; x < 50; x += 7.3f) {
            const Vector3 eye(0, 900, -700);
            const auto hit = Physics::Raycast({eye, Vector3(x, 0, 3) - eye}, 5000);
            ASSERT_TRUE(hit) << isMesh << ' ' << x;
            EXPECT_THAT(hit->Point, IsWithin(0.01f, Vector3(x, 0, 3)));
            // Falls at x = z, which on the mesh is the edge that its two triangles share, so a gap
            // between them would show.
            EXPECT_THAT(Physics::Linecast({x, 20, x}, {x, -30, x}).value().Normal, IsWithin(0.02f, Vector3::Up));
        }
        EXPECT_FALSE(Physics::Linecast({0, 5, 0}, {0, 0.1f, 0}));
        EXPECT_TRUE(Physics::CheckSphere({40, 0.4f, 9}, 0.5f));
        EXPECT_FALSE(Physics::CheckSphere({40, 0.6f, 9}, 0.5f));
        DestroyImmediate(floor);
    }
}

TEST_F(PhysicsTest, ABoxFollowsATransformThatTakesTheOtherOnesPlaceWhileItIsOnOrOff) {
    const auto holds = [](Vector3 point) { return Physics::CheckSphere(point, 0, LayerMask::Of(0)); };
    const auto on = Place<BoxCollider>("on", {});
    const auto off = Place<BoxCollider>("off", {0, 0, 5});
    ASSERT_TRUE(holds({}));
    // This object changes its transform while its collider is on, the other one while it is off.
    // Either box must then follow the new transform, and the old places must be empty.
    on->GetSceneObject().AddComponent<RectTransform>();
    off->SetEnabled(false);
    off->GetSceneObject().AddComponent<RectTransform>();
    off->SetEnabled(true);
    on->GetTransform().SetPosition({10, 0, 0});
    off->GetTransform().SetPosition({20, 0, 0});
    EXPECT_TRUE(holds({10, 0, 0}));
    EXPECT_TRUE(holds({20, 0, 0}));
    EXPECT_FALSE(holds({}));
    EXPECT_FALSE(holds({0, 0, 5}));
}

TEST_F(PhysicsTest, TwoWalkingTriggersGetExactlyOneEnterAndOneExit) {
    // Leaves out layer 0 and with it the floor, into which the capsules reach.
    Physics::SetLayerInteractions(Navigation, LayerMask::Of(Navigation));
    Floor();
    const auto left = Walker("left", {-5, 0, 0});
    const auto right = Walker("right", {5, 0, 1});
    for (int frame = 0; frame < 100; ++frame) {
        left->GetTransform().Translate({0.1f, 0, 0});
        right->GetTransform().Translate({-0.1f, 0, 0});
        Step();
        // After 41 moves the two are 1.8 apart in x and 1 in z, about 2.06 in all. That is more
        // than the radii together, 2, though the boxes around them already cross.
        if (frame == 40) {
            EXPECT_THAT(left->Entries, IsEmpty()) << "only their bounds overlap yet";
        }
    }
    EXPECT_THAT(left->Entries, ElementsAre("enter right", "exit right"));
    EXPECT_THAT(right->Entries, ElementsAre("enter left", "exit left"));
    Physics::SetLayerInteractions(Navigation, LayerMask::Everything);
}

TEST_F(PhysicsTest, TriggersThatStandStillHearOfNewLayersAndInteractionsAndOfNothingElse) {
    constexpr int Elsewhere = 22;
    Physics::SetLayerInteractions(Navigation, LayerMask::Of(Navigation));
    const auto left = Walker("left", {0, 0, 0});
    const auto right = Walker("right", {1.5f, 0, 0});
    // The capsule is on the child, so that is the object whose layer counts.
    SceneObject& rightTrigger = right->GetTransform().GetChild(0).GetSceneObject();
    Step(3);
    rightTrigger.SetLayer(Elsewhere);
    Step(2);
    rightTrigger.SetLayer(Navigation);
    Step(2);
    // Neither walker is on the layer named here, so the pair must part without a move or a change
    // of layer.
    Physics::SetLayerInteractions(Navigation, LayerMask::Of(Elsewhere));
    Step(2);
    Physics::SetLayerInteractions(Navigation, LayerMask::Of(Navigation));
    // The extra steps give a pair that stands still the chance to be announced twice, which the
    // lists below would show.
    Step(6);
    EXPECT_THAT(left->Entries, ElementsAre("enter right", "exit right", "enter right", "exit right", "enter right"));
    EXPECT_THAT(right->Entries, ElementsAre("enter left", "exit left", "enter left", "exit left", "enter left"));
    Physics::SetLayerInteractions(Navigation, LayerMask::Everything);
}

TEST_F(PhysicsTest, ACrowdOfTriggersMeetsExactlyWhatOverlapsThemOnTheLayersThatTheirsMeets) {
    constexpr int Ground = 20;
    constexpr int Anything = 21;
    Physics::SetLayerInteractions(Navigation, LayerMask::Of(Navigation, Ground));
    Physics::SetLayerInteractions(Anything, LayerMask::Everything);
    Physics::SetLayerInteractions(Ground, LayerMask::Of(Ground));
    // What the test itself knows of a ball, from which it works out the overlaps without asking
    // the engine.
    struct Ball {
        Ref<TouchDiary> Diary;
        Vector3 Center;
        float Radius;
        bool IsTrigger;
        int Layer;
    };
    std::vector<Ball> balls;
    const auto add = [&](Vector3 center, float radius, bool isTrigger, int layer) {
        const auto diary = Place<TouchDiary>("ball" + std::to_string(balls.size()), center);
        diary->GetSceneObject().AddComponent<Rigidbody>()->IsKinematic = true;
        const auto sphere = Place<SphereCollider>(diary->GetSceneObject().Name(), {}, diary->GetTransform());
        sphere->GetSceneObject().SetLayer(layer);
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(isTrigger);
        balls.push_back({diary, center, radius, isTrigger, layer});
    };
    // A dense crowd across the cells of the grid, and a trigger and a solid too large for it.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-12, 12);
    std::uniform_real_distribution<float> size(0.3f, 1.5f);
    std::uniform_int_distribution<int> kind(0, 9);
    for (int index = 0; index < 90; ++index) {
        const int choice = kind(random);
        // Seven kinds in ten are triggers. Even ones go to Navigation and odd ones to Ground, so
        // both layers hold triggers and solids.
        add({across(random), 0, across(random)}, size(random), choice < 7, choice % 2 == 0 ? Navigation : Ground);
    }
    // Fewer on a layer whose triggers meet every other, so that they look among all colliders while the more
    // numerous triggers, which meet only two layers, look among those alone.
    for (int index = 0; index < 12; ++index) {
        add({across(random), 0, across(random)}, size(random), index < 8, Anything);
    }
    add({2, 0, -3}, 9, true, Navigation);
    add({-4, 0, 5}, 6, false, Ground);
    Step(3);

    const auto expectTouchingWhatOverlaps = [&] {
        for (std::size_t first = 0; first < balls.size(); ++first) {
            std::set<std::string> expected;
            std::set<std::string> unsure;
            for (std::size_t second = 0; second < balls.size(); ++second) {
                const Ball& a = balls[first];
                const Ball& b = balls[second];
                // A pair of triggers is the earlier one's to judge.
                const Ball& judge = a.IsTrigger && (!b.IsTrigger || first < second) ? a : b;
                const Ball& judged = &judge == &a ? b : a;
                // The distance between the surfaces: two balls of radius 1 with centres 1.5 apart
                // give -0.5, and a negative gap is an overlap.
                const float gap = (a.Center - b.Center).Magnitude() - a.Radius - b.Radius;
                const std::string name = b.Diary->GetSceneObject().Name();
                // So close to touching, rounding may decide either way, so such a pair is left out
                // of both sets.
                if (std::abs(gap) < 0.01f) {
                    unsure.insert(name);
                } else if (first != second && judge.IsTrigger && gap < 0 &&
                           Physics::LayerInteractions(judge.Layer).Contains(judged.Layer)) {
                    expected.insert(name);
                }
            }
            // What it touches after the last step, whose search went by the layers that the triggers of the step before
            // met.
            std::set<std::string> touching;
            // Replays the diary: an enter adds the name after its six letters of prefix and an
            // exit takes it away, which leaves what is still touching.
            for (const std::string& entry : balls[first].Diary->Entries) {
                if (entry.starts_with("enter ") && !unsure.contains(entry.substr(6))) {
                    touching.insert(entry.substr(6));
                } else if (entry.starts_with("exit ")) {
                    touching.erase(entry.substr(5));
                }
            }
            EXPECT_EQ(touching, expected) << balls[first].Diary->GetSceneObject().Name();
        }
    };
    expectTouchingWhatOverlaps();
    // Moves too small for the tree to notice, which only the colliders' own boxes follow.
    std::uniform_real_distribution<float> nudge(-0.2f, 0.2f);
    for (Ball& ball : balls) {
        // The test's own record moves along with the transform, or the expected overlaps would be
        // those of the old places.
        ball.Center += Vector3(nudge(random), 0, nudge(random));
        ball.Diary->GetTransform().SetLocalPosition(ball.Center);
    }
    Step(1);
    expectTouchingWhatOverlaps();
    Physics::SetLayerInteractions(Navigation, LayerMask::Everything);
    Physics::SetLayerInteractions(Ground, LayerMask::Everything);
    Physics::SetLayerInteractions(Anything, LayerMask::Everything);
}

TEST_F(PhysicsTest, ATriggerVolumeIgnoresSceneryAndHearsOfWhatIsSwitchedOff) {
    Floor();
    const auto water = Place<BoxCollider>("water", {});
    water->SetIsTrigger(true);
    const auto diary = water->GetSceneObject().AddComponent<TouchDiary>();
    // The capsule reaches from 1.4 to 0.4 in x, just into the box, which ends at 0.5. The floor
    // overlaps the water too, but has no body and must not be heard of.
    const auto swimmer = Walker("swimmer", {1.4f, 0, 0});
    Step(2);
    // The swimmer does not move away, so the exit has to come from its being switched off.
    swimmer->GetSceneObject().SetActive(false);
    Step(2);
    EXPECT_THAT(diary->Entries, ElementsAre("enter swimmer", "exit swimmer"));
}

TEST_F(PhysicsTest, NoticesComeInTheOrderInWhichTheCollidersWereMadeWhereverTheyStand) {
    Physics::SetLayerInteractions(Navigation, LayerMask::Of(Navigation));
    const auto water = Place<BoxCollider>("water", {});
    water->GetSceneObject().SetLayer(Navigation);
    // Reaches 3 to each side, which takes in every swimmer: they stand at most 2.4 from the
    // middle.
    water->SetSize({6, 2, 6});
    water->SetIsTrigger(true);
    const auto diary = water->GetSceneObject().AddComponent<TouchDiary>();
    std::vector<std::string> entered;
    std::vector<std::string> exited;
    for (int index = 0; index < 40; ++index) {
        // Scattered over the cells of the grid, and far apart in their ids.
        const std::string name = "swimmer" + std::to_string(index);
        Walker(name,
               {static_cast<float>((index * 7) % 13 - 6) * 0.4f, 0, static_cast<float>((index * 5) % 11 - 5) * 0.4f});
        // Makes more objects after each swimmer than after the one before, nine more each time,
        // which widens the steps between the ids.
        for (int padding = 0; padding < index * 9; ++padding) {
            Make<TouchDiary>("padding");
        }
        entered.push_back("enter " + name);
        exited.push_back("exit " + name);
    }
    Step(2);
    EXPECT_EQ(diary->Entries, entered);
    diary->Entries.clear();
    // Carries the water off so that it loses all 40 at once, and the exits must come in the order
    // of making too.
    water->GetTransform().SetLocalPosition({500, 0, 0});
    Step(2);
    EXPECT_EQ(diary->Entries, exited);
    Physics::SetLayerInteractions(Navigation, LayerMask::Everything);
}

TEST_F(PhysicsTest, AListenerMayDestroyCollidersAndThrow) {
    // The other two stand 1.5 to either side of this one, so each overlaps it, but at 3 apart they
    // do not overlap each other.
    const auto mine = Walker("mine", {});
    Walker("first", {-1.5f, 0, 0});
    Walker("second", {1.5f, 0, 0});
    mine->OnEnter = [](Collider& other) {
        // Takes away the collider in the middle of its own notice. The second notice must still
        // come, and no exits are expected for what was destroyed.
        DestroyImmediate(other.GetSceneObject());
        throw Error("boom");
    };
    Step(3);
    EXPECT_THAT(mine->Entries, ElementsAre("enter first", "enter second"));
    // Both throws are accounted for here, so the first one must not have cut the delivery short.
    ExpectError("boom", 2);
}

TEST_F(PhysicsTest, AJointedBodyFallsAndComesToRestInOnePiece) {
    MeshFloor();
    // The masses are uneven on purpose of the check: the bone of 44 hangs on one of 4, a hard case
    // for the joints.
    const auto bones = Limb({0, 2, 0}, {10, 10, 4, 44});
    for (const auto& bone : bones) {
        bone->AddForce({20, 10, 15}, EForceMode::Impulse);
        bone->AddTorque({-40, -20, -30}, EForceMode::Impulse);
    }
    ASSERT_TRUE(
        StepUntil([&] { return std::ranges::all_of(bones, [](const auto& bone) { return bone->IsSleeping(); }); }, 20));

    EXPECT_GT(bones[0]->Position().x, 0.5f);
    for (const auto& bone : bones) {
        // A bone that lies on the floor has its centre at its radius, 0.1. The range leaves room
        // for lying on another bone, but not for sinking in.
        EXPECT_THAT(bone->WorldCenterOfMass().y, testing::AllOf(testing::Gt(0.05f), testing::Lt(0.4f)));
    }
    for (const auto& bone : std::span(bones).subspan(1)) {
        // Each child must still sit 0.4 along its parent, so a joint that stretched by more than
        // 0.03 fails.
        EXPECT_THAT(bone->GetTransform().LocalPosition(), IsWithin(0.03f, Vector3(0.4f, 0, 0)));
    }
}

TEST_F(PhysicsTest, AJointStopsAtEachOfItsLimits) {
    // One direction for each limit set below: right and left twist towards 60 and -10, up is the
    // first swing and back the second.
    const std::pair<Vector3, float> cases[] = {
        {Vector3::Right, 60}, {Vector3::Left, 10}, {Vector3::Up, 25}, {Vector3::Back, 45}};
    for (const auto& [axis, limit] : cases) {
        const auto bones = Limb({}, {1, 1});
        // Fixes the base, so that the torque bends the joint and does not turn the whole limb.
        bones[0]->IsKinematic = true;
        bones[1]->UseGravity = false;
        // Damps the turning, so that the bone settles at its limit within the 90 frames.
        bones[1]->AngularDrag = 5;
        const auto joint = bones[1]->GetComponent<CharacterJoint>();
        joint->LowTwistLimit.Limit = -10;
        joint->HighTwistLimit.Limit = 60;
        joint->Swing1Limit.Limit = 25;
        joint->Swing2Limit.Limit = 45;
        for (int frame = 0; frame < 90; ++frame) {
            bones[1]->AddTorque(axis * 0.1f);
            Step();
        }
        // Measures the angle to the limit itself, so stopping short fails just as going past does.
        EXPECT_LT(Quaternion::Angle(bones[1]->Rotation(), Quaternion::AngleAxis(limit, axis)), 5)
            << bones[1]->Rotation().EulerAngles().ToString();
        DestroyImmediate(bones[0]->GetSceneObject());
    }
}

TEST_F(PhysicsTest, ABodyReportsContactsAndWakesWhenItsSupportGoes) {
    const auto floor = Floor();
    const auto crate = Loosen(Place<BoxCollider>("crate", {0, 1, 0}));
    // A second box on a child makes a body of two colliders. Both come to lie on the floor, yet
    // the diary expects a single touch.
    Place<BoxCollider>("crate", {1, 0, 0}, crate->GetTransform());
    const auto diary = crate->GetSceneObject().AddComponent<TouchDiary>();
    ASSERT_TRUE(StepUntil([&] { return crate->IsSleeping(); }));
    EXPECT_THAT(crate->Position(), IsWithin(0.03f, Vector3(0, 0.5f, 0)));
    EXPECT_THAT(diary->Entries, ElementsAre("touch floor"));

    // The crate is asleep by now, and unless the loss of its support wakes it, it stays at 0.5.
    floor->SetEnabled(false);
    StepSeconds(1);
    EXPECT_LT(crate->Position().y, -3);
    EXPECT_THAT(diary->Entries, ElementsAre("touch floor", "leave floor"));
}

TEST_F(PhysicsTest, ABodyObeysImpulsesDragMovesAndTheKinematicSwitch) {
    const auto ball = Loosen(Place<SphereCollider>("ball", {}));
    ball->UseGravity = false;
    ball->Mass = 4;
    ball->Drag = 1;
    ball->Constraints = ERigidbodyConstraints::FreezePositionZ;
    ball->AddForce({40, 0, 40}, EForceMode::Impulse);
    StepSeconds(1);
    // An impulse of 40 on a mass of 4 gives a speed of 10, which a drag of 1 brings down to 10/e,
    // about 3.68, in a second. The push along z is lost to the constraint.
    EXPECT_THAT(ball->Velocity(), IsWithin(0.15f, Vector3(10 * std::exp(-1.0f), 0, 0)));

    ball->SetPosition({0, 50, 0});
    Step(2);
    EXPECT_THAT(ball->Position(), IsWithin(0.4f, Vector3(0, 50, 0)));

    ball->IsKinematic = true;
    // Must have no effect, neither now nor once the body is dynamic again: the ball has to be at
    // rest at the origin in the end.
    ball->AddForce({40, 0, 0}, EForceMode::Impulse);
    ball->SetPosition({});
    Step(2);
    ball->IsKinematic = false;
    Step(2);
    EXPECT_THAT(ball->Position(), IsAt(0, 0, 0));
}

TEST_F(PhysicsTest, OnlyAContinuousBodyIsStoppedByAThinFloorAtSpeed) {
    MeshFloor();
    // The two shots differ only in x, which keeps the balls apart, and in the way collisions are
    // looked for.
    const auto shoot = [](float x, ECollisionDetection detection) {
        const auto ball = Loosen(Place<SphereCollider>("ball", {x, 7.3f, 0}));
        ball->GetTransform().SetLocalScale(Vector3::One * 0.2f);
        ball->CollisionDetection = detection;
        ball->AddForce(Vector3::Down * 200, EForceMode::Impulse);
        return ball;
    };
    const auto discrete = shoot(3, ECollisionDetection::Discrete);
    const auto continuous = shoot(6, ECollisionDetection::Continuous);
    StepSeconds(1);
    // The mesh has no thickness, so a ball that is looked at only at the end of each step can be
    // above it once and below it the next time.
    EXPECT_LT(discrete->Position().y, 0);
    EXPECT_GT(continuous->Position().y, 0);
}

TEST_F(PhysicsTest, ASteadyFrameWithQueriesAllocatesNothing) {
    Floor();
    const auto walker = Walker("walker", {});
    Walker("neighbour", {1, 0, 0});
    const auto bones = Limb({20, 0.2f, 0}, {4, 4});
    std::array<RaycastHit, 4> hits;
    const auto play = [&] {
        for (int frame = 0; frame < 30; ++frame) {
            walker->GetTransform().Translate({0, 0, 0.01f});
            bones[0]->AddForce({0, 0, 20});
            // Finds both walkers each time: over the two rounds the first one drifts only 0.6 in
            // z, which leaves it within reach of the sweep.
            EXPECT_EQ(Physics::SphereCastAll({{-5, 1, 0}, Vector3::Right}, 0.2f, 10, hits), 2);
            Frame::Step(FrameSeconds);
        }
    };
    // The first round lets buffers grow to the size they need; only the second is counted.
    play();
    const std::size_t before = AllocationCount();
    play();
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(PhysicsTest, APileCanBeTakenApartWhileItFalls) {
    const auto floor = Floor();
    std::vector<std::vector<Ref<Rigidbody>>> limbs;
    for (int index = 0; index < 6; ++index) {
        limbs.push_back(Limb({0.1f * static_cast<float>(index), 0.3f * static_cast<float>(index + 1), 0}, {4, 4, 4}));
    }
    StepSeconds(0.5f);
    // From here on each limb loses or changes something else while it may be touching its
    // neighbours: a whole object, a body, a collider, its activity, its scale or its layer.
    DestroyImmediate(limbs[0][0]->GetSceneObject());
    DestroyImmediate(limbs[1][1]);
    DestroyImmediate(limbs[2][1]->GetComponent<Collider>());
    limbs[3][0]->GetSceneObject().SetActive(false);
    limbs[4][0]->GetTransform().SetLocalScale(Vector3::One * 1.2f);
    limbs[5][1]->GetSceneObject().SetLayer(13);
    floor->SetSize({90, 2, 90});
    StepSeconds(3);
    // Leaves out limb 0, which was destroyed, and limb 3, which was switched off.
    for (const int survivor : {1, 2, 4, 5}) {
        // Allows from -0.2 to 0.8, so a bone that fell through the resized floor or was flung
        // upwards fails.
        EXPECT_NEAR(limbs[survivor][2]->Position().y, 0.3f, 0.5f) << survivor;
    }
}

} // namespace
} // namespace Engine
