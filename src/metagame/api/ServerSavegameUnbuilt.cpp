/*
 * Defines savegame calls that report their own name through NotBuiltYet and then, where a result
 * is due, return a value-initialised one.
 */
#include "metagame/api/ServerSavegame.h"

namespace Vantreel {

// Being weak, this and the definitions below give way at link time to an ordinary definition of
// the same function, without a clash.
[[gnu::weak]] auto ServerSavegame::IsValid() -> bool {
    NotBuiltYet("ServerSavegame::IsValid");
    return {};
}

[[gnu::weak]] void ServerSavegame::Save(Callback<void()>, Callback<void()>) {
    NotBuiltYet("ServerSavegame::Save");
}

[[gnu::weak]] auto ServerSavegame::GetInt(std::string_view, int) -> int {
    NotBuiltYet("ServerSavegame::GetInt");
    return {};
}

[[gnu::weak]] auto ServerSavegame::GetString(std::string_view, std::string_view) -> std::string {
    NotBuiltYet("ServerSavegame::GetString");
    return {};
}

[[gnu::weak]] void ServerSavegame::SetInt(std::string_view, int) {
    NotBuiltYet("ServerSavegame::SetInt");
}

[[gnu::weak]] void ServerSavegame::SetString(std::string_view, std::string) {
    NotBuiltYet("ServerSavegame::SetString");
}

[[gnu::weak]] void ServerSavegame::DeleteAll() {
    NotBuiltYet("ServerSavegame::DeleteAll");
}

} // namespace Vantreel
