/*
 * Wraps the virtual hooks of a sound asset in recursion guards, so that an asset that reaches
 * itself logs an error instead of overflowing the stack. Each operation has its own depth counter
 * in the asset, so one operation may call another without adding to its depth.
 */
#include "framework/audio/AbstractSoundEffect.h"

#include "framework/audio/RecursionGuard.h"
#include "framework/core/Dbg.h"

namespace Vantreel {
namespace {

constexpr int MaxNesting = 20;

} // namespace

REFLECT(AbstractSoundEffect, type) {}

// A null sound has no error.
bool AbstractSoundEffect::HasRecursionError(Ref<AbstractSoundEffect> sound) {
    return sound && sound->GetMaximumRecursion(0, MaxNesting);
}

template <class Operation>
void AbstractSoundEffect::Guarded(int& depth, Operation operation) {
    const RecursionGuard guard(depth);
    if (guard.IsTooDeep()) {
        Dbg::Error(this, "Audio: Infinite recursion in '{0}' ({1}).", Name(), GetType().Name());
        return;
    }
    operation();
}

void AbstractSoundEffect::Reset() {
    Guarded(_ResetRecursionGuard, [&] { OnReset(); });
}

void AbstractSoundEffect::Peek(AudioClipConfigList& result) {
    Guarded(_PeekRecursionGuard, [&] { OnPeek(result); });
}

bool AbstractSoundEffect::Next() {
    // Stays false if the guard cuts the call short, so Advance then treats the asset as finished
    // and resets it.
    bool hasMore = false;
    Guarded(_NextRecursionGuard, [&] { hasMore = OnNext(); });
    return hasMore;
}

void AbstractSoundEffect::Advance() {
    if (!Next()) {
        Reset();
    }
}

void AbstractSoundEffect::CreatePool() {
    Guarded(_CreatePoolRecursionGuard, [&] { OnCreatePool(); });
}

void AbstractSoundEffect::CollectAudioClipConfigs(AudioClipConfigList& result) {
    Guarded(_CollectAudioClipConfigsRecursionGuard, [&] { OnCollectAudioClipConfigs(result); });
}

} // namespace Vantreel
