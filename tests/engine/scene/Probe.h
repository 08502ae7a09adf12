#pragma once

#include "support/EngineTest.h"

namespace Engine {

/// Writes its hooks into a shared journal and lets a test act from inside them.
class Probe : public SceneBehaviour {
    REFLECTED(Probe, SceneBehaviour);

public:
    /// The entries ("Name.hook") since the last call.
    static std::vector<std::string> TakeJournal() { return std::exchange(_Journal, {}); }

    std::map<std::string, std::function<void()>> On;

    void Note(const std::string& hook);

private:
    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void WhenStarted() override { Note("started"); }
    void WhenUpdated() override { Note("updated"); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }

    static inline std::vector<std::string> _Journal;
};

} // namespace Engine
