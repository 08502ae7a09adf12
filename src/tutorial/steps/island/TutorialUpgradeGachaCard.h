#pragma once

#include "framework/content/WeakAssetReference.h"
#include "tutorial/GameplayHint.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialTracker.h"

namespace Vantreel {

class InventoryItem;
struct PlayerStateChangedEvent;

/// The island step that guides the player through the card collection to upgrade one gacha card to a level. Once the
/// card has it, the step books its flag and lets the island tutorial move on; it never ends by itself.
class TutorialUpgradeGachaCard final : public TutorialBase {
    REFLECTED(TutorialUpgradeGachaCard, TutorialBase);

public:
    GameplayHint::Setup Hint;

    bool Run() override;
    void Finish() override {}

    /// The player's valid gacha card of the configured kind, or none.
    Shared<InventoryItem> GetCardItem() const;
    void ShowArrow();

private:
    void WhenStarted() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;
    void OnPlayerStateChanged(const PlayerStateChangedEvent& event);
    /// The card is missing or has its level.
    bool IsReached() const;
    void Activate();
    void EndGuidance();
    void StopListening();

    /// An item configuration.
    WeakAssetReference _SpecificGachaItemConfig;
    int _DestinationLevel = 2;
    ETutorialFlags _TutorialFinishedFlag = ETutorialFlags::None;

    bool _IsActive = false;
    bool _ConditionIsDisabled = false;
    bool _IsHintVisible = false;
    /// The overview has been scrolled to the card since it was last shown.
    bool _IsCardBroughtIntoView = false;
};

} // namespace Vantreel
