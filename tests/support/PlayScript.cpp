/*
 * Advances the player once before the first check, so a script that ends at once answers 0 without
 * stepping a frame.
 */
#include "support/PlayScript.h"

#include "engine/playback/ScriptPlayer.h"
#include "support/EngineTest.h"

namespace Engine {

int PlayScript(std::string_view text) {
    ScriptPlayer player(Script::Parse(text));
    int frames = 0;
    for (player.Advance(EngineTest::FrameSeconds); !player.IsDone(); player.Advance(EngineTest::FrameSeconds)) {
        EngineTest::Step();
        ++frames;
    }
    return frames;
}

} // namespace Engine
