#pragma once

#include "engine/tween/TweenNode.h"

/// Owns every live tween and steps those that are in no sequence, oldest first.
namespace Engine::TweenRunner {

Tween Add(std::shared_ptr<TweenNode> node);

/// A snapshot of the live tweens that pass the test, those inside sequences included.
std::vector<Tween> Find(const std::function<bool(const TweenNode&)>& test);

} // namespace Engine::TweenRunner
