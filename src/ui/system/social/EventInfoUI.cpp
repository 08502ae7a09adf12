/*
 * Shows one event of the feed, a camp raid or a reward, at the position given by its model, and
 * lets the player claim the reward. OnShowing clears what the previous event left, sets state,
 * place and icon, and goes on to ShowRaid or ShowReward by the event's class. Where another player
 * is named, the text starts with an unknown player and is rewritten once the name arrives;
 * WhenUpdated repeats a name request that was busy. Answers can come after the panel has moved on,
 * so they are checked against the event in _Model.
 */
#include "ui/system/social/EventInfoUI.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalSoundConfig.h"
#include "app/config/InitialLocaConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/audio/SoundManager.h"
#include "framework/core/Dbg.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/profile/PlayerCampRaidEvent.h"
#include "metagame/profile/PlayerEvents.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "network/session/SessionSignals.h"
#include "ui/currency/ResourceCollectEffectsManager.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/menus/UIList.h"
#include "ui/shop/rewards/RewardListElement.h"
#include "ui/system/feed/GameEventElement.h"
#include "ui/system/feed/GameEventsUI.h"

namespace Vantreel {

REFLECT(EventInfoUI, type) {
    type.FIELD(Anchor)
        .FIELD(EventImage)
        .FIELD(Title)
        .FIELD(Text)
        .FIELD(ResourceListText)
        .FIELD(TimeAgo)
        .FIELD(ClaimRewardButton)
        .FIELD(RewardList)
        .FIELD(RaidedList)
        .FIELD(State)
        .HANDLER(ClaimRewardClicked);
}

namespace {

using EventType = GameEvent::EventType;

GlobalLocalizationConfigs& Texts() {
    return *GlobalLocalizationConfigs::Instance();
}

void SetText(const Ref<TextLabel>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// A dynamic_cast of a null pointer gives null, so a missing event ends in an empty id just like
// one that is no PlayerEvent.
std::string RewardIdOf(const Shared<GameEvent>& event) {
    const auto* const playerEvent = dynamic_cast<const PlayerEvent*>(event.get());
    return playerEvent ? playerEvent->RewardId : std::string();
}

} // namespace

void EventInfoUI::WhenCreated() {
    Super::WhenCreated();
    _State = ActivityState<UIStates>(State);
    // Stays registered over scene loads until WhenDestroyed removes it.
    Signal<RequestBusyChangedSignal>::Event += DontUnregisterOnLoad(this, &EventInfoUI::OnRequestBusyChanged);
}

void EventInfoUI::WhenDestroyed() {
    Signal<RequestBusyChangedSignal>::Event -= {this, &EventInfoUI::OnRequestBusyChanged};
    Super::WhenDestroyed();
}

bool EventInfoUI::RequestPending() const {
    // Asks the profile each time instead of keeping a flag, so the button, the claim and Close all
    // go by the same answer.
    return PlayerProfile::Client().CheckIfCanReqCollectReward(RewardIdOf(_Model.Event)).Busy;
}

void EventInfoUI::OnRequestBusyChanged(const RequestBusyChangedSignal&) {
    // The signal's content is not used: whichever request changed, the button asks again about the
    // reward shown now.
    if (ShowingOrShown() && ClaimRewardButton) {
        ClaimRewardButton->SetIsBusy(RequestPending());
    }
}

void EventInfoUI::OnShowing(const Model& model) {
    Super::OnShowing(model);
    // Dropping the id, the retry flag and the callback keeps WhenUpdated from repeating the
    // previous event's name request.
    _PlayerId.clear();
    _NeedRequestPlayerName = false;
    _RequestSuccess = {};
    // What the previous event showed must not stay for an event without a matching reward.
    _Reward.reset();
    if (RewardList) {
        RewardList->Show(std::vector<RewardListElement::Model>());
    }
    // The result is only acted on after the checks below, so one showing logs each part that is
    // missing.
    const bool complete = model.Event && model.UIElement && Title;
    if (!model.Event) {
        Dbg::Error(this, "ShowRewardEvent: No PlayerEvent!");
    }
    if (!model.UIElement) {
        Dbg::Error(this, "ShowRewardEvent: No IslandEventElement!");
    }
    if (!Title) {
        Dbg::Error(this, "ShowRewardEvent: No Title!");
    }
    if (!complete) {
        return;
    }
    _TimeStamp = model.Event->TimeStamp;

    // Event types without a case below keep Invalid instead of the previous event's state.
    _State.SetState(UIStates::Invalid);
    switch (model.Event->Type) {
    case EventType::Raid:
        _State.SetState(UIStates::Raid);
        break;
    case EventType::CompanionReward:
    case EventType::CompanionPayReward:
        // Both companion types share this state; ShowReward tells them apart by their texts.
        _State.SetState(UIStates::CompanionReward);
        break;
    case EventType::BossHordeReward:
        _State.SetState(UIStates::BossHordeReward);
        break;
    default:
        break;
    }

    const Ref<GameEventsUI> feed = GameEventsUI::Instance();
    const Ref<Canvas> canvas = feed ? feed->GetCanvas() : nullptr;
    if (const Ref<Camera> camera = canvas ? canvas->WorldCamera() : nullptr; Anchor && camera) {
        // The conversion can leave the panel off its parent's plane, so the anchored z is put back
        // to 0 while x and y are kept.
        Anchor->GetTransform().SetPosition(camera->ScreenToWorldPoint(Vector3(model.Position.x, model.Position.y, 0)));
        const Vector3 placed = Anchor->AnchoredPosition3D();
        Anchor->SetAnchoredPosition3D(Vector3(placed.x, placed.y, 0));
    }
    if (EventImage && model.UIElement->EventIcon) {
        EventImage->SetSprite(model.UIElement->EventIcon->GetSprite());
    }

    // Tested before PlayerEvent, so a raid is never handled as a reward, whichever classes it
    // derives from.
    if (const auto* const raid = dynamic_cast<const PlayerCampRaidEvent*>(model.Event.get())) {
        ShowRaid(*raid);
    } else if (const auto* const playerEvent = dynamic_cast<const PlayerEvent*>(model.Event.get())) {
        ShowReward(*playerEvent);
    }
    if (ClaimRewardButton) {
        // OnRewardCollected turns the button off, so each showing has to turn it on again.
        ClaimRewardButton->SetInteractable(true);
        ClaimRewardButton->SetIsBusy(RequestPending());
    }
}

void EventInfoUI::ShowRaid(const PlayerCampRaidEvent& raid) {
    const Ref<MetaGameGlobalConfig> config = MetaGameGlobalConfig::Instance();
    if (!config || !config->Currencies.Survivors) {
        return;
    }
    const std::string survivorsId = config->Currencies.Survivors->ConfigId.Id();
    // Lost survivors only change which text is chosen; the raided list shows all results either
    // way.
    const bool survivorsRaided =
        std::ranges::any_of(raid.RaidResults, [&](const PlayerCampRaidEvent::Raidresult& result) {
            return result.ConfigId == survivorsId;
        });
    SetText(Title, Localize(Texts().EventInfo_Raid_Title));
    SetText(ResourceListText, Localize(Texts().EventInfo_Raid_ResourceTitle));
    _TimeStamp = raid.TimeStamp;
    // A mutation value of 0 is shown as level 1.
    const int level = ToInt(raid.HordeMutationType) + 1;
    if (raid.PlayerProfileId == PlayerProfile::Client().Id()) {
        SetText(Text, Localize(survivorsRaided ? Texts().EventInfo_Raid_YourCamp_SurvivorsLost
                                               : Texts().EventInfo_Raid_YourCamp,
                               level));
    } else {
        // Written before asking, so that there is a text while the request runs and an answer
        // given during the call is not overwritten. The callback holds copies of the flag and
        // level because `raid` is only a reference.
        DescribeRaid(Localize(Texts().UnknownPlayer), survivorsRaided, level);
        AskForName(raid.PlayerProfileId, {this, [this, survivorsRaided, level](const std::string& name) {
                                              DescribeRaid(name, survivorsRaided, level);
                                          }});
    }
    if (RaidedList) {
        RaidedList->Show(raid.RaidResults);
    }
}

void EventInfoUI::DescribeRaid(const std::string& playerName, bool survivorsRaided, int level) const {
    // An empty name keeps the text that is already there, normally the one with the unknown
    // player.
    if (playerName.empty() || !Text) {
        return;
    }
    Text->SetText(
        Localize(survivorsRaided ? Texts().EventInfo_Raid_OtherCamp_SurvivorsLost : Texts().EventInfo_Raid_OtherCamp,
                 playerName, level));
}

void EventInfoUI::ShowReward(const PlayerEvent& event) {
    const bool isCompanionReward = event.Type == EventType::CompanionReward;
    if (event.Type == EventType::BossHordeReward) {
        SetText(Title, Localize(Texts().EventInfo_BossHordeReward_Title));
        SetText(Text, Localize(Texts().EventInfo_BossHordeReward_Description));
        SetText(ResourceListText, Localize(Texts().EventInfo_BossHordeReward_ResourceTitle));
    } else if (isCompanionReward || event.Type == EventType::CompanionPayReward) {
        SetText(Title, Localize(isCompanionReward ? Texts().EventInfo_CompanionReward_Title
                                                  : Texts().EventInfo_CompanionPayReward_Title));
        SetText(ResourceListText, Localize(isCompanionReward ? Texts().EventInfo_CompanionReward_ResourceTitle
                                                             : Texts().EventInfo_CompanionPayReward_ResourceTitle));
        // As with a raid, the text for an unknown player must come before the request that
        // replaces it.
        DescribeReward(Localize(Texts().UnknownPlayer), isCompanionReward);
        const auto* const companion = dynamic_cast<const CompanionRelatedPlayerEvent*>(&event);
        AskForName(
            companion ? companion->FromPlayerProfileId : std::string(),
            {this, [this, isCompanionReward](const std::string& name) { DescribeReward(name, isCompanionReward); }});
    }
    const std::vector<CollectibleReward>& rewards = PlayerProfile::Client().ClientState.CollectibleRewards;
    if (rewards.empty()) {
        Dbg::Error(this, "ShowRewardEvent: No CollectibleRewards!");
        return;
    }
    const auto reward = std::ranges::find(rewards, event.RewardId, &CollectibleReward::Id);
    // Without a match, _Reward and the list stay empty, as OnShowing left them.
    if (reward == rewards.end()) {
        return;
    }
    // Kept in the panel, so OnRewardCollected still has the items whatever the profile's list
    // holds by then.
    _Reward = *reward;
    if (RewardList) {
        RewardList->Show(RewardListElement::ConvertToModel(_Reward->Rewards));
    }
}

void EventInfoUI::DescribeReward(const std::string& playerName, bool isCompanionReward) const {
    if (playerName.empty() || !Text) {
        return;
    }
    Text->SetText(Localize(isCompanionReward ? Texts().EventInfo_CompanionReward_Description
                                             : Texts().EventInfo_CompanionPayReward_Description,
                           playerName));
}

// Stores the id and the guarded callback as members, so RequestPlayerName can be repeated without
// its caller.
void EventInfoUI::AskForName(std::string playerId, Callback<void(const std::string&)> onName) {
    _PlayerId = std::move(playerId);
    // An answer that comes after the panel has moved on to another event is for that event no more.
    const Shared<GameEvent> shown = _Model.Event;
    _RequestSuccess = {this, [this, shown, onName](const std::string& name) {
                           // `shown` keeps the earlier event alive, so no newer event can lie at
                           // its address and pass this comparison.
                           if (_Model.Event == shown) {
                               onName(name);
                           }
                       }};
    RequestPlayerName();
}

void EventInfoUI::RequestPlayerName() {
    // Cleared first and set again only on a busy result, which gives one attempt per frame until
    // the request is taken.
    _NeedRequestPlayerName = false;
    const TryRequestProfileResult result = PlayerProfile::Client().RequestPlayerNameById(_PlayerId, _RequestSuccess);
    if (result.Busy) {
        _NeedRequestPlayerName = true;
    }
}

void EventInfoUI::WhenUpdated() {
    if (!ShowingOrShown()) {
        return;
    }
    // Rewritten every frame so that the age keeps counting while the panel is open.
    if (TimeAgo && InitialLocaConfig::Instance()) {
        TimeAgo->SetText(
            Localize(InitialLocaConfig::Instance()->TimeAgo,
                     UIGameUtils::ToStringDynamicDHHMMSS_Localized(Session::ServerTime() - _TimeStamp, nullptr, true)));
    }
    if (_NeedRequestPlayerName) {
        RequestPlayerName();
    }
}

void EventInfoUI::ClaimRewardClicked() {
    // A second click during a running claim does nothing.
    if (RequestPending() || !_Model.Event) {
        return;
    }
    // The callback holds the claimed event itself, since the panel may show another one when the
    // answer comes.
    const Shared<GameEvent> event = _Model.Event;
    // The error callback is empty because the button's busy look follows RequestBusyChangedSignal
    // and not the answer.
    PlayerProfile::Client().RequestCollectReward(event->RewardId, {this, [this, event] { OnRewardCollected(event); }},
                                                 [](const Shared<ErrorResponse>&) {});
}

void EventInfoUI::OnRewardCollected(Shared<GameEvent> event) {
    if (ClaimRewardButton) {
        ClaimRewardButton->SetInteractable(false);
    }
    // The feed element in _Model belongs to the event shown now, so it loses its reward only if
    // that is still the claimed one.
    if (_Model.Event == event && _Model.UIElement) {
        _Model.UIElement->ClearReward();
    }
    SoundManager::Play(GlobalSoundConfig::Instance()->ResourceGemsReceive, Vector3());
    if (!_Reward || !ClaimRewardButton) {
        return;
    }
    // Read once before the loop, which may already close the panel while later effects still need
    // their start.
    const Vector3 start = ClaimRewardButton->GetTransform().Position();
    for (const GameItemReward& reward : _Reward->Rewards) {
        const Ref<BaseGameItemConfig> config = reward.ItemConfig;
        // Only currencies have a collect effect; any other item asks to close at once. The loop
        // goes on, so with an item followed by gems the panel starts closing and the gems still
        // fly.
        if (!config || config->Type != EItemType::Currency) {
            CloseForEvent(event);
            continue;
        }
        ResourceCollectEffectsManager::Instance()->PlayCollectEffectInScreenSpace(
            config, reward.Amount, start, {this, [event] { CloseForEvent(event); }});
    }
}

// Static and looked up through Instance(), so it needs no panel pointer from the callback. Several
// effects may call it for one claim; a call does nothing once the panel is no longer showing or
// has moved to another event.
void EventInfoUI::CloseForEvent(const Shared<GameEvent>& event) {
    const Ref<EventInfoUI> panel = Instance();
    if (panel && panel->ShowingOrShown() && panel->_Model.Event == event) {
        panel->Close();
    }
}

void EventInfoUI::Close() {
    // A close during a pending claim is dropped and not made up for later, so the caller has to
    // ask again.
    if (RequestPending()) {
        return;
    }
    Super::Close();
}

void EventInfoUI::OnHiding() {
    Super::OnHiding();
    if (const Ref<GameEventsUI> feed = GameEventsUI::Instance()) {
        // Clears the feed's selection, which would otherwise outlast the panel.
        feed->DeselectCurrentSelected();
    }
}

} // namespace Vantreel
