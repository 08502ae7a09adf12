#pragma once

#include "engine/core/Enum.h"
#include "engine/time/DateTime.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

class Culture;

/// Anything that can print itself.
template <class T>
concept Printable = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string_view>;
};

/// One value on its way into a text. It refers to texts and objects without owning them, and prints an object only
/// when a placeholder asks for it, so it must not outlive the expression that made it.
class FormatArgument {
public:
    /// An absent value prints as nothing.
    FormatArgument() = default;
    FormatArgument(std::nullptr_t) {}
    FormatArgument(std::nullopt_t) {}

    FormatArgument(const char* text) : _Value(text ? std::string_view(text) : std::string_view()) {}
    FormatArgument(std::string_view text) : _Value(text) {}
    FormatArgument(const std::string& text) : _Value(std::string_view(text)) {}
    FormatArgument(const std::exception& exception);
    FormatArgument(const std::exception_ptr& exception);
    FormatArgument(const DateTime& date) : _Value(date) {}

    template <std::same_as<std::filesystem::path> Path>
    FormatArgument(const Path& path) : FormatArgument(path.native()) {}

    template <class T>
        requires std::is_arithmetic_v<T>
    FormatArgument(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            _Value = std::string_view(value ? "True" : "False");
        } else if constexpr (std::same_as<T, char>) {
            _Value = std::string_view(&value, 1);
        } else if constexpr (std::is_floating_point_v<T>) {
            _Value = Real{static_cast<double>(value), std::same_as<T, float>};
        } else {
            _Value = Integer{static_cast<std::uint64_t>(value), sizeof(T), std::is_signed_v<T>};
        }
    }

    template <NamedEnum E>
    FormatArgument(E value) : _Value(EnumValue{static_cast<std::int64_t>(value), &EnumTableOf<E>}) {}

    template <class T>
    FormatArgument(const std::optional<T>& value) : FormatArgument(value ? FormatArgument(*value) : FormatArgument()) {}

    template <Printable T>
        requires(!std::derived_from<T, std::exception>)
    FormatArgument(const T& object) : _Value(Object{&object, &Print<T>}) {}

    template <Printable T>
    FormatArgument(const T* object) : FormatArgument(object ? FormatArgument(*object) : FormatArgument()) {}

    /// `format` is what follows the colon of a placeholder. Values other than numbers, enums and dates ignore it.
    std::string Render(std::string_view format, const Culture& culture) const;

private:
    struct Integer {
        std::uint64_t Bits;
        std::uint8_t Bytes;
        bool IsSigned;
    };

    struct Real {
        double Value;
        bool IsSingle;
    };

    struct EnumValue {
        std::int64_t Value;
        const EnumTable& (*Table)();
    };

    struct Object {
        const void* Address;
        std::string (*Print)(const void*);
    };

    template <class T>
    static std::string Print(const void* object) {
        return std::string(static_cast<const T*>(object)->ToString());
    }

    std::variant<std::string_view, Integer, Real, EnumValue, DateTime, Object> _Value;
};

using FormatArguments = std::span<const FormatArgument>;

/// `Format` for arguments that are already collected.
std::string FormatList(std::string_view pattern, FormatArguments arguments);
std::string FormatList(const Culture& culture, std::string_view pattern, FormatArguments arguments);

/// Fills the placeholders "{index[,width][:format]}" of `pattern`, in the invariant culture. "{{" and "}}" are braces;
/// a negative width pads on the right. Numbers take D, X, F, N, G and R with a precision, or a picture such as "0.##"
/// or "#,#.##;-#,#.##;0"; dates take the patterns of `DateTime::ToString`.
/// Throws `FormatError` for a malformed pattern or an index without an argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

/// The same with the separators and date names of a culture.
template <class... Args>
std::string Format(const Culture& culture, std::string_view pattern, const Args&... arguments) {
    return FormatList(culture, pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

/// One value as text: `ToText(0.5f)` is "0.5", `ToText(7, "D2")` is "07".
std::string ToText(const FormatArgument& value, std::string_view format = {});
std::string ToText(const FormatArgument& value, std::string_view format, const Culture& culture);

} // namespace Engine
