/*
 * Keeps tweens and callbacks as items sorted by start and moves one position along them. Forwards,
 * it halts at each start and end it passes; backwards, it goes to the new time at once and takes
 * the items in reverse. Parts are given times relative to their own start, and a change of
 * revision ends a step that a callback has overtaken.
 */
#include "engine/tween/TweenSequence.h"

namespace Engine {

void TweenSequence::Append(std::shared_ptr<TweenNode> tween) {
    // Must be noted before the item makes the sequence longer. After appending 2 seconds and then
    // 1 second, the second tween starts at 2 and the length is 3, and a tween joined now also
    // starts at 2.
    _LastAppendTime = _Length;
    Join(std::move(tween));
}

void TweenSequence::Join(std::shared_ptr<TweenNode> tween) {
    Insert(_LastAppendTime, std::move(tween));
}

void TweenSequence::Insert(float time, std::shared_ptr<TweenNode> tween) {
    // The end is fixed here, so a delay or loop count changed on the tween later does not move it.
    const float end = time + tween->Duration();
    Add({time, end, std::move(tween), nullptr});
}

void TweenSequence::AppendInterval(float seconds) {
    _LastAppendTime = _Length;
    _Length += std::max(seconds, 0.0f);
}

void TweenSequence::AppendCallback(Callback<void()> callback) {
    _LastAppendTime = _Length;
    Add({_Length, _Length, nullptr, std::move(callback)});
}

bool TweenSequence::HasLostTarget() const {
    const auto hasPart = [](const Item& item) { return item.Part != nullptr; };
    const auto hasLivePart = [](const Item& item) {
        return item.Part && !item.Part->IsKilled() && !item.Part->HasLostTarget();
    };
    // A sequence of nothing but callbacks and intervals has no part to lose, so only its own
    // target can end it.
    return TweenNode::HasLostTarget() ||
           (std::ranges::any_of(_Items, hasPart) && std::ranges::none_of(_Items, hasLivePart));
}

void TweenSequence::Show(float time, int, Cues cues) {
    if (time < _Position) {
        StepBack(time);
        return;
    }
    const unsigned revision = Revision();
    // Reaches items that start exactly at the present position, such as a callback at 0 after a
    // rewind, which the loop below would pass over. From 1 to 3 with edges at 1.5 and 2, the loop
    // then stops at 1.5, 2 and 3.
    StepForward(_Position, cues);
    while (revision == Revision() && _Position < time) {
        StepForward(NextStop(time), cues);
    }
}

void TweenSequence::ShowStart() {
    _Position = 0.0f;
    // In reverse, so that where several parts animate the same value the earliest is restored last
    // and its start value stays.
    for (Item& item : _Items | std::views::reverse) {
        item.IsReached = false;
        if (item.Part) {
            item.Part->Rewind();
        }
    }
}

void TweenSequence::KillParts() {
    // The list is emptied first, so kill callbacks that reach this sequence cannot change what is
    // being iterated.
    for (const Item& item : std::exchange(_Items, {})) {
        if (item.Part) {
            item.Part->Kill();
        }
    }
}

void TweenSequence::Add(Item item) {
    _Length = std::max(_Length, item.End);
    const auto place = std::ranges::upper_bound(_Items, item.Start, {}, &Item::Start);
    _Items.insert(place, std::move(item));
}

float TweenSequence::NextStop(float limit) const {
    float stop = limit;
    for (const Item& item : _Items) {
        for (const float edge : {item.Start, item.End}) {
            // An edge at the present position does not count, or the loop in Show would never
            // advance.
            if (edge > _Position) {
                stop = std::min(stop, edge);
            }
        }
    }
    return stop;
}

// A callback may add items or kill the sequence, so nothing of an item is used after a call into it.
void TweenSequence::StepForward(float time, Cues cues) {
    const unsigned revision = Revision();
    _Position = time;
    for (std::size_t i = 0; revision == Revision() && i < _Items.size() && _Items[i].Start <= time; ++i) {
        Item& item = _Items[i];
        const bool isNew = !std::exchange(item.IsReached, true);
        // The copied pointer keeps the part alive if a callback clears the list. At the end the
        // part gets its full duration, since the difference of two floats could fall just short of
        // completing it.
        if (const auto part = item.Part) {
            part->MoveTo(time >= item.End ? part->Duration() : time - item.Start, cues);
        } else if (isNew && cues == Cues::Run) {
            RunGuarded(item.Cue);
        }
    }
}

void TweenSequence::StepBack(float time) {
    _Position = time;
    for (Item& item : _Items | std::views::reverse) {
        // Items that still lie wholly before the new time stay finished. For a part from 2 to 3,
        // going back to 2.5 shows it at 0.5, while going back to 1 passes -1, which rewinds it. A
        // callback that is stepped over becomes unreached and can run again on the way forward.
        if (!item.IsReached || time >= item.End) {
            continue;
        }
        item.IsReached = time >= item.Start;
        if (item.Part && !item.Part->HasLostTarget()) {
            item.Part->MoveTo(time - item.Start, Cues::Skip);
        }
    }
}

} // namespace Engine
