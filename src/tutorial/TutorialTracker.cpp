/*
 * Keeps the tutorial flags as 128 bits in static memory and writes them to one savegame string
 * after each change. `Initialize` fills the bits from that string and then applies the reset
 * switch and the skip request. It has to run before any change: a `Set` made earlier would write a
 * nearly empty set over the stored flags.
 */
#include "tutorial/TutorialTracker.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/json/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Strings.h"
#include "framework/core/CommandLine.h"
#include "framework/core/Dbg.h"
#include "framework/core/ResetStatics.h"
#include "metagame/api/ServerSavegame.h"
#include "platform/telemetry/SplunkConnector.h"

namespace Vantreel {
namespace {

constexpr std::string_view FlagsKey = "TutorialFlags";
constexpr std::string_view SkipKey = "Tutorial.SkipTutorialNextStart";

/// The flags are stored as signed words, lowest first: flags 1 and 9 give "514;0;0;0".
constexpr std::size_t WordBits = 32;
constexpr std::size_t WordCount = 4;

} // namespace

// After an application restart `Initialize` runs in full again; `_Flags` needs no reset of its
// own, because `Load` clears it first.
RESET_STATIC(ApplicationRestart, TutorialTracker::_Initialized);

void TutorialTracker::Initialize() {
    if (std::exchange(_Initialized, true)) {
        return;
    }
    Load();
    // The reset comes before the skip, so when both are asked for, the island flags end up set and
    // the others clear.
    if (CommandLine::GetBool("-ResetTutorial", false)) {
        UnsetAll();
    }
    if (Preferences::HasKey(SkipKey)) {
        // The request is deleted, and the deletion saved, before it is carried out, so it counts
        // for one start only.
        Preferences::DeleteKey(SkipKey);
        Preferences::Save();
        SetAllIslandTutorialFlags();
    }
}

void TutorialTracker::SkipTutorialNextStart() {
    Preferences::SetInt(SkipKey, 1);
    Preferences::Save();
}

void TutorialTracker::Set(const Flags& flags) {
    for (const ETutorialFlags flag : flags) {
        if (flag != ETutorialFlags::None) {
            _Flags.set(ToInt(flag));
        }
    }
    Save();
}

void TutorialTracker::Unset(const Flags& flags) {
    for (const ETutorialFlags flag : flags) {
        _Flags.reset(ToInt(flag));
    }
    Save();
}

bool TutorialTracker::IsSet(ETutorialFlags flag) {
    // `SetAll` turns on bit 0 as well, so `None` is ruled out before the bit is read.
    return flag != ETutorialFlags::None && _Flags.test(ToInt(flag));
}

bool TutorialTracker::AreAllSet(const Flags& flags) {
    // `all_of` alone would be true for an empty list.
    return !flags.empty() && std::ranges::all_of(flags, &IsSet);
}

void TutorialTracker::SetAll() {
    _Flags.set();
    Save();
}

void TutorialTracker::UnsetAll() {
    _Flags.reset();
    Save();
}

// Sets bits 1 to 19: the loop starts after `None` and stops short of 20, the first free-flow flag.
// Free-flow hints therefore keep their state.
void TutorialTracker::SetAllIslandTutorialFlags() {
    // The numbers that name no flag are included.
    for (int bit = ToInt(ETutorialFlags::FinishedGuidedTutorial); bit < ToInt(ETutorialFlags::FreeFlow_CoopGoal);
         ++bit) {
        _Flags.set(bit);
    }
    Save();
}

void TutorialTracker::SendTutorialStepFinished(const std::string& tutorialStep) {
    if (GlobalFeatureToggleConfig::Instance()->SendTutorialStepFinishedToSplunk) {
        SplunkConnector::SendData(
            Json::Object({{"eventName", "TutorialStepFinished"}, {"tutorialStep", tutorialStep}}));
    }
}

void TutorialTracker::Print(const Flags& flags) {
    std::string text = "TutorialTracker Printflags: \n";
    for (const ETutorialFlags flag : flags) {
        text += Format("{0} = {1}\n", flag, IsSet(flag));
    }
    Dbg::Log("%{0}%", text);
}

void TutorialTracker::PrintAll() {
    const auto all = EnumValues<ETutorialFlags>();
    Print(Flags(all.begin(), all.end()));
}

// Tolerates other lengths and bad text: missing words leave their bits clear, words after the
// fourth are ignored, and one that is not a number counts as 0.
void TutorialTracker::Load() {
    const std::vector<std::string> words = Strings::Split(ServerSavegame::GetString(FlagsKey), ';');
    _Flags.reset();
    for (std::size_t index = 0; index < std::min(words.size(), WordCount); ++index) {
        // A word with its top bit set is stored as a negative number: flag 31 alone is
        // "-2147483648". Without the cast to 32 unsigned bits, its sign would spread into bits 32
        // to 63 and set the flags of the next word.
        const auto word = static_cast<std::uint32_t>(Strings::TryParseInt(words[index]).value_or(0));
        _Flags |= decltype(_Flags)(word) << (index * WordBits);
    }
}

void TutorialTracker::Save() {
    constexpr decltype(_Flags) WordMask = std::numeric_limits<std::uint32_t>::max();
    std::array<std::int32_t, WordCount> words{};
    for (std::size_t index = 0; index < WordCount; ++index) {
        // The mask keeps one word, since `to_ulong` throws on a value that does not fit. Flag 33
        // alone, shifted down by 32, leaves bit 1, which gives "0;2;0;0".
        words[index] = static_cast<std::int32_t>(((_Flags >> (index * WordBits)) & WordMask).to_ulong());
    }
    ServerSavegame::SetString(FlagsKey, Strings::Join(";", words));
}

} // namespace Vantreel
