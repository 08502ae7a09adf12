#pragma once

#include "framework/Vantreel.h"

/// Defines a static `Type` whose initialiser `...` can use `Address`, the address of `member`. The address is passed by
/// an explicit instantiation, the one place where the language lets code outside a class name its private members.
#define VANT_DECLARE_FOR(member, Type, ...)                                                                            \
    namespace {                                                                                                        \
    template <auto Address>                                                                                            \
    struct ENGINE_JOIN(DeclarationInLine, __LINE__) {                                                                  \
        static inline const Type Value{__VA_ARGS__};                                                                   \
    };                                                                                                                 \
    template struct ENGINE_JOIN(DeclarationInLine, __LINE__)<&member>;                                                 \
    }                                                                                                                  \
    static_assert(true)

namespace Vantreel {

/// Where a hook or a reset is declared and what it names. Sites give an order that does not depend on the linker.
class DeclarationSite {
public:
    DeclarationSite(const char* name, const char* path = __builtin_FILE(), int line = __builtin_LINE());

    /// The class of a name such as "Hero::Player"; for a name without one, the file.
    std::string_view Owner() const;
    std::string_view Member() const;

    auto operator<=>(const DeclarationSite&) const = default;

private:
    std::string_view _File;
    int _Line;
    std::string_view _Name;
};

/// The base of declarations that list themselves for as long as they exist.
template <class Derived>
class Declared {
public:
    Declared(const Declared&) = delete;
    Declared& operator=(const Declared&) = delete;

protected:
    Declared() { List().push_back(this); }
    ~Declared() { std::erase(List(), this); }

    /// Every declaration, in no particular order.
    static std::vector<Derived*> All() {
        std::vector<Derived*> all;
        for (Declared* declaration : List()) {
            all.push_back(static_cast<Derived*>(declaration));
        }
        return all;
    }

private:
    static std::vector<Declared*>& List() {
        static std::vector<Declared*> list;
        return list;
    }
};

} // namespace Vantreel
