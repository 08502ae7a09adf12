#pragma once

#include "engine/scene/SceneBehaviour.h"
#include "framework/Vantreel.h"

namespace Vantreel {

class Hook;

/// The one component of the entry scene: it runs the start hooks and then destroys its object. On Android it first
/// needs the expansion file and the right to write it. Until it has succeeded, every resume tries again.
class ApplicationEntryPoint final : public SceneBehaviour {
    REFLECTED(ApplicationEntryPoint, SceneBehaviour);

public:
    /// Runs the start hooks without any check.
    static std::vector<const Hook*> Execute();

    /// Copies the extras of the Android launch intent into the command line.
    static void ReadIntentExtras();
    /// When a test lab has launched a numbered scenario, reads that scenario's command line.
    static void ReadTestLoopScenario();

private:
    void WhenCreated() override;
    void WhenPaused(bool paused) override;
    void StartIfReady();
};

} // namespace Vantreel
