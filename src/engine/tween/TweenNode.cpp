/*
 * Turns elapsed time into a delay, a loop and a time within that loop, and has the derived class
 * show the result. Advance, Seek and Complete all go through MoveTo, which keeps the clock, the
 * current loop and the completion flag in step. Kill and the calls that jump raise the revision,
 * and a step that has run callbacks compares it before going on with what may be stale state.
 */
#include "engine/tween/TweenNode.h"

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/tween/Tweens.h"

namespace Engine {

bool TweenNode::IsPlaying() const {
    if (_IsKilled || _IsComplete) {
        return false;
    }
    const auto sequence = _Sequence.lock();
    return sequence ? sequence->IsPlaying() : !IsPaused;
}

float TweenNode::Duration() const {
    return Delay + LoopDuration() * static_cast<float>(LoopCount());
}

void TweenNode::NestIn(std::weak_ptr<TweenNode> sequence) {
    _Sequence = std::move(sequence);
    _IsNested = true;
}

// A completion callback may rewind the tween. That clears _IsComplete, so the check after the move
// does not kill a tween that has just been started again.
void TweenNode::Advance(float seconds) {
    MoveTo(_Time + seconds * TimeScale, Cues::Run);
    if (_IsComplete && AutoKill) {
        Kill();
    }
}

void TweenNode::MoveTo(double time, Cues cues) {
    if (HasLostTarget()) {
        Kill();
    }
    if (_IsKilled) {
        return;
    }
    // Only crossing back over the delay restores the start state. With a delay of 2, going from 3
    // to 1 rewinds and then stores 1, while going from 0.5 to 1 just stores the time.
    if (time < Delay) {
        if (_Time >= Delay) {
            Rewind();
        }
        _Time = std::max(time, 0.0);
        return;
    }

    const float length = LoopDuration();
    // A loop of zero length ends up in this branch, endless or not, so the division by the length
    // further down never sees a zero.
    if (IsEndless() ? length <= 0.0f : time >= Duration()) {
        const unsigned revision = _Revision;
        _Time = Duration();
        // A sequence moves its finished parts to their end again on later steps. A complete node
        // shows nothing then, so it does not overwrite what later parts do to the same target.
        if (!_IsComplete) {
            ShowInLoop(LoopCount() - 1, length, cues);
        }
        if (revision == _Revision) {
            ReportCompletion();
        }
        return;
    }

    _Time = time;
    _IsComplete = false;
    const double played = time - Delay;
    const int lastLoop = IsEndless() ? std::numeric_limits<int>::max() : LoopCount() - 1;
    // With a length of 2 and 5 seconds played this gives loop 2 at time 1. The cap keeps rounding
    // from reaching a loop past the last.
    const int loop = std::min(Math::SaturateToInt(played / length), lastLoop);
    ShowInLoop(loop, static_cast<float>(played - static_cast<double>(length) * loop), cues);
}

void TweenNode::Seek(float time) {
    ++_Revision;
    IsPaused = true;
    // Standing still shows nothing, so that a tween held at its start does not undo another on the same target.
    if (const float place = std::max(time, 0.0f); place != _Time) {
        MoveTo(place, Cues::Skip);
    }
}

void TweenNode::Complete(Cues cues) {
    // An endless tween has no end to jump to, so it borrows a finite count for the move: in loop 3
    // it counts as 4 loops. The real count is put back afterwards.
    const int loops = std::exchange(Loops, IsEndless() ? _Loop + 1 : Loops);
    ++_Revision;
    MoveTo(Duration(), cues);
    Loops = loops;
}

void TweenNode::Rewind() {
    ++_Revision;
    _Time = 0.0;
    _Loop = 0;
    _IsComplete = false;
    if (!_IsKilled && !HasLostTarget()) {
        ShowStart();
    }
}

void TweenNode::Kill() {
    // The flag is set before anything is called, so a kill from inside a part's or this node's
    // callback returns at once and Killed runs a single time.
    if (std::exchange(_IsKilled, true)) {
        return;
    }
    ++_Revision;
    KillParts();
    RunGuarded(std::exchange(Killed, nullptr));
}

void TweenNode::RunGuarded(Callback<void()> callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        Log::Error(std::string(Tweens::CallbackErrorNotice) + ": " + Describe(exception));
    }
}

// Every loop on the way is played to its end, so that a long frame skips none of a sequence's callbacks.
void TweenNode::ShowInLoop(int loop, float time, Cues cues) {
    const unsigned revision = _Revision;
    while (_Loop < loop) {
        ShowCurrentLoop(LoopDuration(), cues);
        if (revision != _Revision) {
            return;
        }
        ++_Loop;
        if (LoopType != ELoopType::Yoyo) {
            ShowStart();
        }
    }
    _Loop = loop;
    ShowCurrentLoop(time, cues);
}

void TweenNode::ShowCurrentLoop(float time, Cues cues) {
    Show(PlaysBackwards(_Loop) ? LoopDuration() - time : time, LoopType == ELoopType::Incremental ? _Loop : 0, cues);
}

void TweenNode::ReportCompletion() {
    if (!std::exchange(_IsComplete, true)) {
        RunGuarded(Completed);
    }
}

} // namespace Engine
