/*
 * Limits how many attackers hold a token of one named category on an actor at a time. A request
 * finds or adds the category, tries to seat the user among its high or normal holders, and on
 * success stamps it with the current frame. A pass over the categories empties those whose stamp
 * has grown too old, so tokens last only while somebody keeps asking or renewing. The first
 * `_NamedTokenCategories` entries of the list are in use; those behind them are spares with room
 * already reserved.
 */
#include "game/actors/ActorTokens.h"

#include "game/actors/Agent.h"
#include "game/ai/TokenCategoryConfig.h"

namespace Vantreel {

namespace {

/// A category lapses, with all its tokens, when it has not been refreshed for longer than this.
constexpr int TokenLifetimeFrames = 30;

} // namespace

bool TokenCategory::HasToken(const Actor& user, bool highPrio) const {
    return std::ranges::any_of(Holders(highPrio), [&](Ref<Actor> holder) { return holder == &user; });
}

void TokenCategory::ReleaseToken(const Actor& user, bool highPrio) {
    std::erase(Holders(highPrio), &user);
}

int TokenCategory::GetCount(bool highPrio) const {
    return static_cast<int>(std::ranges::count_if(Holders(highPrio), [](Ref<Actor> holder) { return !!holder; }));
}

bool TokenCategory::Grant(Actor& user, int size, bool highPrio) {
    // Asking again is free: the user keeps its place in the order, and the size is not tested.
    if (HasToken(user, highPrio)) {
        return true;
    }
    // Destroyed holders go first, so that the entry pushed out below is a living one.
    std::erase(HighPriorityTokens, nullptr);
    std::erase(NormalPriorityTokens, nullptr);
    // A full category holds one more for a moment, before its oldest normal holder goes.
    HighPriorityTokens.reserve(static_cast<std::size_t>(std::max(size, 0)) + 1);
    NormalPriorityTokens.reserve(static_cast<std::size_t>(std::max(size, 0)) + 1);
    // With size 2, one high and one normal holder, a normal request counts 2 rivals and is
    // refused. A high one counts 1, enters, brings the total to 3 and costs the oldest normal
    // holder its token.
    const int rivals = GetCount(true) + (highPrio ? 0 : GetCount(false));
    if (rivals >= size && !HasToken(user, !highPrio)) {
        return false;
    }
    Holders(highPrio).push_back(user);
    // This must precede the count below. With size 2 and two normal holders, one that turns high
    // would otherwise count twice, make 3 and push somebody out.
    ReleaseToken(user, !highPrio);
    if (GetCount(true) + GetCount(false) > size && !NormalPriorityTokens.empty()) {
        NormalPriorityTokens.erase(NormalPriorityTokens.begin());
    }
    return true;
}

TokenCategory& Actor::GetOrAddTokenCategory(HashString name) {
    const auto named = std::span(_TokenCategories).first(_NamedTokenCategories);
    if (const auto found = std::ranges::find(named, name, &TokenCategory::Name); found != named.end()) {
        return *found;
    }
    if (_NamedTokenCategories == _TokenCategories.size()) {
        _TokenCategories.emplace_back();
    }
    // Spares are named before the list grows. A later addition may move the list, so the returned
    // reference should not be kept.
    TokenCategory& added = _TokenCategories[_NamedTokenCategories++];
    added.Name = name;
    return added;
}

void Actor::ReserveTokenCategories(int count, int holders) {
    // Existing spares count towards the wanted size: with 3 named, 2 spare and a count of 4, only
    // 2 entries are added.
    const auto wanted = _NamedTokenCategories + static_cast<std::size_t>(std::max(count, 0));
    _TokenCategories.reserve(wanted);
    while (_TokenCategories.size() < wanted) {
        TokenCategory& room = _TokenCategories.emplace_back();
        room.HighPriorityTokens.reserve(static_cast<std::size_t>(std::max(holders, 0)));
        room.NormalPriorityTokens.reserve(static_cast<std::size_t>(std::max(holders, 0)));
    }
}

bool Actor::GetToken(Agent& user, HashString tokenCategoryName, int categorySize, bool highPrio) {
    TokenCategory& category = GetOrAddTokenCategory(tokenCategoryName);
    // A size of zero or less means no limit: the request succeeds and refreshes the category, but
    // no holder is recorded.
    if (categorySize > 0 && !category.Grant(user, categorySize, highPrio)) {
        return false;
    }
    category.LastRefreshFrame = Time::FrameCount();
    return true;
}

bool Actor::GetToken(Agent& user, const TokenCategoryConfig& tokenCategoryConfig, bool highPrio) {
    return GetToken(user, tokenCategoryConfig.CategoryName(), tokenCategoryConfig.MaximumTokens, highPrio);
}

bool Actor::HasFreeToken(HashString tokenCategoryName, int maxTokens, bool highPrio) const {
    const auto named = std::span(_TokenCategories).first(_NamedTokenCategories);
    const auto category = std::ranges::find(named, tokenCategoryName, &TokenCategory::Name);
    // An unknown category counts as free, and asking does not add it.
    return maxTokens <= 0 || category == named.end() || category->GetCount(highPrio) < maxTokens;
}

void Actor::ReleaseToken(const Actor& user, HashString tokenCategoryName) {
    TokenCategory& category = GetOrAddTokenCategory(tokenCategoryName);
    // The caller does not name a priority, so both lists are searched.
    category.ReleaseToken(user, true);
    category.ReleaseToken(user, false);
}

void Actor::RenewTokenCategory(HashString tokenCategoryName) {
    GetOrAddTokenCategory(tokenCategoryName).LastRefreshFrame = Time::FrameCount();
}

void Actor::PreUpdateTokens() {
    // A lapsed category stays, as if it had just been added, so that the lists of its holders keep their room.
    for (TokenCategory& category : std::span(_TokenCategories).first(_NamedTokenCategories)) {
        // A stamp of 100 still holds at frame 130 and lapses at frame 131.
        if (category.LastRefreshFrame < Time::FrameCount() - TokenLifetimeFrames) {
            category.LastRefreshFrame = 0;
            category.HighPriorityTokens.clear();
            category.NormalPriorityTokens.clear();
        }
    }
}

} // namespace Vantreel
