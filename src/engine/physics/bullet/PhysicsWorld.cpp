#include "engine/physics/bullet/PhysicsWorld.h"

#include "engine/core/Immortal.h"
#include "engine/physics/PhysicsListeners.h"
#include "engine/scene/Frame.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

const FrameService physicsStep("Physics", EFramePhase::FixedStep, 0,
                               [] { PhysicsWorld::Get().Step(Time::FixedDeltaTime()); });

template <class Listener, void (Listener::*Hook)(Collider&)>
void Notify(Component& component, Collider& other) {
    if (auto* listener = dynamic_cast<Listener*>(&component)) {
        (listener->*Hook)(other);
    }
}

template <class Listener>
bool Listens(const Component& component) {
    return dynamic_cast<const Listener*>(&component) != nullptr;
}

} // namespace

PhysicsWorld::PhysicsWorld()
    : _Triggers(Notify<ITriggerListener, &ITriggerListener::WhenTriggerEntered>,
                Notify<ITriggerListener, &ITriggerListener::WhenTriggerExited>, Listens<ITriggerListener>),
      _Contacts(Notify<IContactListener, &IContactListener::WhenContactBegan>,
                Notify<IContactListener, &IContactListener::WhenContactEnded>, Listens<IContactListener>) {
    Interactions.fill(LayerMask::Everything);
}

PhysicsWorld& PhysicsWorld::Get() {
    return Immortal<PhysicsWorld>();
}

void PhysicsWorld::Step(float seconds) {
    Colliders.CatchUp();
    Simulation.Step(seconds, Colliders, _Contacts);
    Colliders.CatchUp();
    // Listeners may change anything, so they run only when the step is over. Where nothing has changed since the last
    // step, the same trigger pairs would begin and end nothing.
    if (Colliders.MayGiveOtherTriggerPairs(Interactions)) {
        FindTriggerPairs();
        _Triggers.Deliver();
    }
    _Contacts.Deliver();
}

void PhysicsWorld::FindTriggerPairs() {
    // Two triggers come once, from the side of the lower id, and only with the layers that the trigger's meets.
    const auto near = Colliders.NearTriggers(Interactions);
    // As many as the index has room for, so that the notices too have room before a pile grows denser.
    _Triggers.Reserve(Colliders.TriggerPairRoom());
    for (const auto [trigger, other] : near) {
        // Equal bodies also mean two pieces of scenery, which have none.
        if (other->Body() != trigger->Body() && trigger->Overlaps(*other)) {
            _Triggers.Add(trigger->Handle(), trigger->Id(), other->Handle(), other->Id());
        }
    }
}

} // namespace Engine
