/*
 * Checks that each handler name wired to an event member in the sample content is one that some
 * reflected type registers. The reflected names are gathered into one set first; then each JSON
 * file that parses is walked recursively, and a call whose name is not in the set becomes one line
 * of the failure message. Names are compared alone, so a call passes whichever type declares the
 * handler.
 */
#include "engine/json/Json.h"
#include "engine/reflection/TypeInfo.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace Vantreel {
namespace {

using Engine::Json;
using Engine::TypeInfo;

/// The members of the engine's and the toolkit's components that hold calls by handler name.
const std::set<std::string, std::less<>> EventMembers = {
    "OnClick", "OnTooltip", "OnValueChanged", "OnEndEdit", "OnSelected", "OnUnselected", "OnSwipeStarted",
    "Down",    "Up",        "Click",          "BeginDrag", "Drag",       "EndDrag"};

std::set<std::string, std::less<>> AllHandlerNames() {
    std::set<std::string, std::less<>> names;
    for (const TypeInfo* type : TypeInfo::All()) {
        for (const Engine::HandlerInfo& handler : type->Handlers()) {
            names.emplace(handler.Name);
        }
    }
    return names;
}

// Takes one call or a nested list of them. The name is what stands before the first parenthesis,
// so "Buy(3)" gives "Buy"; without one, find returns npos and substr keeps the whole string.
void CollectCalls(const Json& json, std::vector<std::string>& calls) {
    if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            CollectCalls(item, calls);
        }
    } else if (json.IsString()) {
        const std::string& call = json.AsString();
        calls.push_back(call.substr(0, call.find('(')));
    }
}

void FindUnhandled(const Json& json, const std::set<std::string, std::less<>>& handlers, const std::string& file,
                   std::vector<std::string>& unhandled) {
    if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            FindUnhandled(item, handlers, file, unhandled);
        }
        return;
    }
    if (!json.IsObject()) {
        return;
    }
    for (const auto& [key, value] : json.Members()) {
        if (EventMembers.contains(key)) {
            std::vector<std::string> calls;
            CollectCalls(value, calls);
            for (const std::string& method : calls) {
                if (!handlers.contains(method)) {
                    unhandled.push_back(file + ": " + key + " -> " + method);
                }
            }
        }
        // The value is walked even under an event member, since objects inside it can hold event
        // members of their own.
        FindUnhandled(value, handlers, file, unhandled);
    }
}

TEST(ContentHandlersTest, EveryCallThatTheSampleContentWiresToAnEventHasAHandlerOfThatName) {
    const std::set<std::string, std::less<>> handlers = AllHandlerNames();
    ASSERT_FALSE(handlers.empty());
    std::vector<std::string> unhandled;
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SAMPLE_CONTENT)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream stream(entry.path());
        std::stringstream text;
        text << stream.rdbuf();
        const std::optional<Json> json = Json::TryParse(text.str());
        // A file that does not parse is passed over and not counted.
        if (!json) {
            continue;
        }
        ++files;
        FindUnhandled(*json, handlers, std::filesystem::relative(entry.path(), SAMPLE_CONTENT).string(), unhandled);
    }
    // Without this bound a wrong or nearly empty folder would pass, as no call would be found
    // unhandled.
    EXPECT_GT(files, 100u);
    EXPECT_TRUE(unhandled.empty()) << testing::PrintToString(unhandled);
}

} // namespace
} // namespace Vantreel
