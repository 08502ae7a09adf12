#pragma once

#include "engine/text/Format.h"
#include "engine/text/Strings.h"
#include "framework/Vantreel.h"
#include "framework/core/Declaration.h"

namespace Vantreel {

/// The development switchboard: options such as "-SetSeed 42", read at first use from the resource "Commandline" or
/// from the file at `CommandLinePath`. Names ignore case, and the first mention of an option counts.
class CommandLine {
public:
    /// While false, every query gives its default.
    static inline bool Enabled = true;

    CommandLine() = delete;

    static std::filesystem::path CommandLinePath();

    /// Reads the resource "Commandline" + `postfix`, or the file if there is one. With neither, nothing changes.
    static void Read(std::string_view postfix = {});

    /// Splits at white space outside double quotes, and skips /* comments */.
    static std::vector<std::string> Tokenize(std::string_view text);

    /// Drops every option given since, and reads the resource or the file again, as at the start of the process.
    static void Reset();

    /// Puts tokens, such as the program's arguments, before the others, so that their options win.
    static void Prepend(std::span<const std::string> tokens);

    static bool Exists(std::string_view key);

    /// The token after the option, whatever it looks like.
    static std::optional<std::string> GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue);

    // A value that does not parse gives the default, silently.
    static int GetInt(std::string_view key, int defaultValue);
    static float GetFloat(std::string_view key, float defaultValue);
    /// A switch needs a number after it: "-SkipTutorial 1".
    static bool GetBool(std::string_view key, bool defaultValue);

    /// The value as a text, a flag, a number or a named enum. A value that does not convert is logged.
    template <class T>
    static std::optional<T> GetParam(std::string_view key) {
        const std::optional<std::string> text = GetString(key);
        const std::optional<T> value = text ? Convert<T>(*text) : std::nullopt;
        if (text && !value) {
            ReportBadValue(key, typeid(T));
        }
        return value;
    }

    template <class T>
    static T GetParam(std::string_view key, T defaultValue) {
        return GetParam<T>(key).value_or(std::move(defaultValue));
    }

    /// Replaces the option's value, or adds the option. A flag is written as 1 or 0.
    template <class T>
    static void SetParam(std::string_view key, const T& value) {
        if constexpr (std::same_as<T, bool>) {
            SetText(key, value ? "1" : "0");
        } else {
            SetText(key, ToText(value, {}, Culture::Current()));
        }
    }

private:
    template <class T>
    static std::optional<T> Convert(const std::string& text) {
        if constexpr (std::same_as<T, std::string>) {
            return text;
        } else if constexpr (NamedEnum<T>) {
            return ParseEnum<T>(text, true);
        } else if constexpr (std::same_as<T, float>) {
            return Strings::TryParseFloat(text, Culture::Current());
        } else {
            static_assert(std::same_as<T, int> || std::same_as<T, bool>);
            const std::optional<int> number = Strings::TryParseInt(text);
            return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
        }
    }

    static void OnApplicationStart();
    static void SetText(std::string_view key, std::string value);
    static void ReportBadValue(std::string_view key, const std::type_info& type);
};

/// Ties a static variable to an option. `Apply` sets the variables of one class whose options are given.
class CommandLineOptionAttribute final : Declared<CommandLineOptionAttribute> {
public:
    /// `site` names the variable ("Spawner::Waves"); without a `name`, the option is called as the variable is.
    template <class T>
    CommandLineOptionAttribute(DeclarationSite site, T* variable, std::string_view name = {})
        : _Site(site),
          _Name(name.empty() ? site.Member() : name),
          _Assign([variable](const std::string& key) { *variable = CommandLine::GetParam(key, *variable); }) {}

    static void Apply(std::string_view className);

private:
    friend Declared;

    DeclarationSite _Site;
    std::string _Name;
    std::function<void(const std::string&)> _Assign;
};

} // namespace Vantreel
