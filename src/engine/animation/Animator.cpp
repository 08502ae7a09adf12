/*
 * Steps each running animator once in the animation phase and carries out the commands given to
 * it. The playback, made on first need, holds the graph, layers, parameters, bones and the queue
 * of events. `Evaluate` advances the layers, which fill one shared step with root motion and
 * events, then moves the object, poses the bones and sends the events, in that order. Changing the
 * controller discards the playback, and the next use builds a new one.
 */
#include "engine/animation/Animator.h"

#include "engine/scene/ComponentRoster.h"
#include "engine/scene/Frame.h"
#include "engine/scene/FrameOrder.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {

void StepAnimators() {
    ComponentRoster<Animator>::ForEachRunning("An animator", [](Animator& animator) {
        // `Speed` is not applied here, as `Evaluate` hands it to the layers, so stepping by hand
        // obeys it too.
        const bool isUnscaled = animator.UpdateMode == EAnimatorUpdateMode::UnscaledTime;
        animator.Evaluate(isUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    });
}

const FrameService service("Animators", EFramePhase::Animation, FrameOrder::Animators, &StepAnimators);

/// A step seldom has more events than this.
constexpr std::size_t UsualEventCount = 8;

} // namespace

AnimatorPlayback::AnimatorPlayback(std::shared_ptr<const AnimationGraph> graph) : Graph(std::move(graph)) {
    // So that the frames of a fight allocate nothing.
    Step.Events.reserve(UsualEventCount);
    if (!Graph) {
        return;
    }
    // A few layers live in storage inside the playback, and more go to a vector. `Layers` views
    // whichever is used, so the rest of the code need not tell them apart.
    const std::span<const AnimationGraph::Layer> layers = Graph->Layers();
    if (layers.size() <= InlineLayerCount) {
        LayerPlayer* const players = InlineLayers();
        for (std::size_t i = 0; i < layers.size(); ++i) {
            new (players + i) LayerPlayer(layers[i]);
        }
        Layers = {players, layers.size()};
        return;
    }
    _MoreLayers.reserve(layers.size());
    for (const AnimationGraph::Layer& layer : layers) {
        _MoreLayers.emplace_back(layer);
    }
    Layers = _MoreLayers;
}

AnimatorPlayback::~AnimatorPlayback() {
    // Layers built in place with placement `new` must be destroyed by hand, while the vector
    // destroys its own. Without a graph the range is empty.
    if (_MoreLayers.empty()) {
        std::destroy(Layers.begin(), Layers.end());
    }
}

const LayerPlayer* AnimatorPlayback::LayerAt(int index) const {
    return index >= 0 && index < std::ssize(Layers) ? &Layers[static_cast<std::size_t>(index)] : nullptr;
}

std::optional<AnimatorPlayback::Match> AnimatorPlayback::Find(AnimatorId name, int index) {
    for (LayerPlayer& layer : Layers) {
        // `LayerAt` gives null for an index out of range, which equals no layer's address, so
        // nothing is found.
        const auto* state = index == Animator::AnyLayer || &layer == LayerAt(index) ? layer.Find(name) : nullptr;
        if (state) {
            return Match{layer, *state};
        }
    }
    return std::nullopt;
}

void AnimatorPlayback::DropEventsOf(const LayerPlayer& layer) {
    std::erase_if(Step.Events, [&](const AnimationStep::Event& event) { return event.Layer == &layer; });
}

REFLECT(Animator, type) {
    type.FIELD(_Controller).FIELD(Speed).FIELD(ApplyRootMotion).FIELD(UpdateMode).FIELD(CullingMode);
}

Animator::Animator() = default;
Animator::~Animator() = default;

// Applying a pose to which no layer has added puts the bones back. This must come before the
// reset, which discards the bones.
void Animator::SetController(Ref<AnimatorController> controller) {
    if (_Playback && _Playback->Bones) {
        _Playback->Bones->BeginPose();
        _Playback->Bones->ApplyPose();
    }
    _Playback.reset();
    _Controller = controller;
}

int Animator::LayerCount() const {
    return static_cast<int>(GetPlayback().Layers.size());
}

bool Animator::HasState(AnimatorId state, int layer) const {
    return GetPlayback().Find(state, layer).has_value();
}

void Animator::Play(AnimatorId state, int layer, float normalizedTime) {
    const auto match = GetPlayback().Find(state, layer);
    // With the default infinite time, asking again for a state that is already settled changes
    // nothing, so a caller may repeat the command every frame. A finite time always restarts the
    // state there.
    if (match && (std::isfinite(normalizedTime) || !match->Layer.IsSettledIn(match->State))) {
        // Events still queued from the state being left must not fire after the change.
        _Playback->DropEventsOf(match->Layer);
        match->Layer.Play(match->State, normalizedTime);
    }
}

void Animator::CrossFade(AnimatorId state, float seconds, int layer, float startSeconds) {
    if (const auto match = GetPlayback().Find(state, layer)) {
        _Playback->DropEventsOf(match->Layer);
        // Seconds become a share of the state: 0.5 seconds into a state of 2 seconds is 0.25. The
        // graph keeps lengths above 0, so the division holds.
        match->Layer.CrossFade(match->State, seconds, startSeconds / match->State.Length);
    }
}

void Animator::Evaluate(float seconds) {
    Playback& playback = GetPlayback();
    playback.Step.RootMotion = {};
    playback.Step.RootYaw = 0.0f;
    // A step that is zero, negative or not finite leaves the layers alone. The root motion was
    // cleared above, so such a step also reports no movement.
    const bool advances = seconds > 0.0f && std::isfinite(seconds * Speed);
    if (advances) {
        for (LayerPlayer& layer : playback.Layers) {
            layer.Advance(seconds, Speed, playback.Parameters, playback.Step);
        }
    }
    MoveRoot(playback.Step.RootMotion, playback.Step.RootYaw);
    ShowPose();
    if (advances) {
        // Must stay last: a handler may swap the controller, after which `playback` refers to a
        // destroyed object.
        DeliverEvents();
    }
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const LayerPlayer* player = GetPlayback().LayerAt(layer);
    return player ? player->Current() : AnimatorStateInfo();
}

AnimatorStateInfo Animator::NextState(int layer) const {
    const LayerPlayer* player = GetPlayback().LayerAt(layer);
    return player ? player->Next() : AnimatorStateInfo();
}

bool Animator::IsInTransition(int layer) const {
    const LayerPlayer* player = GetPlayback().LayerAt(layer);
    return player && player->IsInTransition();
}

float Animator::GetFloat(AnimatorId name) const {
    return GetPlayback().Parameters.Get(name);
}

int Animator::GetInteger(AnimatorId name) const {
    // Integers are stored as floats, so they are exact only up to 16,777,216 in size: 16,777,217
    // reads back as 16,777,216.
    return Math::SaturateToInt(GetFloat(name));
}

bool Animator::GetBool(AnimatorId name) const {
    return GetFloat(name) != 0.0f;
}

void Animator::SetFloat(AnimatorId name, float value) {
    GetPlayback().Parameters.Set(name, value);
}

void Animator::SetInteger(AnimatorId name, int value) {
    SetFloat(name, static_cast<float>(value));
}

void Animator::SetBool(AnimatorId name, bool value) {
    SetFloat(name, value ? 1.0f : 0.0f);
}

void Animator::SetTrigger(AnimatorId name) {
    GetPlayback().Parameters.SetTrigger(name);
}

void Animator::ResetTrigger(AnimatorId name) {
    SetBool(name, false);
}

void Animator::WhenCreated() {
    ComponentRoster<Animator>::Add(*this);
}

void Animator::WhenDisabled() {
    _DeltaPosition = {};
    _DeltaRotation = {};
    // Tells a deactivated object from a component that was merely disabled, which keeps its states
    // and queue. Parameters keep their values in both cases. Emptying the queue also ends a
    // delivery during which a handler deactivates the object.
    if (_Playback && !GetSceneObject().ActiveInHierarchy()) {
        _Playback->Step.Events.clear();
        std::ranges::for_each(_Playback->Layers, &LayerPlayer::Restart);
    }
}

void Animator::Prepare() {
    Playback& playback = GetPlayback();
    if (playback.Graph && !playback.Bones) {
        playback.Bones.emplace(GetTransform(), playback.Graph->Bones());
    }
}

Animator::Playback& Animator::GetPlayback() const {
    if (!_Playback) {
        // Without a controller the playback has no graph and no layers, yet still stores
        // parameters.
        _Playback.emplace(_Controller ? _Controller->Graph() : nullptr);
        if (_Controller) {
            for (const AnimatorParameter& parameter : _Controller->Parameters) {
                _Playback->Parameters.Set(parameter.Name, parameter.Value);
            }
        }
    }
    return *_Playback;
}

void Animator::MoveRoot(Vector3 localMotion, float yaw) {
    _DeltaPosition = {};
    _DeltaRotation = {};
    if (localMotion.Equals(Vector3::Zero) && yaw == 0.0f) {
        return;
    }
    Transform& root = GetTransform();
    _DeltaPosition = root.TransformDirection(localMotion);
    _DeltaRotation = Quaternion::Euler(0.0f, yaw, 0.0f);
    if (ApplyRootMotion) {
        // The motion is turned by the rotation from before this step's yaw. The yaw is multiplied
        // on the right, so it turns the object about its own vertical axis.
        root.SetPositionAndRotation(root.Position() + root.TransformVector(localMotion),
                                    root.Rotation() * _DeltaRotation);
    }
}

void Animator::ShowPose() {
    Playback& playback = *_Playback;
    if (!playback.Graph) {
        return;
    }
    if (!playback.Bones) {
        playback.Bones.emplace(GetTransform(), playback.Graph->Bones());
    }
    const std::span<BoneOffset> pose = playback.Bones->BeginPose();
    for (const LayerPlayer& layer : playback.Layers) {
        layer.AddTo(pose, playback.Parameters);
    }
    playback.Bones->ApplyPose();
}

// A handler may play another state or swap the controller, so the queue is looked at anew for each event.
void Animator::DeliverEvents() {
    while (_Playback && !_Playback->Step.Events.empty()) {
        // Keeps the graph alive until the handler returns, since the event and its strings belong
        // to it and the handler may drop the playback.
        const std::shared_ptr<const AnimationGraph> ownerOfEvent = _Playback->Graph;
        auto& events = _Playback->Step.Events;
        const AnimationEvent& event = *events.front().Authored;
        // Removed before it is sent, so that a handler that calls `Evaluate` does not deliver the
        // same event again.
        events.erase(events.begin());
        GetSceneObject().SendMessage(event.FunctionName, event.StringParameter);
    }
}

} // namespace Engine
