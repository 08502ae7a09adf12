#pragma once

namespace Vantreel {

/// Counts one nested call on a sound asset for as long as it lives, since assets can be authored to contain themselves.
class RecursionGuard {
public:
    explicit RecursionGuard(int& depth) : _Depth(depth) { ++_Depth; }
    RecursionGuard(const RecursionGuard&) = delete;
    RecursionGuard& operator=(const RecursionGuard&) = delete;
    ~RecursionGuard() { --_Depth; }

    bool IsTooDeep() const { return _Depth > MaxDepth; }

private:
    static constexpr int MaxDepth = 2;

    int& _Depth;
};

} // namespace Vantreel
