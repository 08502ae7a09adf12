/*
 * Plays the cutscenes of a scene one after the other and remembers in the savegame which level
 * intros were seen. Each cutscene registers its order in a static mask when created, and its
 * coroutine then waits for its turn, for the right game phase and for loading to end before it
 * switches the action runner on. Outside the tutorial, an intro whose actions have run out gives
 * up its order, which lets the next waiting one go on. The order state is shared by all cutscenes,
 * so a scene unload resets it.
 */
#include "tutorial/ScriptedCutscene.h"

#include "app/ApplicationMain.h"
#include "engine/json/Json.h"
#include "framework/core/CommandLine.h"
#include "framework/core/Hooks.h"
#include "framework/core/SceneUtils.h"
#include "framework/util/ZzzVantreelExtensions.h"
#include "game/level/LevelInstance.h"
#include "game/session/CameraMove.h"
#include "game/session/GameMain.h"
#include "metagame/api/ServerSavegame.h"
#include "metagame/island/GameModeConfig.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialCutsceneMode.h"
#include "tutorial/TutorialTracker.h"
#include "ui/hud/ActionHud.h"

namespace Vantreel {

REFLECT(ScriptedCutscene, type) {
    type.FIELD(StartInOverviewMode)
        .FIELD(IsLevelIntro)
        .FIELD(CameraStartLookAt)
        .FIELD(_HideCompanionButton)
        .FIELD(_Order);
}

HOOK(SceneUnloading, ScriptedCutscene::OnSceneUnloading);

namespace {

constexpr float PollSeconds = 0.1f;
/// The highest order that `NextCutsceneOrder` is raised to while it looks for a waiting cutscene.
constexpr int HighestOrder = 15;

// Empty, unparsable or non-array text gives an empty list, so every intro then counts as unseen.
std::vector<std::uint32_t> LoadPlayedIntros() {
    std::vector<std::uint32_t> hashes;
    const std::string stored = ServerSavegame::GetString(ScriptedCutscene::PlayedLevelIntrosKey);
    const std::optional<Json> list = stored.empty() ? std::nullopt : Json::TryParse(stored);
    if (!list || !list->IsArray()) {
        return hashes;
    }
    for (const Json& item : list->Items()) {
        // The range test comes before the cast, which would otherwise wrap: -1 would turn into
        // 4294967295, a hash nobody stored.
        if (item.IsInteger() && item.AsInt64() >= 0 && item.AsInt64() <= std::numeric_limits<std::uint32_t>::max()) {
            hashes.push_back(static_cast<std::uint32_t>(item.AsInt64()));
        }
    }
    return hashes;
}

/// The mask bit of an order; none for an order that no mask can hold.
int OrderBit(int order) {
    // Stays below the sign bit of a 32-bit int. Order 3 gives 8; orders -1 and 31 give 0, which
    // leaves a mask unchanged.
    constexpr int MaskBits = 31;
    return order >= 0 && order < MaskBits ? 1 << order : 0;
}

bool IsInPhase(GameMain::EState phase) {
    return GameMain::ActiveStateId() == phase;
}

} // namespace

bool ScriptedCutscene::IsLevelIntroActive() {
    return _IsLevelIntroActive;
}

// Scene "A" with object "B" hashes "A_B". Renaming either one changes the hash, so players would
// see that intro again.
std::uint32_t ScriptedCutscene::IntroHash(std::string_view sceneName, std::string_view objectName) {
    return ZzzVantreelExtensions::GetFNV1a(Format("{0}_{1}", sceneName, objectName));
}

std::uint32_t ScriptedCutscene::OwnHash() const {
    return IntroHash(SceneUtils::loadedLevelName(), GetSceneObject().Name());
}

// These statics outlive the scene; an order left over from it would hold back or let through the
// wrong cutscene in the next one.
void ScriptedCutscene::OnSceneUnloading() {
    _CutsceneOrderBitmask = 0;
    _NextCutsceneOrder = NoCutsceneOrder;
    // An intro or a cutscene left half-way would otherwise keep the next level's HUD, hints and gestures off.
    _IsLevelIntroActive = false;
    TutorialCutsceneMode::IsActive = false;
}

bool ScriptedCutscene::MustPlayIntro() const {
    if (GameMain::IsVisitingCamp()) {
        return false;
    }
    // Without a level instance the intro plays whether or not it was seen.
    if (!LevelInstance::Instance()) {
        return true;
    }
    const std::vector<std::uint32_t> played = LoadPlayedIntros();
    return std::ranges::find(played, OwnHash()) == played.end();
}

// Reads the list afresh and writes it back whole, so hashes of other intros are kept and this one
// is added at most once.
void ScriptedCutscene::MarkIntroPlayed() const {
    std::vector<std::uint32_t> hashes = LoadPlayedIntros();
    const std::uint32_t hash = OwnHash();
    if (std::ranges::find(hashes, hash) == hashes.end()) {
        hashes.push_back(hash);
    }
    ServerSavegame::SetString(PlayedLevelIntrosKey, Json::ArrayOf(hashes).ToString());
    ServerSavegame::Save();
}

void ScriptedCutscene::WhenCreated() {
    // Must come before the order is registered: a switched-off cutscene would never release its
    // bit, and later orders would wait for it.
    if (IsLevelIntro && !Tutorial::IsTutorialActive() && !MustPlayIntro()) {
        GetSceneObject().SetActive(false);
        return;
    }
    _CutsceneOrderBitmask |= OrderBit(_Order);
    // The lowest order wins whatever the creation order: with cutscenes 5 and 3 the value goes
    // from 10 to 5 to 3, and the mask becomes 32 + 8 = 40.
    _NextCutsceneOrder = std::min(_NextCutsceneOrder, _Order);
    TutorialActionRunner::WhenCreated();
}

void ScriptedCutscene::WhenStarted() {
    StartRoutine(StartCutscene());
}

Routine ScriptedCutscene::StartCutscene() {
    if (CommandLine::GetBool("-StartHeroBot", false) || CommandLine::GetBool("-SkipCutscene", false)) {
        co_return;
    }
    if (const Ref<GameModeConfig> mode = GameMain::GameModeCfg();
        mode && (mode->GameMode == MissionGameMode::Loot || mode->GameMode == MissionGameMode::Survivor)) {
        // In these two modes the cutscene waits for the fight, even if the scene asks for the
        // build phase.
        StartInOverviewMode = false;
    }
    while (_NextCutsceneOrder != _Order) {
        co_yield Seconds(PollSeconds);
    }
    const bool isIntroOutsideTutorial = IsLevelIntro && !Tutorial::IsTutorialActive();
    if (isIntroOutsideTutorial) {
        // Recorded before the phase wait, so an intro counts as seen even if the player leaves
        // before it starts.
        MarkIntroPlayed();
    }
    const GameMain::EState phase = StartInOverviewMode ? GameMain::EState::TrapPlacing : GameMain::EState::Action;
    while (!IsInPhase(phase)) {
        co_yield Seconds(PollSeconds);
    }
    // Only now: an intro of the fight must not hide the build phase's action button while it waits for the fight.
    if (isIntroOutsideTutorial) {
        _IsLevelIntroActive = true;
    }
    if (const Ref<CameraMove> camera = CameraMove::OfMainCamera(); CameraStartLookAt && camera) {
        camera->SetCameraMoveMode(CameraMove::E_MoveMode::Tutorial);
        const Vector3 target = CameraStartLookAt->Position();
        camera->InitPosition(nullptr, {target.x, 0.0f, target.z});
    }
    while (ApplicationMain::IsLoadingLevel()) {
        co_yield Seconds(PollSeconds);
    }
    if (_HideCompanionButton && !TutorialTracker::IsSet(ETutorialFlags::FinishedCompanion)) {
        if (const Ref<ActionHud> hud = ActionHud::Instance(); hud && hud->CompanionButton) {
            hud->CompanionButton->SetActive(false);
        }
    }
    // Set after all the waits; from here on the base class's update checks the conditions and runs
    // the actions.
    _RunActions = true;
    _RunConditions = true;
}

void ScriptedCutscene::WhenUpdated() {
    // Runs first, so that the test below sees the action list as this frame leaves it.
    TutorialActionRunner::WhenUpdated();
    if (IsLevelIntro && !Tutorial::IsTutorialActive() && _Actions.empty()) {
        _IsLevelIntroActive = false;
        ReleaseOrder();
        GetSceneObject().SetActive(false);
    }
}

// Clears this order's bit, then moves on to the next order that is still set. With orders 3 and 5,
// the mask drops from 40 to 32 and the next order goes from 3 over 4 to 5. With an empty mask it
// stops at 16, one past `HighestOrder`.
void ScriptedCutscene::ReleaseOrder() {
    _CutsceneOrderBitmask &= ~OrderBit(_Order);
    while (_NextCutsceneOrder <= HighestOrder && (_CutsceneOrderBitmask & OrderBit(_NextCutsceneOrder)) == 0) {
        ++_NextCutsceneOrder;
    }
}

} // namespace Vantreel
