#include "framework/core/CommandLine.h"

#include "engine/content/Resources.h"
#include "engine/core/TypeName.h"
#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "framework/core/Dbg.h"
#include "framework/core/Hooks.h"

namespace Vantreel {
namespace {

using Tokens = std::vector<std::string>;

std::string ReadOptionText(std::string_view postfix) {
    if (const std::filesystem::path path = CommandLine::CommandLinePath(); File::Exists(path)) {
        return File::ReadAll(path);
    }
    return Resources::LoadText(Format("Commandline{0}", postfix)).value_or("");
}

Tokens& Lines() {
    static Tokens lines = CommandLine::Tokenize(ReadOptionText(""));
    return lines;
}

Tokens::iterator FindOption(std::string_view key) {
    return std::ranges::find_if(Lines(),
                                [&](const std::string& token) { return Strings::EqualsIgnoreCase(token, key); });
}

std::string* FindValue(std::string_view key) {
    const auto option = FindOption(key);
    return Lines().end() - option > 1 ? &option[1] : nullptr;
}

} // namespace

HOOK(ApplicationStartMethod, CommandLine::OnApplicationStart, -200);

void CommandLine::OnApplicationStart() {
    Enabled = true;
    Lines();
}

std::filesystem::path CommandLine::CommandLinePath() {
    return DataFolders::Application() / "Commandline.txt";
}

void CommandLine::Read(std::string_view postfix) {
    if (const std::string text = ReadOptionText(postfix); !text.empty()) {
        Lines() = Tokenize(text);
    }
}

Tokens CommandLine::Tokenize(std::string_view text) {
    Tokens tokens;
    std::string token;
    const auto endToken = [&] {
        if (!token.empty()) {
            tokens.push_back(Strings::Trim(std::exchange(token, {})));
        }
    };

    bool inQuotes = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char letter = text[index];
        if (text.substr(index).starts_with("/*")) {
            // The opening star can also be the closing one.
            index = std::min(text.find("*/", index + 1), text.size()) + 1;
        } else if (letter == '"') {
            inQuotes = !inQuotes;
            if (!inQuotes) {
                endToken();
            }
        } else if (letter == '\n' || letter == '\r' || (!inQuotes && (letter == ' ' || letter == '\t'))) {
            endToken();
        } else {
            token += letter;
        }
    }
    endToken();
    return tokens;
}

void CommandLine::Reset() {
    Enabled = true;
    Lines() = Tokenize(ReadOptionText(""));
}

void CommandLine::Prepend(std::span<const std::string> tokens) {
    Lines().insert(Lines().begin(), tokens.begin(), tokens.end());
}

bool CommandLine::Exists(std::string_view key) {
    return Enabled && FindOption(key) != Lines().end();
}

std::optional<std::string> CommandLine::GetString(std::string_view key) {
    const std::string* value = Enabled ? FindValue(key) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

std::string CommandLine::GetString(std::string_view key, std::string_view defaultValue) {
    return GetString(key).value_or(std::string(defaultValue));
}

int CommandLine::GetInt(std::string_view key, int defaultValue) {
    return Convert<int>(GetString(key, "")).value_or(defaultValue);
}

float CommandLine::GetFloat(std::string_view key, float defaultValue) {
    return Convert<float>(GetString(key, "")).value_or(defaultValue);
}

bool CommandLine::GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

void CommandLine::SetText(std::string_view key, std::string value) {
    if (std::string* present = FindValue(key)) {
        *present = std::move(value);
        return;
    }
    // An option that ends the list lacks only its value.
    if (FindOption(key) == Lines().end()) {
        Lines().emplace_back(key);
    }
    Lines().push_back(std::move(value));
}

void CommandLine::ReportBadValue(std::string_view key, const std::type_info& type) {
    Dbg::Error("CommandLine: Could not get value for '{0}'. The expected value type is '{1}'.", key,
               SimpleTypeName(type));
}

void CommandLineOptionAttribute::Apply(std::string_view className) {
    for (const CommandLineOptionAttribute* option : All()) {
        if (option->_Site.Owner() == className) {
            option->_Assign(option->_Name.starts_with('-') ? option->_Name : "-" + option->_Name);
        }
    }
}

} // namespace Vantreel
