#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/island/IslandInfoDifficultyListElement.h"
#include "ui/menus/UIMenu.h"

namespace Engine {
class Canvas;
class Image;
class RectTransform;
class TextLabel;
} // namespace Engine

namespace Vantreel {

struct ErrorResponse;
class IslandConfig;
class IslandPlayerCamp;
class IslandState;
class IslandVisual;
class UIButton;
class UIList;
struct GachaItemCardPreviewIslandModel;
struct IslandObjectSelectionChangedSignal;
struct RequestBusyChangedSignal;

/// The island that the panel shows, and the instance of it that is or is to be reserved.
struct IslandInfoModel {
    Ref<IslandVisual> Visual{};
    /// None for the player's own island and for an island still to be found.
    Shared<IslandState> State{};
    /// Friends to invite once the player has joined; none until one is chosen.
    std::optional<std::vector<std::string>> InviteFriendsAfterJoining{};

    IslandInfoModel() = default;
    IslandInfoModel(Ref<IslandVisual> visual, Shared<IslandState> state) : Visual(visual), State(std::move(state)) {}
};

/// The side panel that describes an island and lets the player join it: it reserves a suitable instance of the island
/// for a player without one, offers another candidate, and warns a player who would have to leave the current one.
class IslandInfo final : public UIMenu<IslandInfo, IslandInfoModel> {
    REFLECTED(IslandInfo, UIMenu<IslandInfo, IslandInfoModel>);

public:
    using Model = IslandInfoModel;

    ENUM(UIStates, Info, LeaveInfo, WaitForResponse, CanJoinResponse, Invalid);
    /// Seconds of the camera's move and of the slide.
    static constexpr float _CameraMoveTime = 0.5f;

    Ref<TextLabel> Title;
    Ref<TextLabel> Desc;
    Ref<UIList> IslandStartResourceList;
    Ref<TextLabel> Objective;
    Ref<UIList> RewardList;
    Ref<UIButton> JoinButton;
    Ref<UIButton> LeaveButton;
    Ref<UIButton> RestartButton;
    Ref<UIButton> CloseButton;
    /// The restart button's look when there is nothing to restart.
    Ref<Image> DisabledRestartButton;
    Ref<TextLabel> SurvivorProgress;
    Ref<UIList> DifficultyList;
    ActivityStateProperty<UIStates> State;
    /// The panel body that slides in and out.
    Ref<RectTransform> TweenTarget;

    const Model& GetModel() const { return _Model; }
    UIStates Layout() const { return _State.State(); }
    const std::vector<std::string>& ExcludeIds() const { return _ExcludeIds; }

    /// Showing or shown for that island.
    bool IsShowing(Ref<IslandVisual> visual) const;
    Shared<IslandPlayerCamp> FindPlayerCampByProfileId(std::string_view id) const;
    bool DidPlayerInvite(std::string_view id) const;
    /// With an island the invitation goes out at once; otherwise it waits for the join.
    void RequestInviteFriendsToIsland(const std::string& id, Callback<void()> refreshUI);
    /// The point over which the camera puts the island to the right of the screen's centre, beside the panel.
    static std::optional<Vector3> GetCameraPositionToIslandWithOffset(Ref<IslandVisual> island);
    /// Appends the cards to be found on the island, sorted by rarity, type and id.
    void GetCurrentItemsToFind(Ref<IslandConfig> config, std::vector<GachaItemCardPreviewIslandModel>& list,
                               Ref<Canvas> canvas, bool forceTooltipAlignment) const;

    void JoinButtonPressed();
    void CloseButtonPressed();
    void RestartButtonPressed();
    void LeaveButtonPressed();
    /// Refused while a request runs; a held reservation is cleared first.
    void Close() override;

protected:
    void OnShowing(const Model& model) override;
    void OnShown() override;
    void OnHiding() override;
    Tween PlayShowTween() override;
    Tween PlayHideTween() override;

    void WhenCreated() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

private:
    void SetLayout(UIStates state);
    std::string ConfigId() const;
    bool ClearReservationPending() const;
    bool FindAndReservePending() const;
    bool ReserveForIslandPending() const;
    bool CreateAndJoinPending() const;
    bool JoinByIdPending() const;
    bool RequestPending() const;
    void UpdateBusyLooks();
    void OnBusyChanged(const RequestBusyChangedSignal& signal);
    void OnSelectionChanged(const IslandObjectSelectionChangedSignal& signal);

    void SendFindAndReserve();
    void SendReserveForIsland();
    void SendCreateAndJoin();
    void FindReserveResponse(const Shared<IslandState>& state);
    void ShowReservationError(const Shared<ErrorResponse>& error, bool reserveForIsland);
    void ShowReservedLayout();
    void SetProgressText(const IslandConfig& config, float progress);
    void RetrieveIslandStartResources(const IslandConfig& config);
    void RemoveCampVisualisation() const;
    void OnJoinSuccess();
    void SendCreateAndJoinAfterLeaving();
    static Routine JoinAfterFrames(Ref<IslandInfo> panel);
    void CloseBase();
    void InitTween();

    /// Where the map camera looked, and how near, before the panel took it beside the panel.
    struct CameraBefore {
        Vector3 GroundPos;
        float Zoom = 0;
        /// The player's island then: after a join or a leave the map flies on by itself.
        std::string IslandId;
    };

    void TakeCameraBack();

    Model _Model;
    std::optional<CameraBefore> _CameraBefore;
    /// Where the panel put the camera's ground point; none when it could not move the camera.
    std::optional<Vector3> _CameraTarget;
    std::vector<std::string> _ExcludeIds;
    ActivityState<UIStates> _State;
    /// Authored; nothing changes it.
    IslandInfoDifficultyListElement::Difficulty _SelectedDifficulty = IslandInfoDifficultyListElement::Difficulty::Easy;
    Vector2 _VisiblePos;
    Vector2 _HiddenPos;
    bool _InitializedTween = false;
    bool _NeedRequestFindAndReserve = false;
    bool _NeedRequestReserveForIsland = false;
    bool _ShouldClose = false;
};

} // namespace Vantreel
