#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A slot of an `ObjectList` and the magic number that tells its successive occupants apart. Empty by default.
class ObjectHandleBase {
public:
    constexpr ObjectHandleBase() = default;
    constexpr ObjectHandleBase(int index, int magic)
        : _Index(static_cast<std::int16_t>(index)), _Magic(static_cast<std::int16_t>(magic)) {}

    /// Says only that the handle was issued; whether its object is still there is for the list to say.
    constexpr bool IsValid() const { return _Magic > 0; }
    constexpr int Index() const { return _Index; }
    constexpr std::int16_t Magic() const { return _Magic; }
    constexpr void Reset() { *this = {}; }

    friend constexpr auto operator<=>(ObjectHandleBase, ObjectHandleBase) = default;

private:
    std::int16_t _Index = 0;
    std::int16_t _Magic = 0;
};

/// Names an object in the list of `T` without keeping it alive.
template <class T>
struct ObjectHandle {
    ObjectHandleBase Handle;

    constexpr ObjectHandle() = default;
    constexpr ObjectHandle(int index, int magic) : Handle(index, magic) {}

    constexpr bool IsValid() const { return Handle.IsValid(); }
    constexpr int Index() const { return Handle.Index(); }
    constexpr std::int16_t Magic() const { return Handle.Magic(); }
    constexpr void Reset() { Handle.Reset(); }
    std::string ToString() const { return "(" + std::to_string(Magic()) + "|" + std::to_string(Index()) + ")"; }

    friend constexpr auto operator<=>(ObjectHandle, ObjectHandle) = default;
};

} // namespace Vantreel
