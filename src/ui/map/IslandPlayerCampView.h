#pragma once

#include "framework/content/WeakAssetReference.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/map/IslandObjectView.h"

namespace Vantreel {

class IslandCampOverheadUI;
class IslandPlayerCamp;
struct PublicPlayerProfile;
struct RequestBusyChangedSignal;
struct ServerIslandUpdateEvent;

/// What the camp and side-mission views share.
namespace IslandMapViews {

/// Takes the location's nested model, when it names one, as the view's model, with its scale, position and collider.
void LinkNestedModel(IslandObjectView& view, Ref<Transform> location, Ref<Transform> positionClone,
                     Ref<Transform>& colliderTransform, Vector3& initialScale);

} // namespace IslandMapViews

/// A player's camp on the current island: the owner's public figures, the ship and the player sign, an overhead
/// widget while selected, and on a tap up to three buttons (visit, camp level, message, friend request, kick vote).
class IslandPlayerCampView final : public IslandObjectView {
    REFLECTED(IslandPlayerCampView, IslandObjectView);

public:
    /// Not yet known.
    static constexpr int Unknown = -1;
    /// The most buttons that the tap offer holds.
    static constexpr std::size_t MaxButtons = 3;

    ENUM(ETapButton, Enter, CampLevel, Visit, Message, AddFriend, Kick);
    /// What decides the buttons of a camp's tap offer.
    struct TapInputs {
        bool Own = false;
        bool OnTutorialIsland = false;
        bool CampLevelsShown = false;
        bool Messaging = false;
        bool Friends = false;
        /// The owner is a friend or asked to become one.
        bool KnownOwner = false;
        bool KickOffered = false;
    };
    /// In their order on the offer; the kick button takes the third place before the friend request.
    static std::vector<ETapButton> TapButtons(const TapInputs& inputs);

    WeakAssetReference OverHeadUIPrefab;
    /// At the camp model's position; the tap offer and the message panel attach to it.
    Ref<Transform> ModelPositionClone;
    Ref<IslandCampOverheadUI> OverHeadUI;
    /// Empty until the public profile is known.
    std::string PlayerName;
    bool IsInactivePlayer = false;
    int SurvivorCount = Unknown;
    int CampLevel = Unknown;

    /// None when the bound object is no camp.
    Shared<IslandPlayerCamp> PlayerCamp() const;
    std::string PlayerId() const;
    Ref<Transform> Ship() const { return _Ship; }
    Ref<Transform> PlayerSignLine() const { return _PlayerSignLine; }

    void RequestProfile(bool forceRequest);
    void UpdateUI();
    void UpdateSurvivorCount();
    void ShowObjectUI();
    void ShowTapInfo();

    void BaseButtonClicked();
    void CampLevelButtonClicked();
    void MessageButtonClicked();
    void AddFriendClicked();
    void StartKickClicked();

    void InitWithIslandObject(const Shared<BaseIslandObject>& islandObject) override;
    void LinkLocationObject(Ref<Transform> location) override;
    void Selected() override;
    void Deselected() override;
    bool BelongsToIslandObject(const Transform& tr) const override;
    void UpdateMessageUI() override;
    void UpdateDirty() override;

protected:
    void WhenDestroyed() override;

private:
    void OnProfile(const PublicPlayerProfile& profile);
    void OnPlayerOnIslandChanged(const PlayerProfile::PlayerOnIslandChangedSignal& signal);
    void BusyChanged(const RequestBusyChangedSignal& signal);
    void OnServerUpdateIslandEvent(const ServerIslandUpdateEvent& event);
    void OnServerUpdatePlayerEvent(const ServerPlayerUpdateEvent& event);
    void OnPlayerStateChangedEvent(const PlayerStateChangedEvent& event);
    void AddListeners();
    void RemoveListeners();

    Ref<Transform> _Ship;
    Ref<Transform> _ShipCollider;
    Ref<Transform> _PlayerSignLine;
    /// Authored only: visiting is refused with a text pop-up.
    bool _MissingFeaturePlayerOnlineCheck = false;
    /// The owner whose figures were asked for while unknown.
    std::string _FiguresAskedFor;
};

} // namespace Vantreel
