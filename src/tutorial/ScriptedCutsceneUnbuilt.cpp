/*
 * Supplies weak fallbacks for the cutscene's queries and lifecycle methods, which give way to
 * strong definitions at link time. Each reports its name through `NotBuiltYet`; the queries then
 * return false or 0.
 */
#include "tutorial/ScriptedCutscene.h"

namespace Vantreel {

REFLECT(ScriptedCutscene, type) {
    type.FIELD(StartInOverviewMode)
        .FIELD(IsLevelIntro)
        .FIELD(CameraStartLookAt)
        .FIELD(_HideCompanionButton)
        .FIELD(_Order);
}

[[gnu::weak]] auto ScriptedCutscene::IsLevelIntroActive() -> bool {
    NotBuiltYet("ScriptedCutscene::IsLevelIntroActive");
    return {};
}

[[gnu::weak]] auto ScriptedCutscene::IntroHash(std::string_view, std::string_view) -> std::uint32_t {
    NotBuiltYet("ScriptedCutscene::IntroHash");
    return {};
}

// Does not call the base class's `WhenCreated`, so no actions or conditions are collected.
[[gnu::weak]] void ScriptedCutscene::WhenCreated() {
    NotBuiltYet("ScriptedCutscene::WhenCreated");
}

[[gnu::weak]] void ScriptedCutscene::WhenStarted() {
    NotBuiltYet("ScriptedCutscene::WhenStarted");
}

[[gnu::weak]] void ScriptedCutscene::WhenUpdated() {
    NotBuiltYet("ScriptedCutscene::WhenUpdated");
}

} // namespace Vantreel
