#pragma once

#include "framework/types/HashString.h"

namespace Vantreel {

class Actor;

/// The attackers that may engage one actor in one way at the same time.
struct TokenCategory {
    HashString Name;
    /// When a token was last granted or the category renewed.
    int LastRefreshFrame = 0;
    /// Oldest first. A user is in one of them at most.
    std::vector<Ref<Actor>> HighPriorityTokens;
    std::vector<Ref<Actor>> NormalPriorityTokens;

    bool HasToken(const Actor& user, bool highPrio) const;
    void ReleaseToken(const Actor& user, bool highPrio);
    /// Destroyed holders do not count.
    int GetCount(bool highPrio) const;

    /// A high-priority request yields only to its like, and pushes the oldest normal holder out of a full category.
    /// Who holds a token may always change its priority.
    bool Grant(Actor& user, int size, bool highPrio);

private:
    const std::vector<Ref<Actor>>& Holders(bool highPrio) const {
        return highPrio ? HighPriorityTokens : NormalPriorityTokens;
    }
    std::vector<Ref<Actor>>& Holders(bool highPrio) { return highPrio ? HighPriorityTokens : NormalPriorityTokens; }
};

} // namespace Vantreel
