#pragma once

#include "framework/statemachines/ActivityState.h"
#include "metagame/profile/AvailableCompanions.h"
#include "ui/menus/UIListElement.h"
#include "ui/menus/items/UIItemDataSetter.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Vantreel {

class LocalizeTextAssigner;
class PurchaseRequirement;
class UIButton;
struct RequestBusyChangedSignal;

/// One card of the companion picker.
struct HeroCompanionListElementData {
    AvailableCompanion Companion{};
    /// The card in the centre.
    bool IsSelected = false;
    /// In the sorted offer.
    int Index = 0;
};

/// A companion's card: name, level, rarity and portrait, and while it cools down the time left and a button that
/// ends the cool-down for gems.
class HeroCompanionListElement final : public UIListElement<HeroCompanionListElementData> {
    REFLECTED(HeroCompanionListElement, UIListElement<HeroCompanionListElementData>);

public:
    using Data = HeroCompanionListElementData;

    /// `Locked` while it cools down.
    ENUM(EItemState, Locked, Unlocked);

    UIItemDataSetter ItemData;
    /// Its default text takes the hours, minutes and seconds left.
    Ref<LocalizeTextAssigner> TimerToUnlock;
    Ref<UIButton> BuyCompanionBtn;
    std::vector<Ref<SceneObject>> BGVariation;
    std::vector<Ref<SceneObject>> BGInactiveVariation;
    Ref<LocalizeTextAssigner> RarityLabel;
    Ref<Image> RarityFrame;
    ActivityStateProperty<EItemState> ItemState;
    /// Not read by code.
    Ref<DataAsset> ItemConfig;

    /// Does nothing: the unlock button's listener is added in code.
    void EXTERNAL_OnTryBuy() {}

    const Data& CardData() const { return _Data; }

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenUpdated() override;
    void SetModel(const Data& model) override;

    void Refresh();
    void UpdateCooldown();
    void SetBuyCompanionButton();
    void Unlock();
    bool _CompanionUnlockRequestPending() const;
    void BusyChanged(const RequestBusyChangedSignal& signal);
    void OnBecomeActive();
    void OnBecomeInactive();
    static void SelectVariation(const std::vector<Ref<SceneObject>>& variations, int index);

    Data _Data;
    ActivityState<EItemState> _ItemState;
    /// Built by the card, and destroyed with it.
    Ref<PurchaseRequirement> _PurschaiseRequirement;
    bool _IsOnCooldown = false;
};

} // namespace Vantreel
