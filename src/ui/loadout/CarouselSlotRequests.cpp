/*
 * Keeps the request state of a carousel slot and settles what happens to a finished load.
 * RequestFor turns configs into ids, Select records them as the latest wish, and TakeFinishedLoad
 * compares the finished id with that wish. Starting jobs and serving the flags is left to the
 * slot.
 */
#include "ui/loadout/CarouselSlotRequests.h"

#include "metagame/items/BaseGameItemConfig.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/heroes/PlayerHeroConfig.h"
#include "metagame/items/heroes/PlayerHeroLibrary.h"

namespace Vantreel {

std::optional<CarouselSlotRequests::Request>
CarouselSlotRequests::RequestFor(const Ref<BaseGameItemConfig>& itemConfig,
                                 const Ref<BaseGameItemConfig>& weaponForHero) {
    if (!itemConfig) {
        return std::nullopt;
    }
    const GameItemConfigIdentifier itemId = BaseGameItemConfig::IdOf(itemConfig);
    // Any other item goes without a weapon, even if the caller passed one.
    if (itemConfig->Type != EItemType::Hero) {
        return Request{.ItemId = itemId};
    }
    const Ref<PlayerHeroConfig> hero = PlayerHeroLibrary::FindHeroConfig(itemId);
    if (!hero) {
        return std::nullopt;
    }
    const Ref<BaseGameItemConfig> weapon = weaponForHero ? weaponForHero : hero->DefaultWeapon;
    return Request{.ItemId = itemId, .WeaponId = BaseGameItemConfig::IdOf(weapon), .IsHero = true};
}

Ref<BaseGameItemConfig> CarouselSlotRequests::ItemOf(const GameItemConfigIdentifier& id) {
    return id.IsValid() ? GameItemsLibrary::Instance().GetItem(id) : nullptr;
}

void CarouselSlotRequests::ForgetRequests() {
    IsAsyncJobDone = true;
    ReloadCurrentModelWhenAsyncJobDone = false;
    CurrLoadingArgs = nullptr;
    CurrLoadedConfId = {};
    _CurrSelectedItemConfId = {};
    _CurrSelectedWeaponConfId = {};
    _CurrSelectedItem = nullptr;
}

void CarouselSlotRequests::Select(const GameItemConfigIdentifier& id, const GameItemConfigIdentifier& weaponId,
                                  bool isHero) {
    _CurrSelectedItemConfId = id;
    // Looked up once here so that later readers need not search the library; null for an invalid
    // id.
    _CurrSelectedItem = ItemOf(id);
    if (!isHero) {
        _CurrSelectedWeaponConfId = {};
    } else if (weaponId.IsValid()) {
        _CurrSelectedWeaponConfId = weaponId;
    }
}

void CarouselSlotRequests::TakeFinishedLoad(const GameItemConfigIdentifier& loadedId,
                                            const Shared<MenuCharacter::LoadArgs>& args,
                                            const std::function<void()>& dropModel) {
    if (_CurrSelectedItemConfId.Id() != loadedId.Id()) {
        // `args` may be a reference to CurrLoadingArgs itself, so the model has to be destroyed
        // before that member is cleared.
        if (args) {
            args->Destroy();
        }
        if (CurrLoadingArgs == args) {
            CurrLoadingArgs = nullptr;
        }
    } else {
        if (CurrLoadingArgs && CurrLoadingArgs != args) {
            dropModel();
        }
        CurrLoadingArgs = args;
    }
    // Set in both cases, since a discarded model ends the job just as a kept one does.
    IsAsyncJobDone = true;
}

} // namespace Vantreel
