/*
 * Checks the transform tree, searches through it, copying and access by name. The small classes at
 * the top give reflection its harder cases: a plain interface, a value type holding a reference, a
 * class template and a field left unregistered. Copying and messages work from what the REFLECT
 * blocks list, so a member missing there is invisible to them.
 */
#include "Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Hierarchy = EngineTest;

// Carries no reflection of its own, yet component searches and Ref accept it.
struct IBurning {
    virtual ~IBurning() = default;
    virtual int Heat() const = 0;
};

// Registered as a value so that a copy can find and redirect the reference inside each element of
// a vector.
struct Wick {
    REFLECTED_VALUE(Wick);
    Ref<Transform> Tip;
    float Length = 1.0f;
};

REFLECT(Wick, type) {
    type.FIELD(Tip).FIELD(Length);
}

template <class T>
class Burner : public IBurning, public Probe {
    // Registers Fuel in the class body for each instantiation; Candle inherits the field and does
    // not list it again.
    REFLECTED_TEMPLATE(Burner, Probe) { type.FIELD(Fuel); }

public:
    T Fuel = 0;
    int Heat() const override { return Fuel; }
};

class Candle final : public Burner<int> {
    REFLECTED(Candle, Burner<int>);

public:
    std::vector<Wick> Wicks;
    Ref<IBurning> Neighbour;
    Ref<DataAsset> Wax;
    // Left out of the REFLECT block on purpose, so a copy starts from the default of 0.
    int Unregistered = 0;

private:
    void Refuel(int amount) { Fuel += amount; }
    void Loaded() { Note("loaded"); }
};

REFLECT(Candle, type) {
    // Formerly belongs to the field just before it, so Tallow is an older name for Wax.
    type.FIELD(Wicks).FIELD(Neighbour).FIELD(Wax).Formerly("Tallow").HANDLER(Refuel).AfterLoad(&Candle::Loaded);
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_LT(Vector3::Distance(actual, expected), 1e-4f) << actual.ToString();
}

TEST_F(Hierarchy, WorldPlacementFollowsTheParentAndSurvivesReparenting) {
    Transform& parent = SceneObject::Create("Parent")->GetTransform();
    Transform& child = SceneObject::Create("Child", parent)->GetTransform();
    child.SetLocalPosition(Vector3::Forward);
    // Cleared so that only the parent's move can set it again.
    child.SetHasChanged(false);
    parent.SetPositionAndRotation({1, 0, 0}, Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    EXPECT_TRUE(child.HasChanged());
    // Forward, scaled by 2 and turned by 90 degrees, becomes (2, 0, 0), and the parent's position
    // adds 1.
    ExpectNear(child.Position(), {3, 0, 0});
    ExpectNear(child.InverseTransformPoint({5, 0, 0}), Vector3::Forward);

    // A parent placed under its own child would close a loop.
    EXPECT_THROW(parent.SetParent(child), ArgumentError);
    // Without EKeep::Local the world placement is kept, so the old world values become the local
    // ones.
    child.SetParent(nullptr);
    ExpectNear(child.LocalPosition(), {3, 0, 0});
    ExpectNear(child.LocalScale(), {2, 2, 2});
    child.SetParent(parent, EKeep::Local);
    // The local (3, 0, 0) is kept instead: scaled to 6, turned to (0, 0, -6) and moved by 1 along
    // x.
    ExpectNear(child.Position(), {1, 0, -6});
}

TEST_F(Hierarchy, SearchesGoDepthFirstByClassOrInterface) {
    const auto root = Make<Probe>("Root");
    const auto hidden = Make<Candle>("Hidden", root->GetTransform());
    const auto deep = Make<Candle>("Deep", hidden->GetTransform());
    const auto shown = Make<Candle>("Shown", root->GetTransform());
    hidden->GetSceneObject().SetActive(false);

    // Hidden and Deep come first in the tree but are inactive, so the search passes on to Shown.
    EXPECT_EQ(root->GetComponentInChildren<IBurning>(), shown);
    EXPECT_THAT(root->GetComponentsInChildren<Probe>(EInactive::Include), ElementsAre(root, hidden, deep, shown));
    // The search starts at Deep itself, which is returned although an inactive parent switches it
    // off, while Hidden is left out.
    EXPECT_THAT(deep->GetComponentsInParent<Probe>(), ElementsAre(deep, root));
    EXPECT_EQ(root->GetTransform().Find("Hidden/Deep"), &deep->GetTransform());
    shown->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(hidden->GetTransform().SiblingIndex(), 1);
    EXPECT_THROW(root.Cast<Candle>(), InvalidCastError);
}

TEST_F(Hierarchy, ACopyPointsIntoItselfAndSharesWhatLiesOutside) {
    const auto original = SceneObject::CreateTemplate("Candle")->AddComponent<Candle>();
    const auto stub = Make<Candle>("Stub", original->GetTransform());
    stub->Fuel = 7;
    original->Wicks = {{.Tip = stub->GetTransform(), .Length = 3.0f}};
    original->Neighbour = stub;
    original->Wax = DataAsset::Create<DataAsset>();
    original->Unregistered = 1;

    const auto copy = Instantiate(original, {0, 5, 0}, Quaternion::Identity);
    // Every component of the copy is loaded before the first is created, so a load handler can
    // rely on the copied fields but not on created neighbours. The template and its stub add
    // nothing to the journal.
    EXPECT_THAT(Probe::TakeJournal(), ElementsAre("Candle(Clone).loaded", "Stub.loaded", "Candle(Clone).created",
                                                  "Candle(Clone).enabled", "Stub.created", "Stub.enabled"));
    // References to something within the original are redirected to its counterpart in the copy;
    // the asset below lies outside and stays shared.
    EXPECT_EQ(copy->Wicks.at(0).Tip, &copy->GetTransform().GetChild(0));
    EXPECT_EQ(copy->Wicks.at(0).Length, 3.0f);
    ExpectNear(copy->Wicks.at(0).Tip->Position(), {0, 5, 0});
    EXPECT_NE(copy->Neighbour, stub);
    EXPECT_EQ(copy->Neighbour->Heat(), 7);
    EXPECT_EQ(copy->Wax, original->Wax);
    EXPECT_EQ(copy->Unregistered, 0);
    Destroy(original->GetSceneObject());
}

TEST_F(Hierarchy, ClassesFieldsAndHandlersAreFoundByName) {
    const TypeInfo* type = TypeInfo::Find("Candle");
    ASSERT_EQ(type, &Candle::StaticType());
    EXPECT_EQ(type->FindField("Tallow"), type->FindField("Wax"));
    EXPECT_EQ(TypeInfo::Find("Engine.Transform"), &Transform::StaticType());

    const auto object = SceneObject::Create("Candle");
    const auto candle = object->AddComponent(*type).As<Candle>();
    object->SendMessage("Refuel", 3);
    // A message that nobody handles passes without an error.
    object->SendMessage("Unheard");
    object->SendMessage("Refuel", 1.5f);
    ExpectError("Cannot use a float as a int");
    // The float was refused and logged instead of being converted or thrown, so the amount from
    // the first message stands.
    EXPECT_EQ(candle->Fuel, 3);
}

} // namespace
} // namespace Engine
