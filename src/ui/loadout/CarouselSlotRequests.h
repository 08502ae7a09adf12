#pragma once

#include "metagame/items/GameItemConfigIdentifier.h"
#include "ui/loadout/MenuCharacter.h"

#include <functional>
#include <optional>

namespace Vantreel {

class BaseGameItemConfig;

/// What a slot of the item carousel keeps of the loads asked of it, whether it puts its model into the scene or into
/// a preview: the item and the weapon asked for, the model loaded or on its way, and what waits for the running job.
/// The slot runs one job at a time.
class CarouselSlotRequests {
public:
    /// An item to load; a hero comes with the weapon in its hand.
    struct Request {
        GameItemConfigIdentifier ItemId;
        GameItemConfigIdentifier WeaponId;
        bool IsHero = false;
    };

    Shared<MenuCharacter::LoadArgs> CurrLoadingArgs;
    GameItemConfigIdentifier CurrLoadedConfId;
    bool IsAsyncJobDone = true;
    bool ReloadCurrentModelWhenAsyncJobDone = false;
    bool DestroyModelAfterLoadingDone = false;
    GameItemConfigIdentifier _CurrSelectedItemConfId;
    GameItemConfigIdentifier _CurrSelectedWeaponConfId;
    Ref<BaseGameItemConfig> _CurrSelectedItem;
    bool _IsSelected = false;
    /// Set while a move is on its way.
    bool IsLocked = false;

    /// What loading this config asks for: a hero with `weaponForHero`, or else its default weapon. Nothing for no
    /// config or a hero that the heroes' library does not know.
    static std::optional<Request> RequestFor(const Ref<BaseGameItemConfig>& itemConfig,
                                             const Ref<BaseGameItemConfig>& weaponForHero);
    /// The config of an id, or nothing for an invalid one.
    static Ref<BaseGameItemConfig> ItemOf(const GameItemConfigIdentifier& id);

protected:
    /// Forgets every request and the loaded model's id, without dropping the model.
    void ForgetRequests();
    /// Takes the item asked for; an item drops the weapon, a hero keeps its weapon when none is named.
    void Select(const GameItemConfigIdentifier& id, const GameItemConfigIdentifier& weaponId, bool isHero);
    /// Ends the job that loaded `args`: a model of the item still asked for becomes the slot's (`dropModel` drops
    /// another that the slot holds), any other is destroyed.
    void TakeFinishedLoad(const GameItemConfigIdentifier& loadedId, const Shared<MenuCharacter::LoadArgs>& args,
                          const std::function<void()>& dropModel);
};

} // namespace Vantreel
