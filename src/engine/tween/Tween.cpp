/*
 * Implements the handle through which callers set up and steer a tween. The handle does not own
 * its node and may outlive it: setters then do nothing and queries return neutral values. Changes
 * go through Change, whose result allows chaining. Append, Join and Insert first nest the other
 * tween's node in this one and then hand it to the sequence.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenSequence.h"
#include "engine/tween/ValueTween.h"

namespace Engine {

namespace {

TweenSequence& AsSequence(TweenNode& node) {
    auto* sequence = dynamic_cast<TweenSequence*>(&node);
    if (!sequence) {
        throw InvalidOperationError("Only a sequence can take tweens, intervals and callbacks.");
    }
    return *sequence;
}

} // namespace

// A killed node counts as gone even while something still owns it. The returned pointer keeps the
// node alive while the caller uses it.
std::shared_ptr<TweenNode> Tween::Node() const {
    auto node = _Node.lock();
    return node && !node->IsKilled() ? node : nullptr;
}

// The local pointer keeps the node alive until the action is done, even if the action kills it.
// The action runs at most once, which lets the lambdas below move their captured arguments into
// the node.
template <class Action>
Tween Tween::Change(Action action) const {
    // A callback may overwrite or free this handle.
    Tween self = *this;
    if (const auto node = Node()) {
        action(*node);
    }
    return self;
}

// A tween that has lost its target is inactive, yet Node still returns it, so the setters go on
// reaching it.
bool Tween::IsActive() const {
    const auto node = Node();
    return node && !node->HasLostTarget();
}

bool Tween::IsPlaying() const {
    return IsActive() && Node()->IsPlaying();
}

bool Tween::IsComplete() const {
    const auto node = Node();
    return node && node->IsComplete();
}

float Tween::Duration() const {
    const auto node = Node();
    return node ? node->Duration() : 0.0f;
}

float Tween::TimeScale() const {
    const auto node = Node();
    return node ? node->TimeScale : 1.0f;
}

Tween Tween::SetEase(EEase ease) const {
    return Change([&](TweenNode& node) { node.Ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Change([&](TweenNode& node) { node.Delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int loops, ELoopType type) const {
    return Change([&](TweenNode& node) {
        node.Loops = loops;
        node.LoopType = type;
    });
}

// Nodes that are not value tweens ignore this call, whereas AppendInterval and AppendCallback
// throw for a node that is not a sequence.
Tween Tween::SetRelative(bool isRelative) const {
    return Change([&](TweenNode& node) {
        if (auto* value = dynamic_cast<ValueTween*>(&node)) {
            value->SetRelative(isRelative);
        }
    });
}

Tween Tween::From(bool isRelative) const {
    return Change([&](TweenNode& node) {
        if (auto* value = dynamic_cast<ValueTween*>(&node)) {
            value->From(isRelative);
        }
    });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return Change([&](TweenNode& node) { node.AutoKill = autoKill; });
}

Tween Tween::SetUnscaled(bool isUnscaled) const {
    return Change([&](TweenNode& node) { node.IsUnscaled = isUnscaled; });
}

Tween Tween::SetTimeScale(float scale) const {
    return Change([&](TweenNode& node) { node.TimeScale = std::max(scale, 0.0f); });
}

Tween Tween::SetId(std::string id) const {
    return Change([&](TweenNode& node) { node.Id = std::move(id); });
}

Tween Tween::SetTarget(Ref<Object> target) const {
    return Change([&](TweenNode& node) { node.Target = target; });
}

Tween Tween::OnComplete(Callback<void()> callback) const {
    return Change([&](TweenNode& node) { node.Completed = std::move(callback); });
}

Tween Tween::OnKill(Callback<void()> callback) const {
    return Change([&](TweenNode& node) { node.Killed = std::move(callback); });
}

// A dead tween is skipped, so appending one leaves the sequence as it was.
Tween Tween::Append(Tween tween) const {
    return Change([&](TweenNode& node) {
        if (auto part = Adopt(tween)) {
            AsSequence(node).Append(std::move(part));
        }
    });
}

Tween Tween::Join(Tween tween) const {
    return Change([&](TweenNode& node) {
        if (auto part = Adopt(tween)) {
            AsSequence(node).Join(std::move(part));
        }
    });
}

Tween Tween::Insert(float time, Tween tween) const {
    return Change([&](TweenNode& node) {
        if (auto part = Adopt(tween)) {
            AsSequence(node).Insert(std::max(time, 0.0f), std::move(part));
        }
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return Change([&](TweenNode& node) { AsSequence(node).AppendInterval(seconds); });
}

Tween Tween::AppendCallback(Callback<void()> callback) const {
    return Change([&](TweenNode& node) { AsSequence(node).AppendCallback(std::move(callback)); });
}

Tween Tween::Play() const {
    return Change([](TweenNode& node) { node.IsPaused = false; });
}

Tween Tween::Pause() const {
    return Change([](TweenNode& node) { node.IsPaused = true; });
}

Tween Tween::Restart() const {
    return Change([](TweenNode& node) {
        node.Rewind();
        node.IsPaused = false;
    });
}

void Tween::Seek(float time) const {
    Change([&](TweenNode& node) { node.Seek(time); });
}

void Tween::Complete() const {
    Change([](TweenNode& node) {
        node.Complete(TweenNode::Cues::Run);
        // A nested node is spared because it is part of a sequence, and one without AutoKill can
        // still be restarted through its handle.
        if (node.IsComplete() && node.AutoKill && !node.IsNested()) {
            node.Kill();
        }
    });
}

// Kills the node whatever AutoKill and nesting say, unlike Complete. If asked to complete, it does
// so first and with Cues::Skip, where Complete uses Cues::Run.
void Tween::Kill(bool complete) const {
    Change([&](TweenNode& node) {
        if (complete) {
            node.Complete(TweenNode::Cues::Skip);
        }
        node.Kill();
    });
}

// Nests the part in this handle's node before the sequence receives it. The result is null for a
// dead tween, so callers must test it before passing it on.
std::shared_ptr<TweenNode> Tween::Adopt(const Tween& tween) const {
    auto part = tween.Node();
    if (part) {
        part->NestIn(_Node);
    }
    return part;
}

} // namespace Engine
