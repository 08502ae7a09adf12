#pragma once

namespace Engine {

class Collider;

/// A component derives from this to hear, in the fixed step, of overlaps in which a trigger takes part.
///
/// It must be on the object of one of the two colliders or on that of its rigid body, and at least one of them needs a
/// rigid body. Every enter is followed by an exit, also when either side is switched off, unless one is destroyed.
class ITriggerListener {
public:
    virtual void WhenTriggerEntered(Collider& /*other*/) {}
    virtual void WhenTriggerExited(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

/// The same for a simulated body that begins or ceases to touch something solid. A body with several colliders counts
/// as its first.
class IContactListener {
public:
    virtual void WhenContactBegan(Collider& /*other*/) {}
    virtual void WhenContactEnded(Collider& /*other*/) {}

protected:
    ~IContactListener() = default;
};

} // namespace Engine
