/*
 * Works out how full the bonus box is and whether it can be opened, from the local player's kill
 * counter, the day's openings and the global config. Only the last opening and the number of
 * openings are stored; the rest is computed on each call. State combines the other queries, and
 * each of them checks the feature toggle first.
 */
#include "metagame/profile/BonusBoxHolder.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/json/HttpDateTimeConvertor.h"
#include "network/session/Session.h"

namespace Vantreel {
namespace {

bool IsFeatureOn() {
    return GlobalFeatureToggleConfig::Instance()->FeatureToggleBonusBox;
}

} // namespace

JSON_MEMBERS(BonusBoxHolder, json) {
    json.MEMBER(LastOpenedTime, "lastOpened", HttpDateTimeConvertor());
    json.MEMBER(TimesOpenedAmount, "numTimesOpened");
}

Ref<BoxItemConfig> BonusBoxHolder::Config() const {
    return IsFeatureOn() ? MetaGameGlobalConfig::Instance()->BonusBoxRewardConfig : nullptr;
}

int BonusBoxHolder::MaxAmount() const {
    // With the feature off the huge maximum keeps Progress at 0 divided by a non-zero number, so
    // the box reads as InProgress.
    return IsFeatureOn() ? MetaGameGlobalConfig::Instance()->BonusBoxMaxAmount : std::numeric_limits<int>::max();
}

int BonusBoxHolder::CurrentAmount() const {
    const int kills = PlayerProfile::Client().ClientState.GetCounterValue(CounterHolder::CounterType::ZOMBIES_KILLED);
    return IsFeatureOn() ? std::min(MaxAmount(), kills) : 0;
}

float BonusBoxHolder::Progress() const {
    // The amount is capped at the maximum, so 30 kills of 120 give 0.25 and 200 give 1. The
    // configured maximum must be above zero, as it is the divisor.
    return static_cast<float>(CurrentAmount()) / static_cast<float>(MaxAmount());
}

bool BonusBoxHolder::HasOpeningsLeft() const {
    return IsFeatureOn() && TimesOpenedAmount < MetaGameGlobalConfig::Instance()->NumBonusBoxesPerDay;
}

TimeSpan BonusBoxHolder::RemainingCooldown() const {
    if (!IsFeatureOn()) {
        return TimeSpan::MaxValue();
    }
    const DateTime now = Session::ServerTime();
    // The wait runs to the next midnight of server time: at 21:30 it is 2 hours 30 minutes. The
    // clock is read once, so both parts use the same instant.
    return HasOpeningsLeft() ? TimeSpan::Zero() : now.Date().AddDays(1) - now;
}

bool BonusBoxHolder::IsCoolingDown() const {
    return IsFeatureOn() && RemainingCooldown() > TimeSpan::Zero();
}

bool BonusBoxHolder::IsBusy() const {
    const PlayerProfile& profile = PlayerProfile::Client();
    return IsFeatureOn() && profile.IsValid() && profile.CheckIfCanReqStartOpenBonusBox().Busy;
}

BonusBoxHolder::EState BonusBoxHolder::State() const {
    // The order sets the priority: a full box with no openings left shows Cooldown, and a running
    // request hides both.
    if (IsBusy()) {
        return EState::Busy;
    }
    if (IsCoolingDown()) {
        return EState::Cooldown;
    }
    return Progress() >= 1 ? EState::Fullfilled : EState::InProgress;
}

} // namespace Vantreel
