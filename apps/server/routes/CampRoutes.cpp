// Placing, moving, boosting and selling what stands in the player's camps. The server knows the size of a camp's grid
// but not its cells: it keeps a piece on the grid, and two new pieces off one cell.

#include "server/world/Documents.h"
#include "server/world/Inventory.h"
#include "server/world/Jobs.h"
#include "server/world/Membership.h"

namespace Server {
namespace {

CampPiece& PieceOf(World& world, const std::string& id) {
    return RequireBy(world.Me().Camp, &CampPiece::Id, id, ECode::UnknownCampItem);
}

/// The client's mark of a piece that stands nowhere yet.
constexpr int NotPlaced = std::numeric_limits<int>::max();

/// A cell of the level of the camp `layoutId`, whose grid the design gives for each level in which a mission is fought.
bool IsCell(World& world, const std::string& layoutId, const Placement& place) {
    const Json& grid = world.Rules.Layout(layoutId);
    const auto isCell = [&](int coordinate, std::string_view count) {
        return coordinate >= 0 && coordinate != NotPlaced && (grid.IsNull() || coordinate < grid.At(count).AsInt());
    };
    return isCell(place.X, "cellCountX") && isCell(place.Z, "cellCountZ");
}

/// Entries that name no piece of this camp are passed over; the client lists the one that it is about to place. A piece
/// moves to a cell of its camp's grid only.
void MovePieces(World& world, const Json& placements) {
    for (const Json& entry : ListOf(placements)) {
        CampPiece* const piece = FindBy(world.Me().Camp, &CampPiece::Id, TextOf(entry.At("itemId")));
        if (piece && piece->LayoutId == world.Segment("layoutId")) {
            const auto place = FromWire<Placement>(entry.At("placement"));
            Require(IsCell(world, piece->LayoutId, place), ECode::InvalidRequest);
            piece->Place = place;
        }
    }
}

void RequireRoom(World& world, const CampPiece& newcomer) {
    int sameKind = 0;
    for (const CampPiece& piece : world.Me().Camp) {
        if (piece.LayoutId == newcomer.LayoutId) {
            Require(piece.Place.X != newcomer.Place.X || piece.Place.Z != newcomer.Place.Z, ECode::PlaceOccupied);
            sameKind += piece.ConfigId == newcomer.ConfigId ? 1 : 0;
        }
    }
    const std::optional<int> maximum = Inventory(world).MaxAmount(newcomer.ConfigId);
    Require(!maximum || sameKind < *maximum, ECode::TooManyCampItems);
}

Price BuyPrice(World& world, const CampPiece& piece) {
    return Inventory(world).PriceUnder(world.Rules.BuyTerms(piece.ConfigId), piece.Level);
}

/// Of the boost that starts from `boostLevel`. Boosts are free for a premium player.
Price BoostPrice(World& world, const CampPiece& piece, int boostLevel) {
    return world.Me().IsPremium
               ? Price()
               : Inventory(world).PriceUnder(world.Rules.UpgradeTerms(piece.ConfigId), piece.Level, boostLevel);
}

void Refund(World& world, const Price& price) {
    for (const auto& [configId, amount] : price) {
        Inventory(world).Add(configId, amount);
    }
}

/// A piece is placed in a camp of the player's island, on a cell of its level.
void RequirePlace(World& world, const CampPiece& piece) {
    Require(Contains(CampLayoutsOf(world.Rules.Island(world.MyIsle().ConfigId)), piece.LayoutId),
            ECode::InvalidRequest);
    Require(IsCell(world, piece.LayoutId, piece.Place), ECode::InvalidRequest);
}

Reply Place(World& world) {
    const Json body = world.Asked.Body();
    const std::string& configId = body.At("templateItemConfigId").AsString();
    Inventory inventory(world);
    Require(world.Rules.IsOfType(configId, "Trap"), ECode::NotBuyable);
    Require(inventory.Level(configId) > 0, ECode::ItemLocked);
    inventory.CheckAmounts(body.At("currentRequirementAmounts"));
    MovePieces(world, body.At("itemPlacements"));

    const CampPiece piece{.Id = world.NewId("piece"),
                          .ConfigId = configId,
                          .LayoutId = world.Segment("layoutId"),
                          .Place = FromWire<Placement>(body.At("placement")),
                          .Level = inventory.Level(configId)};
    RequirePlace(world, piece);
    RequireRoom(world, piece);
    inventory.Pay(BuyPrice(world, piece), world.GemBudget());
    world.Me().Camp.push_back(piece);

    // The client takes the camp item of the answer for the one that it has placed.
    Json answer = TransactionDocument(world);
    std::erase_if(answer["changedItems"].Items(),
                  [&](const Json& item) { return item.Has("itemId") && item.At("itemId") != Json(piece.Id); });
    return answer;
}

Reply UpdateLayout(World& world) {
    MovePieces(world, world.Asked.Body().At("itemPlacements"));
    return TransactionDocument(world);
}

void StartBoost(World& world, CampPiece& piece) {
    Require(!piece.RunningJob, ECode::BlockedByRunningUpgrade);
    Require(piece.BoostLevel < world.Rules.Int("maxBoostLevel") &&
                world.Rules.UpgradeTerms(piece.ConfigId).At("purchaseRequirements").Size() > 0,
            ECode::MaxBoostReached);
    const int gemBudget = FreeABuilder(world, world.GemBudget());
    Inventory(world).Pay(BoostPrice(world, piece, piece.BoostLevel), gemBudget);
    piece.RunningJob = {world.Now, piece.BoostLevel + 1};
    FinishDueJobs(world, world.Me());
}

/// The tutorial gives the first ones away.
bool TakeFreeBoost(World& world) {
    Player& me = world.Me();
    const Isle* const isle = world.IsleOf(me);
    const bool isFree = isle && isle->ConfigId == world.Rules.TutorialIslandId() &&
                        me.Books.FreeBoostsUsed < world.Rules.At("tutorial").At("freeInstantBoostCount").AsInt();
    me.Books.FreeBoostsUsed += isFree ? 1 : 0;
    return isFree;
}

void FinishBoostNow(World& world, CampPiece& piece) {
    if (!TakeFreeBoost(world)) {
        Inventory(world).PayGems(GemsToFinish(world, world.Me(), piece), ECode::NotEnoughResources);
    }
    FinishJob(piece);
    ++world.Me().Counter(ECounter::TRAP_BOOSTS_QUICK_FINISHED);
}

Reply Boost(World& world) {
    const Json body = world.Asked.Body();
    CampPiece& piece = PieceOf(world, body.At("itemId").AsString());
    const bool isInstant = body.At("instantFinish").AsBool();
    if (isInstant && piece.BoostLevel == body.At("targetLevel").AsInt()) {
        // The job ended while the request was on its way. A resend would buy the next boost.
        return TransactionDocument(world);
    }
    Require(piece.BoostLevel == body.At("currentLevel").AsInt(), ECode::Outdated);
    if (!isInstant || !piece.RunningJob) {
        StartBoost(world, piece);
    }
    if (isInstant && piece.RunningJob) {
        FinishBoostNow(world, piece);
    }
    return TransactionDocument(world);
}

Reply CancelBoost(World& world) {
    CampPiece& piece = PieceOf(world, world.Segment("itemId"));
    Require(piece.RunningJob.has_value(), ECode::NoUpgradeActive);
    piece.RunningJob.reset();
    Refund(world, BoostPrice(world, piece, piece.BoostLevel));
    return TransactionDocument(world);
}

Reply Sell(World& world) {
    const CampPiece piece = PieceOf(world, world.Segment("itemId"));
    Require(!piece.RunningJob, ECode::BlockedByRunningUpgrade);
    Refund(world, BuyPrice(world, piece));
    for (int boostLevel = 0; boostLevel < piece.BoostLevel; ++boostLevel) {
        Refund(world, BoostPrice(world, piece, boostLevel));
    }
    std::erase_if(world.Me().Camp, [&](const CampPiece& other) { return other.Id == piece.Id; });
    return TransactionDocument(world);
}

} // namespace

SERVER_ROUTES(routes) {
    routes.Post("/playerProfiles/camp/{layoutId}/place/v3", InWorld(Place));
    routes.Post("/playerProfiles/camp/{layoutId}/updateLayout", InWorld(UpdateLayout));
    routes.Post("/playerProfiles/camp/boost", InWorld(Boost));
    routes.Post("/playerProfiles/camp/{itemId}/cancelBoosting", InWorld(CancelBoost));
    routes.Post("/playerProfiles/camp/{itemId}/sell", InWorld(Sell));
}

} // namespace Server
