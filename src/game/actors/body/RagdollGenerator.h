#pragma once

#include "framework/Vantreel.h"

namespace Engine {
class Rigidbody;
}

namespace Vantreel {

class Ragdoll;

/// Content tooling that gives a biped skeleton, whose bones run along their negative x axis, its bodies and joints.
namespace RagdollGenerator {

/// The whole set-up, switched off.
Ref<Ragdoll> AddRagdoll(Transform& root);

/// Gives the pelvis's body.
Ref<Rigidbody> CreateRagdoll(Transform& root);

/// A hat gets a body without a joint, so that it falls off.
void AddExtras(Transform& root);

} // namespace RagdollGenerator
} // namespace Vantreel
