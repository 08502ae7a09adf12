/*
 * Decides which sounds a cue gives at a play and when it is finished. `OnPeek` collects the
 * current choice without moving on, `OnNext` advances and tells whether more follows, and
 * `OnReset` returns to a starting entry. The sequential modes walk `_Table` by `_Index`, while the
 * others pick entries by mode and parameter. `Init` builds that table on first use, so the methods
 * that read it call `Init` first.
 */
#include "framework/audio/AudioCueConfig.h"

#include "framework/core/SeededRandom.h"

namespace Vantreel {
namespace {

using Entry = AudioCueConfig::Entry;
using EVariation = AudioCueConfig::EVariation;

// Shared by all cues, so a draw for one changes what the next one gets.
SeededRandom random{38};

/// Visits the entry's sound and, if asked, its second one, where they are set.
template <class Action>
void ForEachSound(const Entry& entry, bool includeSecond, Action action) {
    if (entry.Config) {
        action(*entry.Config);
    }
    if (includeSecond && entry.Config2) {
        action(*entry.Config2);
    }
}

// Takes both sounds whatever the mode, so pools, collection and the recursion check also cover a
// `Config2` that the current mode leaves silent.
template <class Action>
void ForEachSound(const std::vector<Entry>& entries, Action action) {
    for (const Entry& entry : entries) {
        ForEachSound(entry, true, action);
    }
}

} // namespace

REFLECT(AudioCueConfig::Entry, type) {
    type.FIELD(Config).Field("$value", &Self::Config).FIELD(Config2).FIELD(Parameter);
}

REFLECT(AudioCueConfig, type) {
    type.FIELD(Type).FIELD(Clips).FIELD(_Comment);
}

// Cues may nest in a cycle. The walk goes one deeper per level and stops at `maximum`, and once
// that is reached no further sound is asked.
bool AudioCueConfig::GetMaximumRecursion(int count, int maximum) const {
    bool isReached = count >= maximum;
    ForEachSound(Clips, [&](const AbstractSoundEffect& sound) {
        isReached = isReached || sound.GetMaximumRecursion(count + 1, maximum);
    });
    return isReached;
}

bool AudioCueConfig::IsSequential() const {
    return Type != EVariation::Parallel && Type != EVariation::Parameter && Type != EVariation::Parameter2;
}

bool AudioCueConfig::StartsAtRandom() const {
    return Type == EVariation::ForwardFromRandom || Type == EVariation::Random ||
           Type == EVariation::RandomNoImmediateRepeats;
}

bool AudioCueConfig::TakesPart(const Entry& entry) const {
    return Type == EVariation::Parallel || SoundParameter::IsMatch(entry.Parameter);
}

int AudioCueConfig::DrawIndex() const {
    return random.Next(EntryCount());
}

int AudioCueConfig::DrawFollowingIndex() const {
    const int index = DrawIndex();
    // A repeat moves on to the next entry, with wrap-around: of four entries, a second 3 in a row
    // becomes 0. A single entry still repeats. The check for an empty table keeps the modulo from
    // dividing by zero.
    const bool isRepeat = Type == EVariation::RandomNoImmediateRepeats && index == _PrevIndex && !_Table.empty();
    return isRepeat ? (index + 1) % EntryCount() : index;
}

// Later changes to `Clips` are not seen until `ForgetState` lets this run again.
void AudioCueConfig::Init() {
    if (std::exchange(_Inited, true)) {
        return;
    }
    _Table = Clips;
    // The sequential code dereferences `Config` unchecked, so entries without one must go, even if
    // their `Config2` is set.
    std::erase_if(_Table, [](const Entry& entry) { return !entry.Config; });
    _PrevIndex = 0;
    _Index = StartsAtRandom() ? DrawIndex() : 0;
}

void AudioCueConfig::OnReset() {
    Init();
    _RandomCount = 0;
    _Index = StartsAtRandom() ? DrawFollowingIndex() : 0;
}

void AudioCueConfig::OnPeek(AudioClipConfigList& result) {
    Init();
    if (_Table.empty() || Type == EVariation::Empty) {
        return;
    }
    if (IsSequential()) {
        _Table[_Index].Config->Peek(result);
        return;
    }
    for (const Entry& entry : _Table) {
        if (!TakesPart(entry)) {
            continue;
        }
        ForEachSound(entry, Type == EVariation::Parameter2, [&](AbstractSoundEffect& sound) { sound.Peek(result); });
        // In the parameter modes the first matching entry wins; `Parallel` goes on to collect them
        // all.
        if (Type != EVariation::Parallel) {
            return;
        }
    }
}

bool AudioCueConfig::OnNext() {
    Init();
    if (_Table.empty()) {
        return false;
    }
    if (!IsSequential()) {
        for (const Entry& entry : _Table) {
            if (TakesPart(entry)) {
                ForEachSound(entry, Type == EVariation::Parameter2, std::mem_fn(&AbstractSoundEffect::Advance));
            }
        }
        return true;
    }

    // A nested cue plays through before this one moves on.
    AbstractSoundEffect& current = *_Table[_Index].Config;
    if (current.Next()) {
        return true;
    }
    // Leaves the finished sound at its start for when its entry comes up again.
    current.Reset();
    // Must come before the move, since the next draw is compared with it.
    _PrevIndex = _Index;
    return MoveToNextEntry();
}

bool AudioCueConfig::MoveToNextEntry() {
    // With three entries `last` is 2: the counter goes 0, 1, 2 and gives true twice, then false,
    // so three entries play. It stays at `last` until a reset.
    const auto countUp = [last = EntryCount() - 1](int& counter) {
        const bool hasMore = counter < last;
        counter = std::min(counter + 1, last);
        return hasMore;
    };
    switch (Type) {
    case EVariation::Forward:
    case EVariation::ForwardFromRandom:
        return countUp(_Index);
    case EVariation::Random:
    case EVariation::RandomNoImmediateRepeats:
        _Index = DrawFollowingIndex();
        // The index is random, so the picks are counted instead: as many as there are entries,
        // though some may come twice and others not at all.
        return countUp(_RandomCount);
    default:
        _Index = 0;
        return false;
    }
}

void AudioCueConfig::OnCreatePool() {
    ForEachSound(Clips, std::mem_fn(&AbstractSoundEffect::CreatePool));
}

void AudioCueConfig::OnCollectAudioClipConfigs(AudioClipConfigList& result) {
    ForEachSound(Clips, [&](AbstractSoundEffect& sound) { sound.CollectAudioClipConfigs(result); });
}

} // namespace Vantreel
