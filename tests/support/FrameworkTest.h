#pragma once

#include "framework/Vantreel.h"
#include "support/EngineTest.h"

namespace Vantreel {

/// The fixture for game code: the engine, delayed signals, a fixed seed, and the hook sequences of the application's
/// life without the application object.
class FrameworkTest : public EngineTest {
protected:
    static constexpr int DefaultSeed = 1;

    FrameworkTest();
    /// Quits the game and resets what a restart resets, so that the next test in the same process starts afresh.
    ~FrameworkTest() override;

    /// Adds options, such as "-SkipTutorial 1 -SetSeed 42", that win over earlier ones, and seeds the generators anew.
    static void SetCommandLine(std::string_view options);

    /// Runs every start hook of the program, as the entry scene does.
    void RunStartHooks();

    /// Everything that a level change does to the framework. It ends in a new, empty scene of that name.
    void ChangeLevel(std::string sceneName = "Level", const std::vector<std::string>& bundlesToKeep = {});

    /// Everything that a restart does to the framework, up to the moment at which the application starts again.
    void RestartApplication();

private:
    void LeaveLevel(const std::vector<std::string>& bundlesToKeep);
};

} // namespace Vantreel
