#pragma once

#include "framework/content/WeakAssetReference.h"
#include "tutorial/GameplayHint.h"
#include "tutorial/TutorialBase.h"
#include "tutorial/TutorialTracker.h"

namespace Vantreel {

class TutorialArrow;

class BoxItem;
struct PlayerStateChangedEvent;

/// The island step that guides the player to open one gacha box. Once the box has left the player's boxes it books
/// its flag and lets the island tutorial move on; it never ends by itself.
class TutorialOpenBox final : public TutorialBase {
    REFLECTED(TutorialOpenBox, TutorialBase);

public:
    GameplayHint::Setup Hint;

    bool Run() override;
    void Finish() override {}

    /// The first of the player's boxes of the configured kind, or none.
    Shared<BoxItem> GetBoxItem() const;
    void ShowArrow();

private:
    void WhenStarted() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;
    void OnPlayerStateChanged(const PlayerStateChangedEvent& event);
    void Activate();
    void EndGuidance();
    void StopListening();

    /// A box configuration.
    WeakAssetReference _SpecificBoxConfig;
    ETutorialFlags _TutorialFinishedFlag = ETutorialFlags::None;

    /// Guiding: the box's slot was found and its arrows are registered.
    bool _IsActive = false;
    /// The guidance has ended.
    bool _ConditionIsDisabled = false;
    /// The slot's arrow that this step registered last.
    Ref<TutorialArrow> _SelectBoxArrow;
    bool _IsHintVisible = false;
};

} // namespace Vantreel
