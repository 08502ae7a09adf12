/*
 * Wraps a `std::tuple` behind numbered accessors, with the setters going through one private
 * `Set`. A member's body is compiled only when it is used, so a pair may declare `Item3` although
 * it has no such element, and calling it fails to compile.
 */
#pragma once

#include "framework/Vantreel.h"

namespace Vantreel {

/// A record of two to eight values with numbered names, compared item by item. A pair is read-only.
template <class... Items>
class Tuple {
public:
    Tuple() = default;
    // Left implicit, because `Create` returns a braced list.
    Tuple(Items... items) : _Items(std::move(items)...) {}

    const auto& Item1() const { return std::get<0>(_Items); }
    const auto& Item2() const { return std::get<1>(_Items); }
    const auto& Item3() const { return std::get<2>(_Items); }
    const auto& Item4() const { return std::get<3>(_Items); }
    const auto& Item5() const { return std::get<4>(_Items); }
    const auto& Item6() const { return std::get<5>(_Items); }
    const auto& Item7() const { return std::get<6>(_Items); }
    const auto& Rest() const { return std::get<7>(_Items); }

    void SetItem1(const auto& value) { Set<0>(value); }
    void SetItem2(const auto& value) { Set<1>(value); }
    void SetItem3(const auto& value) { Set<2>(value); }
    void SetItem4(const auto& value) { Set<3>(value); }
    void SetItem5(const auto& value) { Set<4>(value); }
    void SetItem6(const auto& value) { Set<5>(value); }
    void SetItem7(const auto& value) { Set<6>(value); }
    void SetRest(const auto& value) { Set<7>(value); }

    // Earlier items decide first: (1, 9) sorts before (2, 0). Defaulting this also supplies `==`.
    friend auto operator<=>(const Tuple&, const Tuple&) = default;

private:
    template <std::size_t Index>
    void Set(const auto& value) {
        // Checked only when a setter is used, so a pair itself still compiles.
        static_assert(sizeof...(Items) > 2, "A pair is read-only");
        std::get<Index>(_Items) = value;
    }

    std::tuple<Items...> _Items;
};

/// Holds the factory: `Tuple<>::Create(config, level)`.
template <>
class Tuple<> {
public:
    // Types are deduced from by-value parameters, so a string literal is held as a `const char*`,
    // not as a string.
    template <class... Items>
    static Tuple<Items...> Create(Items... items) {
        return {std::move(items)...};
    }
};

} // namespace Vantreel
