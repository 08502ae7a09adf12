#include "framework/util/EngineTypesExtenstions.h"
#include "framework/util/SetupComponents.h"
#include "framework/util/TransformUtils.h"
#include "support/EngineTest.h"

namespace Vantreel {
namespace {

using namespace EngineTypesExtenstions;
using testing::ElementsAre;
using Marker = RendererLayer;

/// Root/{Body/{Arm/Hand, Leg}, Hand}.
class HierarchyTest : public EngineTest {
protected:
    static Ref<Transform> Node(std::string name, Ref<Transform> parent = nullptr) {
        return SceneObject::Create(std::move(name), parent)->GetTransform();
    }

    static Ref<Marker> Mark(Ref<Transform> node) { return node->GetSceneObject().AddComponent<Marker>(); }

    const Ref<Transform> Root = Node("Root");
    const Ref<Transform> Body = Node("Body", Root);
    const Ref<Transform> Arm = Node("Arm", Body);
    const Ref<Transform> Hand = Node("Hand", Arm);
    const Ref<Transform> Leg = Node("Leg", Body);
    const Ref<Transform> SpareHand = Node("Hand", Root);
};

TEST_F(HierarchyTest, NameSearchesDifferInOrderCaseAndStart) {
    EXPECT_EQ(FindDeepChild(Root, "Hand"), SpareHand);
    EXPECT_EQ(FindDeepChild(Root, "Leg"), Leg);
    EXPECT_FALSE(FindDeepChild(Root, "Root") || FindDeepChild(Root, "leg"));

    EXPECT_EQ(TransformUtils::FindChildRecursive(Root, "hand"), Hand);
    EXPECT_EQ(TransformUtils::FindChildRecursive(Root, "ROOT"), Root);

    EXPECT_EQ(TransformUtils::FindPath(Root, "body/ARM"), Arm);
    EXPECT_EQ(TransformUtils::FindPath(Root, ""), Root);
    EXPECT_FALSE(TransformUtils::FindPath(Root, "Arm"));
    EXPECT_EQ(TransformExtensions::GetHierarchyPath(*Hand), "Root/Body/Arm/Hand");
}

TEST_F(HierarchyTest, UpwardSearchesEachHaveTheirBlindSpot) {
    const auto onRoot = Mark(Root);
    EXPECT_FALSE(TransformUtils::FindComponentInParents<Marker>(Hand));
    EXPECT_EQ(GameObjectUtility2::GetComponentInParents<Marker>(Hand->GetSceneObject()), onRoot);
    EXPECT_EQ(GetComponentRecursiveInParent<Marker>(Body), onRoot);

    const auto onLeg = Mark(Leg);
    EXPECT_EQ(GetComponentRecursiveInParent<Marker>(Hand), onRoot)
        << "the first uncle climbs before the second is asked";
    DestroyImmediate(onRoot);
    EXPECT_EQ(GetComponentRecursiveInParent<Marker>(Hand), onLeg);

    const auto onArm = Mark(Arm);
    EXPECT_EQ(TransformUtils::FindComponentInParents<Marker>(Hand), onArm);
}

TEST_F(HierarchyTest, DownwardSearchesHonourTheirFilters) {
    const auto onBody = Mark(Body);
    const auto onHand = Mark(Hand);
    Arm->GetSceneObject().SetActive(false);

    EXPECT_EQ(GetComponentRecursive<Marker>(Body), onBody);
    EXPECT_EQ(GetComponentRecursive<Marker>(Body, false), onHand);
    EXPECT_FALSE(GetComponentRecursive<Marker>(Body, false, false));
    EXPECT_EQ(GetChildCountOnlyActive(Body), 1);

    std::vector<Ref<Marker>> found;
    GetComponentsRecursive(Root, found);
    GetComponentsRecursive(Body, found, [](Transform&, int depth) { return depth != 1; });
    EXPECT_THAT(found, ElementsAre(onBody, onHand, onBody));

    onBody->SetEnabled(false);
    const auto enabled = Mark(Body);
    TransformExtensions::FindInterfaces(*Body, found, true);
    EXPECT_THAT(found, ElementsAre(onBody, onHand, onBody, enabled));
}

TEST_F(HierarchyTest, RemovedChildrenWaitUnderTheGrandparentUntilTheFrameEnds) {
    RemoveAllChildren(Body, true, Leg);
    EXPECT_THAT(Body->Children(), ElementsAre(Leg));
    EXPECT_EQ(Arm->Parent(), Root);

    Step();
    EXPECT_FALSE(Arm || Hand);
}

/// Takes its siblings away when it is moved, which pulls the list from under a walk by index.
class Saboteur final : public SceneBehaviour {
    REFLECTED(Saboteur, SceneBehaviour);

public:
    Ref<Transform> Sibling;

private:
    void WhenParentChanged() override { Sibling->SetParent(nullptr); }
};

REFLECT(Saboteur, type) {}

TEST_F(HierarchyTest, AFailureWhileRemovingChildrenIsLoggedAndNotThrown) {
    Leg->GetSceneObject().AddComponent<Saboteur>()->Sibling = Arm;

    RemoveAllChildren(Body);

    ExpectError("RemoveAllChildren");
}

} // namespace
} // namespace Vantreel
