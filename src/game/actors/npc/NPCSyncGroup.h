#pragma once

#include "framework/types/TimePeriod.h"

namespace Vantreel {

class Agent;

/// Markers of different groups that stand close together. Their agents wait for each other there, and then all
/// animate from the same frame on, as if they were talking.
class NPCSyncGroup {
public:
    /// Ends 30 seconds after the latest arrival; then the waiting agents go on without the others.
    TimePeriod Timeout;
    /// The frame in which the waiting agents all leave; -1, or a past frame, when nothing is armed.
    int SyncedOnFrame = -1;
    /// Where the marker that founded the group stands.
    Vector3 Center;
    /// The agents whose present path has a step at this group.
    std::vector<Ref<Agent>> Members;
    /// The agents that wait here now.
    std::vector<Ref<Agent>> WaitingMembers;
};

} // namespace Vantreel
