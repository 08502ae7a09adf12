#pragma once

#include <vector>

#include "engine/tween/TweenNode.h"

namespace Engine {

/// Plays tweens and callbacks at set times. However long a step is, everything in it happens in order of time.
class TweenSequence final : public TweenNode {
public:
    void Append(std::shared_ptr<TweenNode> tween);
    void Join(std::shared_ptr<TweenNode> tween);
    void Insert(float time, std::shared_ptr<TweenNode> tween);
    void AppendInterval(float seconds);
    void AppendCallback(Callback<void()> callback);

    bool HasLostTarget() const override;

private:
    /// A tween or a callback.
    struct Item {
        float Start;
        float End;
        std::shared_ptr<TweenNode> Part;
        Callback<void()> Cue;
        bool IsReached = false;
    };

    float LoopDuration() const override { return _Length; }
    void Show(float time, int increments, Cues cues) override;
    void ShowStart() override;
    void KillParts() override;

    void Add(Item item);
    float NextStop(float limit) const;
    void StepForward(float time, Cues cues);
    void StepBack(float time);

    /// Ordered by start, then by insertion.
    std::vector<Item> _Items;
    float _Length = 0.0f;
    float _LastAppendTime = 0.0f;
    float _Position = 0.0f;
};

} // namespace Engine
