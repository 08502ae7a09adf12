/*
 * Starts the real application and steps it until a named level and the session are ready. What the
 * client reported can then be read back from the local server's memory.
 */
#include "support/GameTest.h"

#include "app/ApplicationMain.h"
#include "framework/core/Hooks.h"
#include "network/session/Session.h"
#include "ui/system/AgreementMenu.h"

namespace Vantreel {

void GameTest::Launch() {
    AgreementMenu::ConfirmAgreement();
    ApplicationStartMethodAttribute::Invoke();
}

void GameTest::AwaitLevel(std::string_view sceneName) {
    // `IsInstantiated` is asked before `Instance`, so the check does not reach for a session that
    // is not there yet.
    const auto isThere = [sceneName] {
        return Scene::Active().Name() == sceneName && !ApplicationMain::IsLoadingLevel() && Session::IsInstantiated() &&
               Session::Instance().IsInitialized();
    };
    // At the default frame length, 30 seconds are at most 900 frames.
    if (!StepUntil(isThere, 30.0f)) {
        throw InvalidOperationError(
            Format("The game is in \"{0}\", not in \"{1}\".", Scene::Active().Name(), sceneName));
    }
}

void GameTest::StartGame() {
    Launch();
    AwaitLevel("MainMenu");
}

std::vector<Json> GameTest::EventsWith(std::string_view key, const Json& value) const {
    std::vector<Json> events;
    // When the entry is not an array, the result is empty.
    if (const Json all = GameServer.Memory().Get("clientEvents"); all.IsArray()) {
        std::ranges::copy_if(all.Items(), std::back_inserter(events),
                             [&](const Json& event) { return event.Get(key) == value; });
    }
    return events;
}

} // namespace Vantreel
