/*
 * Checks that colliders and rigid bodies can be copied onto another object, either into a
 * component given directly or into one found or added there.
 */
#include "framework/math/ColliderUtils.h"

#include "framework/math/RigidbodyUtils.h"
#include "support/EngineTest.h"

namespace Vantreel {
namespace {

using ColliderUtilsTest = EngineTest;

TEST_F(ColliderUtilsTest, CopiesIntoTheTargetsOwnComponentOrANewOne) {
    const auto source = Make<CapsuleCollider>();
    const auto target = Make<BoxCollider>();
    const auto copy = ColliderUtils::Copy(source, target->GetSceneObject());
    source->SetHeight(7);
    source->SetDirection(ECapsuleAxis::Z);
    source->SetCenter({0, 0, 1});
    // The first copy added a capsule beside the target's box. This one finds that capsule,
    // overwrites it with the new shape and returns the same component.
    EXPECT_EQ(ColliderUtils::Copy(source, target->GetSceneObject()), copy);
    EXPECT_EQ(copy->GetBounds(), source->GetBounds());
    // A mesh collider is not copied, and the result is null.
    EXPECT_FALSE(ColliderUtils::Copy(Make<MeshCollider>(), target->GetSceneObject()));

    const auto body = Make<Rigidbody>();
    body->Mass = 44;
    EXPECT_EQ(RigidbodyUtils::Copy(body, target->GetSceneObject())->Mass, 44);
}

TEST_F(ColliderUtilsTest, ATargetOfAnotherKindFailsBeforeAnythingIsWritten) {
    const auto source = Make<SphereCollider>();
    const auto target = Make<BoxCollider>();
    // Set so that a value written before the type check would show up on the target.
    source->SetIsTrigger(true);
    EXPECT_THROW(ColliderUtils::Copy(source, target), InvalidCastError);
    EXPECT_THROW(ColliderUtils::Copy(source, nullptr), MissingReferenceError);
    EXPECT_FALSE(target->IsTrigger());
}

} // namespace
} // namespace Vantreel
