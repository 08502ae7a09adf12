/*
 * Holds the nodes and steps them once a frame in the animation phase. Handles only point at nodes
 * weakly, so this list is what keeps a tween alive between frames. Killed nodes stay in it until
 * the end of a pass and are then erased together.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameOrder.h"
#include "engine/time/Time.h"

namespace Engine::TweenRunner {

namespace {

struct State {
    std::vector<std::shared_ptr<TweenNode>> Nodes;
};

std::vector<std::shared_ptr<TweenNode>>& Nodes() {
    return Immortal<State>().Nodes;
}

void Step(TweenNode& node) {
    // Checked before pausing and nesting, so a paused tween or a part of a sequence also dies with
    // its target.
    if (node.HasLostTarget()) {
        node.Kill();
    } else if (!node.IsNested() && node.IsPlaying()) {
        node.Advance(node.IsUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    }
}

// A tween that a callback makes waits for the next frame.
void StepAll() {
    // A callback may add a tween and reallocate the list, which would break iterators but not
    // indices. The reference below is to the node itself, which the list owns until the erase
    // after the loop.
    const std::size_t count = Nodes().size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenNode& node = *Nodes()[i];
        if (!Guarded("A tween", nullptr, [&] { Step(node); })) {
            node.Kill();
        }
    }
    std::erase_if(Nodes(), [](const auto& node) { return node->IsKilled(); });
}

const FrameService service("Tweens", EFramePhase::Animation, FrameOrder::Tweens, &StepAll);

} // namespace

Tween Add(std::shared_ptr<TweenNode> node) {
    return Tween(Nodes().emplace_back(std::move(node)));
}

std::vector<Tween> Find(const std::function<bool(const TweenNode&)>& test) {
    std::vector<Tween> found;
    for (const auto& node : Nodes()) {
        if (!node->IsKilled() && test(*node)) {
            found.emplace_back(node);
        }
    }
    return found;
}

} // namespace Engine::TweenRunner
