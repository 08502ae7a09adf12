#pragma once

#include "engine/tween/Tween.h"

namespace Engine {

/// What tweens and sequences share behind their handles: a timeline of a delay and loops, and a life that ends in a
/// kill. A derived class shows one loop.
class TweenNode {
public:
    /// Whether a sequence runs its appended callbacks as they are passed.
    enum class Cues { Run, Skip };

    virtual ~TweenNode() = default;

    EEase Ease = EEase::OutQuad;
    float Delay = 0.0f;
    int Loops = 1;
    ELoopType LoopType = ELoopType::Restart;
    float TimeScale = 1.0f;
    bool AutoKill = true;
    bool IsUnscaled = false;
    bool IsPaused = false;
    std::string Id;
    Ref<Object> Target;
    Callback<void()> Completed;
    Callback<void()> Killed;

    bool IsKilled() const { return _IsKilled; }
    bool IsComplete() const { return _IsComplete; }
    bool IsPlaying() const;
    bool IsNested() const { return _IsNested; }
    /// True when nothing is left to animate.
    virtual bool HasLostTarget() const { return Target.WasAssigned() && !Target; }
    float Duration() const;

    void NestIn(std::weak_ptr<TweenNode> sequence);

    /// One frame of a tween that is in no sequence.
    void Advance(float seconds);
    /// Shows the state at a time counted from before the delay, and reports the completion when that is the end.
    void MoveTo(double time, Cues cues);
    void Seek(float time);
    void Complete(Cues cues);
    /// Back to the start, without callbacks.
    void Rewind();
    void Kill();

protected:
    virtual float LoopDuration() const = 0;
    /// Shows a time within one loop. `increments` is the number of incremental loops before it.
    virtual void Show(float time, int increments, Cues cues) = 0;
    virtual void ShowStart() = 0;
    virtual void KillParts() {}

    /// Changes when the tween is killed or sent elsewhere, so that a step can tell that a callback overtook it.
    unsigned Revision() const { return _Revision; }

    /// Logs what the callback throws.
    static void RunGuarded(Callback<void()> callback);

private:
    bool IsEndless() const { return Loops < 0 && !_IsNested; }
    bool PlaysBackwards(int loop) const { return LoopType == ELoopType::Yoyo && loop % 2 == 1; }
    int LoopCount() const { return std::max(Loops, 1); }
    void ShowInLoop(int loop, float time, Cues cues);
    void ShowCurrentLoop(float time, Cues cues);
    void ReportCompletion();

    std::weak_ptr<TweenNode> _Sequence;
    double _Time = 0.0;
    int _Loop = 0;
    unsigned _Revision = 0;
    bool _IsNested = false;
    bool _IsComplete = false;
    bool _IsKilled = false;
};

} // namespace Engine
