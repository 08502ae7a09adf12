/*
 * Weak fallbacks for methods of Island, which give way to strong definitions at link time. Each
 * reports its own name through NotBuiltYet, and those with a result then return an empty value:
 * null or 0.
 */
#include "metagame/island/Island.h"

namespace Vantreel {

[[gnu::weak]] auto Island::Config() const -> Ref<IslandConfig> {
    NotBuiltYet("Island::Config");
    return {};
}

[[gnu::weak]] void Island::UpdateFrom(IslandState&) {
    NotBuiltYet("Island::UpdateFrom");
}

[[gnu::weak]] void Island::Reset() {
    NotBuiltYet("Island::Reset");
}

[[gnu::weak]] auto Island::FindHorde(std::string_view) const -> Shared<IslandHorde> {
    NotBuiltYet("Island::FindHorde");
    return {};
}

[[gnu::weak]] auto Island::GetIslandIndex(Ref<IslandConfig>) -> int {
    NotBuiltYet("Island::GetIslandIndex");
    return {};
}

[[gnu::weak]] auto Island::ZombieLevel() const -> int {
    NotBuiltYet("Island::ZombieLevel");
    return {};
}

} // namespace Vantreel
