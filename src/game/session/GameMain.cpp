/*
 * Runs the level's lifetime, its pause and its bookkeeping of actors. Actors reach it through the
 * `ObjectRegistry` events, which keep the list of traps and barricades and the count of side
 * mission survivors up to date. `SetPause` and the pause menu call each other, with the `_Pause`
 * flag stopping the circle. Spawning calls are passed to the `Spawner`, and one static texture
 * serves all screenshots.
 */
#include "game/session/GameMain.h"

#include "app/ApplicationMain.h"
#include "app/config/GlobalSoundConfig.h"
#include "engine/audio/AudioListener.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "framework/rendering/ImageEffects.h"
#include "framework/types/ObjectRegistry.h"
#include "framework/util/TimeScaleManager.h"
#include "framework/util/Utils.h"
#include "game/actors/ActorConfig.h"
#include "game/building/Barricade.h"
#include "game/building/BuildableObject.h"
#include "game/building/Trap.h"
#include "game/level/hordes/Spawner.h"
#include "game/session/GS_Action.h"
#include "game/session/GS_Pause.h"
#include "metagame/island/OnlineTimeoutGuard.h"
#include "metagame/map/MetaGameMain.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/UIManager.h"
#include "ui/system/TextNotification.h"

namespace Vantreel {

REFLECT(GameMain, type) {
    type.FIELD(_ActivityStateProperty).FIELD(Spawner);
}

namespace {

constexpr std::string_view SideMissionSurvivorType = "SurvivorSidemission";
constexpr int ScreenshotLongSide = 512;
constexpr int ScreenshotDepthBits = 16;

// Empty for any actor that is neither a barricade nor a trap.
Ref<BuildableObject> BuildableOf(Ref<Actor> actor) {
    return actor.As<Barricade>() || actor.As<Trap>() ? actor->GetComponent<BuildableObject>() : nullptr;
}

bool IsSideMissionSurvivor(const Actor& actor) {
    const Ref<ActorConfig> config = actor.Config();
    return config && config->Type && config->Type->Name() == SideMissionSurvivorType;
}

// Scales the longer side to 512 and keeps the proportions: a screen of 1920 by 1080 gives 512 by
// 288.
Ref<RenderTexture> CreateScreenshotTexture() {
    const Vector2 screen = Screen::Size();
    const Vector2 size = screen / std::max(screen.x, screen.y) * static_cast<float>(ScreenshotLongSide);
    return RenderTexture::Create(Math::TruncateToInt(size.x), Math::TruncateToInt(size.y), ScreenshotDepthBits);
}

} // namespace

void GameMain::WhenCreated() {
    Super::WhenCreated();
    Setup(_ActivityStateProperty);
    GlobalSoundConfig::Instance();
    MetaGameMain::ForceDestroyInstance();
}

void GameMain::WhenStarted() {
    Super::WhenStarted();
    // A level can be opened without the application's start-up.
    ApplicationMain::Instance();
    // Both handlers are in place before `StartUp` begins, so actors registered during it are not
    // missed.
    ObjectRegistry<Actor>::Instance().OnAdd += {this, &GameMain::OnActorAdded};
    ObjectRegistry<Actor>::Instance().OnRemove += {this, &GameMain::OnActorRemoved};
    StartRoutine(StartUp());
}

void GameMain::WhenUpdated() {
    Super::WhenUpdated();
    if (_Pause) {
        // The zero scale is added again on every update while paused; `SetPause` itself does not
        // touch the time scale.
        TimeScaleManager::AddScale(0.0f);
    }
}

void GameMain::WhenQuitting() {
    ReleaseIslandHordeIfNeeded();
}

void GameMain::WhenDestroyed() {
    Super::WhenDestroyed();
    // The listener's pause is global and would otherwise outlast a level that is left while
    // paused.
    if (_Pause) {
        AudioListener::SetPaused(false);
    }
    PlayerProfile::SetCampProfile(nullptr);
    ObjectRegistry<Actor>::Reset();
    ResetParameters();
}

// Ignores null and anything already listed, which keeps each entry unique.
void GameMain::ListBuildable(Ref<BuildableObject> buildable) {
    if (buildable && std::ranges::count(_BuildableObjList, buildable) == 0) {
        _BuildableObjList.push_back(buildable);
    }
}

void GameMain::OnActorAdded(Ref<Actor> actor) {
    ListBuildable(BuildableOf(actor));
    if (IsSideMissionSurvivor(*actor)) {
        ++_SurvivorAliveCount;
        actor->DiedCBs += {this, &GameMain::OnSurvivorDied};
    }
}

// For other actors the lookup is for null, which `ListBuildable` never stores, so nothing is
// found.
void GameMain::OnActorRemoved(Ref<Actor> actor) {
    const Ref<BuildableObject> buildable = BuildableOf(actor);
    if (const auto listed = std::ranges::find(_BuildableObjList, buildable); listed != _BuildableObjList.end()) {
        *listed = _BuildableObjList.back();
        // The last entry has filled the gap, so removal does not keep the list's order.
        _BuildableObjList.pop_back();
    }
}

// Only a death lowers the count; removing a living survivor does not.
void GameMain::OnSurvivorDied(const DamagedArgs&) {
    --_SurvivorAliveCount;
}

void GameMain::SetPause(bool pause) {
    // The flag is changed before any menu is touched. Closing the menu calls back with false,
    // finds the flag already false and returns here.
    if (std::exchange(_Pause, pause) == pause) {
        return;
    }
    AudioListener::SetPaused(pause);
    if (!pause) {
        GS_Pause::CloseMenu();
        return;
    }
    GS_Pause::Show();
    if (UIManager::IsActive<TextNotification>(/*alsoIfInBackground=*/false)) {
        TextNotification::CloseMenu();
    }
}

// Without a fight to finish, the result is entered directly with empty tracking data.
void GameMain::GiveUp() {
    if (const Ref<GS_Action> fight = GS_Action::Instance()) {
        fight->Finish(EFinishReason::GaveUp);
    } else {
        GS_Result::Switch(EFinishReason::GaveUp, {});
    }
}

Ref<OnlineTimeoutGuard> GameMain::TimeoutGuard() const {
    return GetComponent<OnlineTimeoutGuard>();
}

Ref<Spawner> GameMain::GetSpawner() {
    return Instance() ? Instance()->Spawner : nullptr;
}

void GameMain::StartSpawning() {
    if (Spawner) {
        Spawner->SetPaused(false);
    }
}

void GameMain::StopSpawning() {
    if (Spawner) {
        Spawner->SetPaused(true);
    }
}

void GameMain::DebugSpawn(Ref<ZombieConfig> zombieConfig, int laneIndex) {
    if (Spawner) {
        Spawner->DebugSpawn(zombieConfig, laneIndex);
    }
}

// Created on first use and then kept, so its size follows the screen as it was at that moment.
Ref<RenderTexture> GameMain::ScreenShotRenderTexture() {
    if (!_ScreenShotRenderTexture) {
        _ScreenShotRenderTexture = CreateScreenshotTexture();
    }
    return _ScreenShotRenderTexture;
}

void GameMain::TakeScreenshot(Ref<Camera> camera, bool applyBlit) {
    if (!camera) {
        return;
    }
    const Ref<RenderTexture> screenshot = ScreenShotRenderTexture();
    Utils::TakeScreenshot(screenshot, camera);
    if (applyBlit) {
        // The texture is both source and target, so the sharp picture is not kept.
        GaussianBlur::Blit(screenshot, screenshot, GlobalUIConfig::Instance()->BlurAmount);
    }
}

} // namespace Vantreel
