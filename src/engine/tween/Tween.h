#pragma once

#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Object;
class TweenNode;

/// A handle to one tween or to a sequence of them, made by the functions of `Tweens`. Copies name the same tween.
/// Once that is killed, and on an empty handle, every call does nothing.
///
///     _Pulse = Tweens::Sequence()
///                  .Append(Tweens::Scale(Icon, 1.2f, 0.3f).SetLoops(2, ELoopType::Yoyo))
///                  .AppendInterval(3.6f)
///                  .SetLoops(Tween::Endless);
///
/// A new tween plays on scaled time with `EEase::OutQuad`, reads its start value when its delay is over, and is killed
/// when it completes or its target is destroyed. Times are seconds.
class Tween {
public:
    static constexpr int Endless = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenNode> node) : _Node(std::move(node)) {}

    /// True until the tween is killed.
    bool IsActive() const;
    /// Neither paused nor complete. Inside a sequence, that sequence must be playing.
    bool IsPlaying() const;
    bool IsComplete() const;
    /// With delay and loops; an endless tween counts one loop.
    float Duration() const;
    float TimeScale() const;

    Tween SetEase(EEase ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all; 0 counts as 1. Inside a sequence an endless tween plays once.
    Tween SetLoops(int loops, ELoopType type = ELoopType::Restart) const;
    /// Takes the end value as an offset from the start value.
    Tween SetRelative(bool isRelative = true) const;
    /// Jumps to the end value now and plays back to the present one. A second call keeps those ends.
    Tween From(bool isRelative = false) const;
    /// Off, a completed tween stays active and can be restarted.
    Tween SetAutoKill(bool autoKill) const;
    Tween SetUnscaled(bool isUnscaled = true) const;
    Tween SetTimeScale(float scale) const;
    /// For `Tweens::KillById`.
    Tween SetId(std::string id) const;
    /// The object that `Tweens::KillOf` knows it by and that it dies with.
    Tween SetTarget(Ref<Object> target) const;

    /// Each replaces the earlier callback of its kind. They outlive the caller: pass `{this, ...}` or capture handles.
    Tween OnComplete(Callback<void()> callback) const;
    /// Also runs after a completion that kills the tween.
    Tween OnKill(Callback<void()> callback) const;

    /// For sequences only. A tween that is added is driven by the sequence from then on, and dies with it; the sequence
    /// dies when all of its tweens have.
    Tween Append(Tween tween) const;
    /// Starts together with what was appended last.
    Tween Join(Tween tween) const;
    Tween Insert(float time, Tween tween) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback<void()> callback) const;

    Tween Play() const;
    Tween Pause() const;
    /// Plays again from the start, delay included.
    Tween Restart() const;
    /// Pauses and shows the state at that time, clamped to the ends. Completions on the way are reported, but the tween
    /// is not killed.
    void Seek(float time) const;
    /// Jumps to the end, running every callback on the way. An endless tween completes with its current loop.
    void Complete() const;
    /// With `complete` it first jumps to the end, reporting completions but skipping a sequence's appended callbacks.
    void Kill(bool complete = false) const;

private:
    template <class Action>
    Tween Change(Action action) const;
    std::shared_ptr<TweenNode> Node() const;
    /// Hands a live tween over to this sequence.
    std::shared_ptr<TweenNode> Adopt(const Tween& tween) const;

    std::weak_ptr<TweenNode> _Node;
};

} // namespace Engine
