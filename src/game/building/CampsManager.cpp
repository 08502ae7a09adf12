/*
 * Pools the health of a level's camps into one number and ends the fight when it is used up. Camps
 * sign in through `Registrate`; a kill they report then reaches `OnKilledOther`, which hurts the
 * listed camps and takes the same amount from the shared health. At zero, `LoseHealth` captures
 * the camps and raises `OnCampDestroyed`, which leads back to `OnCaptured`.
 */
#include "game/building/CampsManager.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "framework/core/Globals.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/actors/DamagedArgs.h"
#include "game/actors/hero/Hero.h"
#include "game/actors/zombie/Zombie.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/building/Camp.h"
#include "game/building/CampHealthCounter.h"
#include "game/operations/DamageConfig.h"
#include "game/session/GS_Action.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/system/TextNotification.h"

namespace Vantreel {

REFLECT(CampsManager, type) {}

GLOBAL(CampsManager, GlobalAttribute::EOption::DestroyOnLoad);

namespace {

/// What each camp takes when the camps are captured: more than any camp has.
constexpr int CaptureDamage = 10000;

} // namespace

// `HasInstance` reads only the reference cached here, so it stays false until this has been
// called.
Ref<CampsManager> CampsManager::Instance() {
    if (!_Instance) {
        const Ref<CampsManager> inScene = FindObjectOfType<CampsManager>();
        _Instance = inScene ? inScene : Globals<CampsManager>::Instance();
    }
    return _Instance;
}

void CampsManager::Init() {
    _MaxHealth = _LevelHealth = GameMain::GameModeCfg()->GetCampHealth(PlayerProfile::Camp());
    UpdateGUI();
}

void CampsManager::Registrate(Camp& camp) {
    // A camp listed twice would be hit twice by `DamageAllCamps`.
    if (std::ranges::find(_LevelCamps, Ref<Camp>(&camp)) == _LevelCamps.end()) {
        _LevelCamps.emplace_back(&camp);
    }
    camp.KilledOtherAsOriginatorCBs += {this, &CampsManager::OnKilledOther};
    camp.DamagedCBs += {this, &CampsManager::OnCampDamaged};
    camp.HealedCBs += {this, &CampsManager::OnCampHealed};
    OnCampDestroyed += {this, &CampsManager::OnCaptured};
}

void CampsManager::SetGUI(Ref<CampHealthCounter> counter) {
    HealthCounterUI = counter;
    UpdateGUI();
}

void CampsManager::OnKilledOther(const DamagedArgs& args) {
    const Ref<Zombie> zombie = args.OpContext.Target().As<Zombie>();
    if (!zombie) {
        return;
    }
    const int campDamage = zombie->GetZombieConfig()->CampDamage;
    DamageAllCamps(campDamage);
    LoseHealth(campDamage);
}

void CampsManager::DamageAllCamps(int amount) {
    const Ref<DamageConfig> damage = DataAsset::Create<DamageConfig>();
    damage->Type = DamageType::Physical;
    damage->Amount.Set(static_cast<float>(amount));
    // Loops over a copy, since `TakeDamage` runs the camps' callbacks and a change to
    // `_LevelCamps` on the way would break the loop.
    for (const Ref<Camp> camp : std::vector(_LevelCamps)) {
        if (camp) {
            camp->TakeDamage(*damage, OperationContext(camp));
        }
    }
    Destroy(damage);
}

void CampsManager::LoseHealth(int amount) {
    _LevelHealth -= amount;
    // Comes before the clamp: with 3 left and a loss of 5, listeners get -2, and only then is the
    // health set to 0.
    SafeCall(OnLostCampHealth, _LevelHealth);
    _LevelHealth = std::max(_LevelHealth, 0);
    UpdateGUI();
    if (_LevelHealth > 0) {
        return;
    }
    DamageAllCamps(CaptureDamage);
    SafeCall(OnCampDestroyed);
}

void CampsManager::OnCaptured() {
    // Set ahead of the early return, so `IsDead` holds even when a fallen hero keeps the fight
    // open.
    _IsDead = true;
    const Ref<Hero> hero = Hero::Player();
    // A fallen hero's revive offer ends the fight instead, once it is answered.
    if (hero && (hero->IsDead() || hero->IsComa())) {
        return;
    }
    if (const Ref<GS_Action> fight = GS_Action::Instance()) {
        fight->Finish(EFinishReason::CampCaptured);
    }
}

void CampsManager::UpdateGUI() {
    if (!HealthCounterUI) {
        return;
    }
    HealthCounterUI->SetHealth(_LevelHealth);
    // The exchange is reached only below the maximum, so the first loss seen with a counter
    // attached shows the notification and later ones do not.
    if (_LevelHealth >= _MaxHealth || std::exchange(_ShowedLowHealthNotification, true)) {
        return;
    }
    TextNotification::Show({.Text = Localize(GlobalLocalizationConfigs::Instance()->TextNotification_LowGateCharge),
                            .Duration = TextNotificationDuration::ExtraLong,
                            .Size = TextNotificationSize::Small,
                            .InterruptOthers = true,
                            .InterruptSelf = false});
}

} // namespace Vantreel
