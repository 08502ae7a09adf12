/*
 * Chooses and plays the sounds of an agent, taking its cues from the audio config inside its agent
 * config. InitAudio prepares the cues and adds the footstep emitter; the event methods then look
 * up a cue through FindCue, which may be null, and pass it to PlaySound. UpdateAudioVisible is
 * written to be polled: it compares the camera's view with a flag kept from earlier calls and
 * plays a sound on the change from hidden to visible.
 */
#include "game/actors/Agent.h"

#include "app/config/GlobalTutorialConfig.h"
#include "engine/rendering/Camera.h"
#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/AudioEmitters.h"
#include "game/actors/AgentAudioConfig.h"
#include "game/actors/AgentConfig.h"
#include "game/session/GameMain.h"
#include "metagame/island/IslandMissionConfig.h"

namespace Vantreel {

namespace {

/// An agent counts as in view while it is this near to the centre; the edges are at 1.
constexpr float ViewExtent = 0.8f;

// The viewport runs from 0 to 1, so doubling it and taking away 1 puts the centre at 0. A viewport
// x of 0.95 becomes 0.9 and is out of view; 0.85 becomes 0.7 and is in.
bool IsInView(const Camera& camera, Vector3 position) {
    const Vector3 point = camera.WorldToViewportPoint(position) * 2.0f - Vector3::One;
    return std::abs(point.x) < ViewExtent && std::abs(point.y) < ViewExtent;
}

bool AreAppearSoundsHeldBack() {
    const Ref<GlobalTutorialConfig> tutorial = GlobalTutorialConfig::Instance();
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    return tutorial && tutorial->IsPlayerOnTutorialIsland() && (!mission || mission->AutoStart);
}

} // namespace

void Agent::InitAudio() {
    const Ref<AgentAudioConfig> audio = GetAgentConfig()->AudioConfig;
    if (!audio) {
        return;
    }
    audio->CreatePool();
    // One foot's cue is enough for the emitter; the other side may be null.
    if (audio->FootstepLAudioCue() || audio->FootstepRAudioCue()) {
        const Ref<AudioFootstepEmitter> footsteps = GetSceneObject().AddComponent<AudioFootstepEmitter>();
        footsteps->AudioCueL = audio->FootstepLAudioCue();
        footsteps->AudioCueR = audio->FootstepRAudioCue();
    }
}

Ref<AudioCueConfig> Agent::FindCue(CueGetter getter) const {
    const Ref<AgentAudioConfig> audio = GetAgentConfig()->AudioConfig;
    return audio ? std::invoke(getter, *audio) : nullptr;
}

void Agent::PlayDeathSound(DamageType damageType) {
    // Without an audio config the damage type's cue is left out as well, not just the agent's own.
    if (!GetAgentConfig()->AudioConfig) {
        return;
    }
    PlaySound(FindCue(&AgentAudioConfig::DeathAudioCue));
    if (const Ref<AudioDeathConfig> deaths = AudioDeathConfig::Instance()) {
        PlaySound(deaths->GetAudioCue(damageType));
    }
}

void Agent::PlayTakeDamageSound() {
    PlaySound(FindCue(&AgentAudioConfig::TakeDamageAudioCue));
}

void Agent::PlayKilledOtherSound() {
    PlaySound(FindCue(&AgentAudioConfig::KillAudioCue));
}

void Agent::PlayJumpSound() {
    PlaySound(FindCue(&AgentAudioConfig::JumpAudioCue));
}

void Agent::PlayThrowSound() {
    PlaySound(FindCue(&AgentAudioConfig::ThrowAudioCue));
}

void Agent::PlayFirstAppearSound() {
    PlaySound(FindCue(&AgentAudioConfig::FirstAppearAudioCue));
}

void Agent::PlayAppearSound() {
    PlaySound(FindCue(&AgentAudioConfig::AppearAudioCue));
}

void Agent::PlayGrabSound() {
    PlaySound(_GrabSound, FindCue(&AgentAudioConfig::GrabAudioCue));
}

void Agent::StopGrabSound() {
    _GrabSound.Stop(true);
}

void Agent::OnJump() {
    PlayJumpSound();
    _IsJumping = true;
}

void Agent::UpdateAudioVisible() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    if (!IsInView(*camera, Position())) {
        _AudioIsVisble = false;
        return;
    }
    // A held-back sound leaves the flag false, so it plays on a later call once the hold ends, if
    // the agent is still in view.
    if (_AudioIsVisble || AreAppearSoundsHeldBack()) {
        return;
    }
    _AudioIsVisble = true;
    // The exchange returns the old value: false the first time, which picks the first-appear
    // sound, and true from then on.
    if (std::exchange(_AudioFirstAppearPlayed, true)) {
        PlayAppearSound();
    } else {
        PlayFirstAppearSound();
    }
}

} // namespace Vantreel
