/*
 * Shows the camps' health as text and through an animator, and plays a flash when health is lost.
 * On creation it registers with `CampsManager` as the display and subscribes to losses;
 * `SetHealth` sets the lasting state, while `OnLostCampHealth` plays the momentary effect.
 */
#include "game/building/CampHealthCounter.h"

#include "app/config/GlobalSoundConfig.h"
#include "engine/animation/Animator.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/TextLabel.h"
#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/ContentManager.h"
#include "framework/effects/EffectManager.h"
#include "game/building/CampsManager.h"

namespace Vantreel {

REFLECT(CampHealthCounter, type) {
    type.FIELD(ChargeLostFlashEffect).FIELD(MinimalHealthAlert).FIELD(Text).FIELD(CampIcon).FIELD(FlashIcon);
}

namespace {

constexpr float PulseScale = 1.25f;
// Growing and shrinking each take this long, so a full flash lasts 0.5 seconds.
constexpr float HalfFlashSeconds = 0.25f;

constexpr AnimatorId HealthParameter("Health");
constexpr AnimatorId LowHealthSplash("Splash.LowHealthSplash");

} // namespace

void CampHealthCounter::WhenCreated() {
    CampsManager& camps = *CampsManager::Instance();
    camps.SetGUI(this);
    camps.OnLostCampHealth += {this, &CampHealthCounter::OnLostCampHealth};
    _FlashSound = GlobalSoundConfig::Instance()->ElectricGateFlash.Load<AudioCueConfig>();
    // Without both icons no sequence is built, and `OnLostCampHealth` checks the same pair before
    // it restarts one.
    if (!CampIcon || !FlashIcon) {
        return;
    }
    // Built once and replayed at every loss.
    _FlashSeq = Tweens::Sequence()
                    .Append(Tweens::Scale(CampIcon->GetTransform(), PulseScale, HalfFlashSeconds))
                    .Join(Tweens::Tint(FlashIcon, Color::White, HalfFlashSeconds))
                    .Append(Tweens::Scale(CampIcon->GetTransform(), 1.0f, HalfFlashSeconds))
                    .Join(Tweens::Tint(FlashIcon, Color::Clear, HalfFlashSeconds))
                    .SetAutoKill(false)
                    .Pause();
}

void CampHealthCounter::SetHealth(int health) {
    if (Text) {
        Text->SetText(Format("{0}", health));
    }
    const Ref<Animator> animator = GetComponent<Animator>();
    if (!animator) {
        return;
    }
    if (health > MinimalHealthAlert) {
        animator->SetFloat(HealthParameter, 1.0f);
        _IsFirstTimeHealthLower = true;
        return;
    }
    animator->SetFloat(HealthParameter, 0.0f);
    // The splash plays once per drop. With a limit of 40, going from 41 to 40 plays it, 39 does
    // not, and only rising above 40 arms it again. It starts armed, so a first value of 40 or less
    // also plays it.
    if (std::exchange(_IsFirstTimeHealthLower, false)) {
        animator->Play(LowHealthSplash);
    }
}

void CampHealthCounter::PreloadAssets() const {
    ContentManager::LoadAsync<SceneObject>(ChargeLostFlashEffect);
}

void CampHealthCounter::OnLostCampHealth(int) {
    if (!CampIcon || !FlashIcon) {
        return;
    }
    _FlashSeq.Restart();
    EffectManager::PlayOneShot(ChargeLostFlashEffect, FlashIcon->GetTransform().Position(), Quaternion::Identity);
    // The sound is optional; the flash and effect play without it.
    if (_FlashSound) {
        SoundManager::Play(_FlashSound);
    }
}

} // namespace Vantreel
