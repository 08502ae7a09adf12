#pragma once

#include "framework/statemachines/ActivityState.h"
#include "ui/hud/WorldWidget.h"

namespace Engine {
class Image;
class Material;
class Sprite;
class TextLabel;
class Texture;
} // namespace Engine

namespace Vantreel {

class IslandPlayerCampView;
class LocalizeTextAssigner;
class UIButton;
struct PlayerStateChangedEvent;

/// The picture at the top of a player sign: taken with the owner's name, free with an invitation, reserved with the
/// hours left, or greyed for an inactive owner. On the current island a tap on it selects the camp.
class PlayerCampSpotUI final : public WorldWidget {
    REFLECTED(PlayerCampSpotUI, WorldWidget);

public:
    ENUM(SpotState, Taken, Free, Reserved, Inactive);
    ENUM(Direction, Left, Right);

    ActivityStateProperty<SpotState> State;
    ActivityStateProperty<Direction> DirState;
    Ref<UIButton> Picture;
    std::vector<Ref<LocalizeTextAssigner>> PlayerName;
    Ref<TextLabel> ReservationTime;
    std::vector<Ref<Image>> BorderImages;
    Color OtherPlayerBorderColor = Color::White;
    Color YourPlayerBorderColor = Color::White;
    Ref<Material> GrayOutMaterial;
    Ref<Material> UIDefaultMaterial;

    SpotState CurrentState() const { return _WidgetState.State(); }
    Direction CurrentDirection() const { return _DirState.State(); }
    const std::string& PlayerId() const { return _PlayerID; }
    bool NeedsPlayerName() const { return _NeedRequestPlayerName; }
    bool IsMainPlayerCamp() const;

    void InitWithCamp(Ref<IslandPlayerCampView> playerCamp, bool reverseDir);
    void InitForIslandInfo(const std::string& playerProfileId, std::optional<DateTime> reservation,
                           const std::string& nameOverride);
    void Init(const std::string& playerProfileId, Direction dir, std::optional<DateTime> reservation);
    void RequestName();
    void SetPlayerName(const std::string& playerName);
    void InviteClicked();
    void UpdateLocalUserAvatar();

    /// The whole hours left on a reservation, rounded up.
    static int ReservationHoursLeft(DateTime reservation, DateTime now);

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenUpdated() override;
    void WhenDestroyed() override;

private:
    bool InactivityChanged() const;
    void OnPlayerStateChanged(const PlayerStateChangedEvent& event);

    ActivityState<SpotState> _WidgetState;
    ActivityState<Direction> _DirState;
    Ref<Texture> _CurrUserAvatar;
    Ref<Sprite> _CurrUserAvatarSprite;
    std::string _PlayerID;
    std::string _PlayerName;
    bool _NeedRequestPlayerName = false;
    Ref<IslandPlayerCampView> _PlayerCamp;
    bool _ReverseDir = false;
};

} // namespace Vantreel
