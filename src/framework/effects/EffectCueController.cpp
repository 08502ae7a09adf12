/*
 * Turns one played effect into others from a playlist. `InitializeEffect` copies the usable
 * entries to `_Entries`, `PlayEffect` picks from them by `Variation`, and `Play` creates an
 * instance and keeps its handle beside the entry. `StopEffect` works through those handles, so it
 * reaches the latest instance of each entry.
 */
#include "framework/effects/EffectCueController.h"

#include "framework/core/SeededRandom.h"
#include "framework/effects/EffectManager.h"

namespace Vantreel {
namespace {

constexpr int Certain = 100;

SeededRandom random{2};

int DrawBelow(int limit) {
    return random.Next(limit);
}

} // namespace

REFLECT(EffectCueController::Entry, type) {
    type.FIELD(Prefab).Field("$value", &Self::Prefab).FIELD(Probability);
}

REFLECT(EffectCueController, type) {
    type.FIELD(Variation).FIELD(Playlist);
}

void EffectCueController::InitializeEffect(InitializeEffectArgs& args) {
    args.PlayOrder = args.StopOrder = EffectCallOrder::Low;
    for (const Entry& entry : Playlist) {
        // Only the draw by probability needs this filter: a negative share would raise the draw
        // instead of lowering it.
        if (Variation != EVariation::Probability || entry.Probability > 0) {
            _Entries.push_back({entry, {}});
        }
    }
}

void EffectCueController::PlayEffect() {
    if (_Entries.empty()) {
        return;
    }
    switch (Variation) {
    case EVariation::Parallel:
        for (EntryBinding& binding : _Entries) {
            Play(binding);
        }
        break;
    case EVariation::Random:
        Play(_Entries[DrawBelow(EntryCount())]);
        break;
    case EVariation::Probability:
        PlayByProbability();
        break;
    case EVariation::None:
        break;
    }
}

void EffectCueController::PlayByProbability() {
    // With shares of 30 and 50, starting at the first, a draw of 60 fails 30, drops to 30 and
    // plays the second. A draw of 85 drops to 55, then to 5, and nothing plays.
    int draw = DrawBelow(Certain);

    // Starting anywhere gives the last entries their turn when the shares add up to more than 100.
    const int start = DrawBelow(EntryCount() + 1);
    for (int step = 0; step < EntryCount(); ++step) {
        EntryBinding& binding = _Entries[(start + step) % EntryCount()];
        if (draw < binding.Probability) {
            Play(binding);
            return;
        }
        draw -= binding.Probability;
    }
}

void EffectCueController::Play(EntryBinding& binding) const {
    // The entry keeps one handle, so the old instance is stopped before its handle is overwritten,
    // or a looping one could no longer be reached.
    binding.Handle.Stop(true);
    binding.Handle =
        EffectManager::CreateInstance(binding.Prefab, GetTransform().Position(), GetTransform().Rotation());
    binding.Handle.Play(Parameters());
}

void EffectCueController::StopEffect(bool stopAsAuthored) {
    for (const EntryBinding& binding : _Entries) {
        binding.Handle.Stop(stopAsAuthored);
    }
}

} // namespace Vantreel
