/*
 * Drives the event horde button through the states Active, Cooldown and Inactive. UpdateState
 * picks the state from the first event horde and the player's remaining tries, at start and on
 * island changes. WhenUpdated runs the timer and can only switch the button to Inactive; the way
 * back leads through UpdateState. Clicking hands the horde to HordeInfoDialog.
 */
#include "ui/island/EventHordeUiElement.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/rendering/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/signals/Signal.h"
#include "game/actors/zombie/ZombieConfig.h"
#include "game/level/hordes/Spawner.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/island/IslandState.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "ui/island/HordeInfoDialog.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIGameUtils.h"

namespace Vantreel {

REFLECT(EventHordeUiElement, type) {
    type.FIELD(TimerText).FIELD(InfoText).FIELD(Icon).FIELD(State).HANDLER(OnClicked);
}

void EventHordeUiElement::WhenCreated() {
    Super::WhenCreated();
    // Must be wrapped before WhenStarted, whose UpdateState sets the state.
    _WidgetState = ActivityState<UiState>(State);
    _Canvas = GetComponentInParent<Canvas>();
}

void EventHordeUiElement::WhenStarted() {
    Super::WhenStarted();
    Signal<IslandStateChangedSignal>::Event += {this, &EventHordeUiElement::OnIslandStateChanged};
    // The signal reports only later changes, so the state at the start has to be read here.
    UpdateState();
}

void EventHordeUiElement::WhenDestroyed() {
    Super::WhenDestroyed();
    Signal<IslandStateChangedSignal>::Event -= {this, &EventHordeUiElement::OnIslandStateChanged};
}

Shared<EventHorde> EventHordeUiElement::CurrentEventHorde() {
    const auto& eventHordes = Island::Client().EventHordes();
    if (!eventHordes.empty() && eventHordes.front()) {
        return eventHordes.front();
    }
    // An empty horde instead of null lets callers ask IsValid without testing the pointer.
    return MakeShared<EventHorde>();
}

void EventHordeUiElement::OnIslandStateChanged(const IslandStateChangedSignal&) {
    UpdateState();
}

void EventHordeUiElement::UpdateState() {
    const Shared<EventHorde> eventHorde = CurrentEventHorde();
    if (!eventHorde->IsValid()) {
        _WidgetState.SetState(UiState::Inactive);
        return;
    }
    // Without a try left the method ends here, so the icons and the title keep what they had.
    if (!eventHorde->HasTryLeft(PlayerProfile::Client())) {
        _WidgetState.SetState(UiState::Cooldown);
        return;
    }
    const Ref<Sprite> icon = DetermineZombieIcon(*eventHorde);
    for (const Ref<Image>& image : Icon) {
        if (image) {
            image->SetSprite(icon);
        }
    }
    for (const Ref<LocalizeTextAssigner>& text : InfoText) {
        if (text) {
            text->SetLoca(GlobalLocalizationConfigs::Instance()->HordeTypes_BossHorde);
        }
    }
    _WidgetState.SetState(UiState::Active);
}

Ref<Sprite> EventHordeUiElement::DetermineZombieIcon(const EventHorde& eventHorde) {
    const Shared<IslandHorde>& horde = eventHorde.IslandHorde;
    if (!horde || !horde->MissionConfig()) {
        return nullptr;
    }
    const auto entries = horde->MissionConfig()->GenerateSpawnerEntries(
        horde->HordeSeed, horde->Mutations, horde->BossConfig, horde->GetBossHordeHPScaling());
    WeakAssetReference icon;
    for (const auto& [zombie, count] : Spawner::GetEliteInfos(entries).Elites) {
        // A "Boss" name always replaces the icon, others only fill an empty one. For Runner,
        // BossA, Spitter the icon goes from Runner to BossA and stays there.
        if (zombie && (zombie->Name().find("Boss") != std::string::npos || icon.IsNullOrEmpty())) {
            icon = zombie->Icon;
        }
    }
    // Only the final choice is loaded, not each candidate.
    return icon.IsNullOrEmpty() ? nullptr : icon.Load<Sprite>();
}

void EventHordeUiElement::WhenUpdated() {
    Super::WhenUpdated();
    const Shared<EventHorde> eventHorde = CurrentEventHorde();
    if (!eventHorde->IsValid() || eventHorde->IsExpired()) {
        // Expiry comes with time and need not raise a signal, so it is checked on update.
        _WidgetState.SetState(UiState::Inactive);
    }
    if (Layout() == UiState::Inactive) {
        return;
    }
    // The buffer is reused between updates, so the old time has to be cleared first.
    _TimerTextString->Clear();
    UIGameUtils::ToStringDynamicDHHMMSS_Localized(eventHorde->ExpiresAt() - Session::ServerTime(),
                                                  _TimerTextString.get(), true);
    for (const Ref<LocalizeTextAssigner>& text : TimerText) {
        if (text) {
            text->SetStringBuilder(_TimerTextString);
        }
    }
}

void EventHordeUiElement::OnClicked() {
    // Cooldown still opens the dialog, which checks for itself whether an attack is allowed.
    if (Layout() == UiState::Inactive) {
        return;
    }
    HordeInfoDialog::Show(HordeInfoDialog::Model(CurrentEventHorde()->IslandHorde));
}

} // namespace Vantreel
