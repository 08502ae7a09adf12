#pragma once

#include <cstdint>

namespace Engine {

/// Tells whether one particular `Trackable` still exists. It is a slot number and the slot's generation, so it is
/// trivially copyable, safe to read on any thread, and never mistakes a later user of the slot for its object.
class Lifeline {
public:
    constexpr Lifeline() = default;

    /// The object exists and has not been destroyed.
    [[gnu::always_inline]] bool IsAlive() const { return State() == _Generation; }

    /// The object's memory is valid, although the object may have been destroyed.
    [[gnu::always_inline]] bool IsInMemory() const { return (State() & ~DestroyedBit) == _Generation; }

    /// Never belonged to an object.
    constexpr bool IsEmpty() const { return _Slot == 0; }

    constexpr std::uint64_t Key() const { return std::uint64_t{_Generation} << 32 | _Slot; }
    constexpr bool operator==(const Lifeline&) const = default;

private:
    friend class Trackable;

    static constexpr std::uint32_t DestroyedBit = 1;
    static constexpr std::uint32_t GenerationStep = 2;
    static constexpr std::uint32_t SlotCount = 1 << 22;

    static Lifeline Acquire();
    void MarkDestroyed() const;
    void Release() const;

    [[gnu::always_inline]] std::uint32_t State() const { return __atomic_load_n(&_States[_Slot], __ATOMIC_RELAXED); }

    /// Slot 0 is never handed out and stays at generation 0, which no lifeline has.
    static std::uint32_t _States[SlotCount];

    std::uint32_t _Slot = 0;
    std::uint32_t _Generation = GenerationStep;
};

/// The base of everything that can be held weakly: by a `Ref`, as the target of a `Callback`, or by `Bind`.
/// That works from the constructor on. A copy is a new object with a lifeline of its own.
class Trackable {
public:
    Trackable() : _Lifeline(Lifeline::Acquire()) {}
    Trackable(const Trackable&) : Trackable() {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() { _Lifeline.Release(); }

    [[gnu::always_inline]] Lifeline GetLifeline() const { return _Lifeline; }

protected:
    /// Makes every handle test as missing while the memory stays valid.
    void MarkDestroyed() const { _Lifeline.MarkDestroyed(); }

private:
    Lifeline _Lifeline;
};

} // namespace Engine
