// The own profile, other players' profiles, the loadout, and what waits to be collected or read.

#include "engine/text/Culture.h"
#include "engine/text/Utf.h"
#include "server/world/Boxes.h"
#include "server/world/Documents.h"
#include "server/world/Inventory.h"
#include "server/world/Membership.h"

namespace Server {
namespace {

/// In UTF-16 units.
constexpr std::size_t MaxNameLength = 20;
constexpr std::size_t ConsumableSlots = 2;

Reply LastUpdate(World& world) {
    const Player& player = world.PlayerOf(world.Segment("profileId"));
    world.Save();
    return Json::Object({{"lastUpdatedAt", ToWire(player.UpdatedAt)}});
}

constexpr char32_t ZeroWidthNonJoiner = U'\u200C';
constexpr char32_t ZeroWidthJoiner = U'\u200D';
constexpr char32_t LineSeparator = U'\u2028';
constexpr char32_t ParagraphSeparator = U'\u2029';
/// An empty cell of braille: a symbol, not a space, yet it draws nothing.
constexpr char32_t BrailleBlank = U'\u2800';
/// The flag of a region's subdivision is the black flag, the tags that spell the subdivision's code in lower case (the
/// two letters of a region's code, then one to four letters or digits, as "gbsct"), and the tag that ends them. A tag
/// spells the ASCII character of its code point less 0xE0000.
constexpr char32_t BlackFlag = U'\U0001F3F4';
constexpr char32_t FirstTag = U'\U000E0020';
constexpr char32_t CancelTag = U'\U000E007F';
constexpr std::size_t RegionLetters = 2;
constexpr std::size_t MostSubdivisionCharacters = 4;

/// A character that shows something by itself. Spaces, marks (which belong to the character before them) and what is
/// ignorable show nothing; the fillers of Hangul are among the ignorable.
bool IsVisible(char32_t codePoint) {
    return !Utf::IsWhiteSpace(codePoint) && !Utf::IsDefaultIgnorable(codePoint) && !Utf::IsMark(codePoint) &&
           !Utf::IsControl(codePoint) && !Utf::IsFormat(codePoint) && codePoint != BrailleBlank;
}

/// A control, or a character that hides, turns or breaks the text around it.
bool IsHiding(char32_t codePoint) {
    return Utf::IsControl(codePoint) || Utf::IsFormat(codePoint) || Utf::IsDefaultIgnorable(codePoint) ||
           Utf::IsBidiControl(codePoint) || codePoint == LineSeparator || codePoint == ParagraphSeparator;
}

bool FollowsVirama(std::u32string_view text, std::size_t index) {
    return index > 0 && Utf::IsVirama(text[index - 1]);
}

/// Whether the non-joiner at `index` stands between two letters that would join, marks between them aside.
bool SeparatesJoiningLetters(std::u32string_view text, std::size_t index) {
    const auto isTransparent = [](char32_t codePoint) {
        return Utf::JoiningType(codePoint) == Utf::EJoiningType::Transparent;
    };
    std::size_t before = index;
    while (before > 0 && isTransparent(text[before - 1])) {
        --before;
    }
    std::size_t after = index + 1;
    while (after < text.size() && isTransparent(text[after])) {
        ++after;
    }
    if (before == 0 || after == text.size()) {
        return false;
    }
    const Utf::EJoiningType left = Utf::JoiningType(text[before - 1]);
    const Utf::EJoiningType right = Utf::JoiningType(text[after]);
    return (left == Utf::EJoiningType::Left || left == Utf::EJoiningType::Dual) &&
           (right == Utf::EJoiningType::Right || right == Utf::EJoiningType::Dual);
}

/// Whether the joiner at `index` makes one emoji of the two on its sides, as in a family, a profession or a flag; the
/// first may carry its mark of emoji presentation or of skin tone.
bool JoinsEmoji(std::u32string_view text, std::size_t index) {
    constexpr char32_t EmojiPresentation = U'\uFE0F';
    const auto isMark = [](char32_t codePoint) {
        return codePoint == EmojiPresentation || (codePoint >= U'\U0001F3FB' && codePoint <= U'\U0001F3FF');
    };
    if (index + 1 >= text.size()) {
        return false;
    }
    std::size_t before = index;
    while (before > 0 && isMark(text[before - 1])) {
        --before;
    }
    return before > 0 && Utf::IsPictographic(text[before - 1]) && Utf::IsPictographic(text[index + 1]);
}

bool IsTag(char32_t codePoint) {
    return codePoint >= FirstTag && codePoint <= CancelTag;
}

bool IsTagLetter(char32_t codePoint) {
    return codePoint >= U'\U000E0061' && codePoint <= U'\U000E007A';
}

bool IsTagLetterOrDigit(char32_t codePoint) {
    return IsTagLetter(codePoint) || (codePoint >= U'\U000E0030' && codePoint <= U'\U000E0039');
}

/// The code, in upper-case letters, that the tag letters spell.
std::string RegionOf(std::u32string_view letters) {
    std::string code;
    for (const char32_t letter : letters) {
        code += static_cast<char>(letter - U'\U000E0061' + 'A');
    }
    return code;
}

/// The characters of the whole flag that begins at `start`, or 0 when none begins there.
std::size_t FlagLength(std::u32string_view text, std::size_t start) {
    if (text[start] != BlackFlag) {
        return 0;
    }
    std::size_t end = start + 1;
    while (end < text.size() && end - start <= RegionLetters && IsTagLetter(text[end])) {
        ++end;
    }
    const std::size_t regionEnd = start + 1 + RegionLetters;
    if (end != regionEnd) {
        return 0;
    }
    while (end < text.size() && end - regionEnd < MostSubdivisionCharacters && IsTagLetterOrDigit(text[end])) {
        ++end;
    }
    if (end == regionEnd || end == text.size() || text[end] != CancelTag ||
        !Culture::IsRegion(RegionOf(text.substr(start + 1, RegionLetters)))) {
        return 0;
    }
    return end + 1 - start;
}

/// Whether the tag at `index` belongs to a whole flag, so that no tag spells what the flag does not show. A flag holds
/// a few tags, so only as many before this one are looked at, and a long run of them costs no more than its length.
bool SpellsFlag(std::u32string_view text, std::size_t index) {
    constexpr std::size_t MostTagsBefore = RegionLetters + MostSubdivisionCharacters;
    std::size_t first = index;
    while (first > 0 && index - first < MostTagsBefore && IsTag(text[first - 1])) {
        --first;
    }
    if (first == 0) {
        return false;
    }
    const std::size_t flag = first - 1;
    return FlagLength(text, flag) > index - flag;
}

/// Whether the character at `index` may stand where it is: nothing that hides or turns text, but the joiners that a
/// script needs after a virama or between joining letters, and the joiners, selectors and tags of emoji.
bool MayStand(std::u32string_view text, std::size_t index) {
    const char32_t codePoint = text[index];
    if (codePoint == ZeroWidthNonJoiner) {
        return FollowsVirama(text, index) || SeparatesJoiningLetters(text, index);
    }
    if (codePoint == ZeroWidthJoiner) {
        return FollowsVirama(text, index) || JoinsEmoji(text, index);
    }
    if (Utf::IsVariationSelector(codePoint)) {
        return index > 0 && IsVisible(text[index - 1]);
    }
    if (IsTag(codePoint)) {
        return SpellsFlag(text, index);
    }
    return !IsHiding(codePoint);
}

/// Other players see the name, so it holds something visible, and nothing that hides or turns text but what the
/// writing of a script or an emoji needs.
Reply ChangeName(World& world) {
    const std::string name = world.Asked.Body().At("name").AsString();
    const std::u32string text = Utf::ToUtf32(name);
    bool isShown = std::ranges::any_of(text, IsVisible);
    for (std::size_t index = 0; index < text.size(); ++index) {
        isShown = isShown && MayStand(text, index);
    }
    Require(isShown, ECode::InvalidRequest);
    Require(static_cast<std::size_t>(Utf::Length(name)) <= MaxNameLength, ECode::NameTooLong);
    world.Me().Name = name;
    return ProfileDocument(world);
}

Reply ShallowProfile(World& world) {
    const Json body = world.Asked.Body();
    const Player& player = world.PlayerOf(world.Segment("profileId"));
    std::vector<Stock> items;
    std::ranges::copy_if(player.Items, std::back_inserter(items), [&](const Stock& stock) {
        return Contains(ListOf(body.Get("inventoryItemTypes")), Json(world.Rules.TypeNumber(stock.ConfigId)));
    });
    return Json::Object({{"name", player.Name},
                         {"campLevel", player.CampLevel},
                         {"entityUpdatedAt", ToWire(player.Books.LastSeen)},
                         {"playerPower", PowerOf(player)},
                         {"selectedHero", player.SelectedHeroId},
                         {"inventoryItems", ToWire(items)},
                         {"campItems", body.At("campItems").AsBool() ? ToWire(player.Camp) : Json::Array()}});
}

/// A player has a camp in each camp layout of its island, and in any other where its pieces stand.
Reply CampLayout(World& world) {
    const Player& player = world.PlayerOf(world.Segment("profileId"));
    const std::string& layoutId = world.Segment("layoutId");
    const Isle* const isle = world.IsleOf(player);
    if (!FindBy(player.Camp, &CampPiece::LayoutId, layoutId) &&
        !(isle && Contains(CampLayoutsOf(world.Rules.Island(isle->ConfigId)), layoutId))) {
        throw Refusal::NotFound("The player has no camp in that layout.");
    }
    std::vector<CampPiece> pieces = player.Camp;
    std::erase_if(pieces, [&](const CampPiece& piece) { return piece.LayoutId != layoutId; });
    return Json::Object({{"playerPower", PowerOf(player)}, {"campItems", ToWire(pieces)}});
}

void RequireUnlocked(World& world, const std::string& configId, std::string_view type) {
    Require(world.Rules.IsOfType(configId, type), ECode::UnknownItem);
    Require(Inventory(world).Level(configId) > 0, ECode::ItemLocked);
}

void CheckLoadout(World& world, const Loadout& loadout) {
    RequireUnlocked(world, loadout.HeroId, "Hero");
    RequireUnlocked(world, loadout.WeaponId, "Weapon");
    const auto heroIdOf = [](const Json::Member& hero) { return hero.Value.At("heroItemId").AsString(); };
    const Json& hero =
        RequireBy(world.Rules.At("heroes").Members(), heroIdOf, loadout.HeroId, ECode::UnknownItem).Value;
    Require(Contains(hero.At("weaponItemIds").Items(), Json(loadout.WeaponId)), ECode::InvalidWeapon);

    Require(loadout.ConsumableIds.size() <= ConsumableSlots, ECode::TooManyConsumables);
    for (const std::string& configId : loadout.ConsumableIds) {
        if (!configId.empty()) {
            RequireUnlocked(world, configId, "Consumable");
        }
    }
}

Reply SelectHero(World& world) {
    const auto loadout = FromWire<Loadout>(world.Asked.Body());
    CheckLoadout(world, loadout);
    Player& me = world.Me();
    Loadout* const known = FindBy(me.Loadouts, &Loadout::HeroId, loadout.HeroId);
    (known ? *known : me.Loadouts.emplace_back()) = loadout;
    me.SelectedHeroId = loadout.HeroId;
    return ProfileDocument(world);
}

Rewards TakeParcel(std::vector<Parcel>& parcels, const std::string& id) {
    const Rewards contents = RequireBy(parcels, &Parcel::Id, id, ECode::RewardNotFound).Contents;
    std::erase_if(parcels, [&](const Parcel& parcel) { return parcel.Id == id; });
    return contents;
}

Reply CollectReward(World& world) {
    const std::string& id = world.Segment("rewardId");
    const Rewards granted = Inventory(world).Grant(TakeParcel(world.Me().Parcels, id));
    std::erase_if(world.Me().Events, [&](const Json& event) { return event.Get("rewardId") == Json(id); });
    return ProfileAndRewards(world, granted);
}

/// The client shows these rewards as the contents of one box, so boxes among them are opened.
Reply CollectCampLevelReward(World& world) {
    Rewards contents;
    for (const Reward& reward : TakeParcel(world.Me().Books.CampLevelRewards, world.Segment("rewardId"))) {
        const bool isBox = world.Rules.IsOfType(reward.ConfigId, "Gacha");
        std::ranges::copy(isBox ? FillBox(world, reward.ConfigId, BoxLevelOf(world, world.Me())) : Rewards{reward},
                          std::back_inserter(contents));
    }
    return ProfileAndRewards(world, Inventory(world).Grant(contents));
}

Reply UnreadMessages(World& world) {
    return ToWire(world.Me().Books.UnreadNotices);
}

Reply MarkAsRead(World& world) {
    std::erase_if(world.Me().Books.UnreadNotices,
                  [&](const Notice& notice) { return notice.Id == world.Segment("messageId"); });
    return UnreadMessages(world);
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Get("/playerProfiles/my", InWorld(ProfileDocument));
    routes.Get("/playerProfiles/{profileId}/lastUpdate", InWorld(LastUpdate));
    routes.Put("/playerProfiles/changeMyName", InWorld(ChangeName));
    routes.Post("/playerProfiles/{profileId}/shallow", InWorld(ShallowProfile));
    routes.Get("/playerProfiles/{profileId}/camp/{layoutId}/getLayout/v2", InWorld(CampLayout));
    routes.Post("/playerProfiles/selectMyHero/v2", InWorld(SelectHero));
    routes.Post("/playerProfiles/collectMyReward/{rewardId}", InWorld(CollectReward));
    routes.Post("/playerProfiles/collectMyCampLevelReward/{rewardId}", InWorld(CollectCampLevelReward));
    routes.Get("/playerProfiles/messages/unread", InWorld(UnreadMessages));
    routes.Post("/playerProfiles/messages/{messageId}/markAsRead", InWorld(MarkAsRead));
}

} // namespace Server
