#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <vector>

#include "engine/animation/LayerPlayer.h"
#include "engine/animation/Skeleton.h"

namespace Engine {

/// Everything of an animator's play that lasts as long as it keeps its controller. It has no layers without one.
///
/// It lies in the animator itself, and so do the first few of its layers, as every frame reads all of them.
class AnimatorPlayback {
public:
    struct Match {
        LayerPlayer& Layer;
        const AnimationGraph::State& State;
    };

    /// Without a graph, no layers.
    explicit AnimatorPlayback(std::shared_ptr<const AnimationGraph> graph);
    ~AnimatorPlayback();
    AnimatorPlayback(const AnimatorPlayback&) = delete;
    AnimatorPlayback& operator=(const AnimatorPlayback&) = delete;

    const LayerPlayer* LayerAt(int index) const;
    /// In the layer of that index only, unless it is `Animator::AnyLayer`.
    std::optional<Match> Find(AnimatorId name, int index);
    /// What was still to be delivered of a layer must not reach the listeners of the state that it now plays.
    void DropEventsOf(const LayerPlayer& layer);

    std::shared_ptr<const AnimationGraph> Graph;
    AnimatorParameters Parameters;
    std::optional<Skeleton> Bones;
    AnimationStep Step;
    /// One for each layer of the graph, in its order; they stay where they are.
    std::span<LayerPlayer> Layers;

private:
    static constexpr std::size_t InlineLayerCount = 2;

    LayerPlayer* InlineLayers() { return std::launder(reinterpret_cast<LayerPlayer*>(_InlineLayers)); }

    /// Only for a graph of more layers than lie inline.
    std::vector<LayerPlayer> _MoreLayers;
    // Last, beside the animator's note of whether the playback is made, which every query of a layer reads too.
    alignas(LayerPlayer) std::byte _InlineLayers[InlineLayerCount * sizeof(LayerPlayer)];
};

} // namespace Engine
