/*
 * Draws the sign of a player's camp: a two-point line with a picture widget at its end. Both entry
 * points of the line set the view state, let DefaultInit build the line and create the widget, and
 * then hand the widget its camp or profile id. The widget's Init picks state, name and border
 * colour. Its update then retries a pending name, follows the anchor's visibility and position,
 * and sets the sign up again when the camp's inactivity changes.
 */
#include "app/config/GlobalLocalizationConfigs.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Sprite.h"
#include "engine/rendering/Texture.h"
#include "engine/rendering/WorldCurvature.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/core/Dbg.h"
#include "framework/core/SafeCoroutine.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/rendering/CustomLineRenderer.h"
#include "framework/signals/Signal.h"
#include "metagame/island/IslandLocationConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "network/session/Session.h"
#include "platform/signin/SocialPlatformWrapper.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/island/PlayerCampLineUI.h"
#include "ui/island/PlayerCampSpotUI.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandCamera.h"
#include "ui/map/IslandPlayerCampView.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButton.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/system/social/FriendsListMenu.h"

namespace Vantreel {

REFLECT(PlayerCampLineUI, type) {
    type.FIELD(PicturePosition).FIELD(State);
}

REFLECT(PlayerCampSpotUI, type) {
    type.FIELD(State).FIELD(DirState).FIELD(Picture).FIELD(PlayerName).FIELD(ReservationTime).FIELD(BorderImages);
    type.FIELD(OtherPlayerBorderColor).FIELD(YourPlayerBorderColor).FIELD(GrayOutMaterial).FIELD(UIDefaultMaterial);
    type.HANDLER(InviteClicked);
}

namespace {

constexpr float IslandLineWidth = 0.2f;
constexpr float InfoLineWidth = 0.5f;
/// Pictures smaller than this in either direction are not used as avatars.
constexpr int MinAvatarPixels = 16;

} // namespace

void PlayerCampLineUI::WhenCreated() {
    Super::WhenCreated();
    // Wraps the State property for the SetState calls in both entry points, so creation must come
    // before them.
    _WidgetState = ActivityState<ViewState>(State);
}

// The widget exists only after DefaultInit, so an earlier enable finds none and does nothing here.
void PlayerCampLineUI::WhenEnabled() {
    Super::WhenEnabled();
    if (_AttachedSpot) {
        _AttachedSpot->GetSceneObject().SetActive(true);
    }
}

void PlayerCampLineUI::WhenDisabled() {
    Super::WhenDisabled();
    if (_AttachedSpot) {
        _AttachedSpot->GetSceneObject().SetActive(false);
    }
}

void PlayerCampLineUI::LookAtCamera() {
    if (const Ref<Camera> main = Camera::Main()) {
        // Takes the camera's forward direction, not the direction to its position, so signs all
        // over the map turn the same way and stay parallel to the view.
        GetTransform().SetRotation(Quaternion::LookRotation(main->GetTransform().Forward()));
    }
}

// The config arguments are unused; callers pick the end point and width from them first. A missing
// line renderer skips only the line, while a missing PicturePosition leaves the sign without a
// widget.
void PlayerCampLineUI::DefaultInit(Ref<IslandConfig>, const IslandLocationConfig&, Vector3 lineEndPosition,
                                   float lineWidth) {
    LookAtCamera();
    _CustomLineRenderer = GetComponent<CustomLineRenderer>();
    if (_CustomLineRenderer) {
        _CustomLineRenderer->SetVertexCount(2);
        _CustomLineRenderer->SetPosition(0, Vector3());
        _CustomLineRenderer->SetPosition(1, lineEndPosition);
        _CustomLineRenderer->SetWidth(lineWidth, lineWidth);
    }
    if (PicturePosition) {
        // Uses the line's own end offset: an end of (1, 3, 0) puts the anchor at (1, 3, 0) too, so
        // the picture sits on the tip.
        PicturePosition->GetTransform().SetLocalPosition(Vector3(lineEndPosition.x, lineEndPosition.y, 0));
        _AttachedSpot = WorldWidgetCanvas::CreateWidget<PlayerCampSpotUI>(
            GlobalIslandVisualConfig::Instance()->IslandPlayerSignPrefab,
            Ref<Transform>(&PicturePosition->GetTransform()));
    }
}

void PlayerCampLineUI::InitWithCamp(Ref<IslandConfig> islandConf, const IslandLocationConfig& locConfig,
                                    Ref<IslandPlayerCampView> playerCamp) {
    _WidgetState.SetState(ViewState::Island);
    DefaultInit(islandConf, locConfig, Vector3(locConfig.PlayerSignPosition.x, locConfig.PlayerSignPosition.y, 0),
                IslandLineWidth);
    // Must follow DefaultInit, which creates the widget being filled here.
    if (_AttachedSpot) {
        _AttachedSpot->InitWithCamp(playerCamp, locConfig.PlayerSignReversedDirectionIslandView);
    }
}

void PlayerCampLineUI::InitForIslandInfo(Ref<IslandConfig> islandConf, const std::string& playerProfileId,
                                         const IslandLocationConfig& locConfig, std::optional<DateTime> reservation,
                                         const std::string& nameOverride) {
    _WidgetState.SetState(ViewState::Archipelago);
    DefaultInit(islandConf, locConfig,
                Vector3(locConfig.PlayerSignPositionInfoView.x, locConfig.PlayerSignPositionInfoView.y, 0),
                InfoLineWidth);
    if (_AttachedSpot) {
        _AttachedSpot->InitForIslandInfo(playerProfileId, reservation, nameOverride);
    }
}

void PlayerCampSpotUI::WhenCreated() {
    Super::WhenCreated();
    _WidgetState = ActivityState<SpotState>(State);
    _DirState = ActivityState<Direction>(DirState);
}

// Gives the picture its default avatar; UpdateLocalUserAvatar can replace it later.
void PlayerCampSpotUI::WhenStarted() {
    Super::WhenStarted();
    const WeakAssetReference& avatar = GlobalIslandVisualConfig::Instance()->DefaultCampUserAvatar;
    if (!avatar.IsNullOrEmpty() && Picture) {
        Picture->SetIcon(avatar);
    }
}

bool PlayerCampSpotUI::IsMainPlayerCamp() const {
    return _PlayerID == PlayerProfile::Client().Id();
}

int PlayerCampSpotUI::ReservationHoursLeft(DateTime reservation, DateTime now) {
    // Half an hour left gives 1, exactly 2 hours give 2 and 2.1 hours give 3. A time already past
    // is not clamped: 1.5 hours ago gives -1.
    return Math::CeilToInt((reservation - now).TotalHours());
}

// An empty id means a free spot with the invite text. With an id, a reservation decides between
// Reserved and Taken. Inactive is never chosen here; InitWithCamp sets it afterwards.
void PlayerCampSpotUI::Init(const std::string& playerProfileId, Direction dir, std::optional<DateTime> reservation) {
    _NeedRequestPlayerName = false;
    _PlayerID = playerProfileId;
    // Resets the colour first, because the same widget can be set up again and may still carry the
    // own-player border.
    for (const Ref<Image>& border : BorderImages) {
        if (border) {
            border->SetColor(OtherPlayerBorderColor);
        }
    }
    const PlayerProfile& profile = PlayerProfile::Client();
    if (playerProfileId.empty()) {
        _WidgetState.SetState(SpotState::Free);
        SetPlayerName(Localize(GlobalLocalizationConfigs::Instance()->IslandJoinInfo_Invite));
    } else {
        const bool own = playerProfileId == profile.Id();
        if (own) {
            for (const Ref<Image>& border : BorderImages) {
                if (border) {
                    border->SetColor(YourPlayerBorderColor);
                }
            }
        }
        if (reservation) {
            _WidgetState.SetState(SpotState::Reserved);
            if (ReservationTime) {
                ReservationTime->SetText(
                    UIGameUtils::ToStringHH_Localized(ReservationHoursLeft(*reservation, Session::ServerTime())));
            }
        } else {
            _WidgetState.SetState(SpotState::Taken);
        }
        if (own) {
            SetPlayerName(profile.Name());
        } else {
            // Shows the placeholder until the requested name arrives through SetPlayerName.
            SetPlayerName(Localize(GlobalLocalizationConfigs::Instance()->UnknownPlayer));
            RequestName();
        }
    }
    _DirState.SetState(dir);
    if (IsMainPlayerCamp()) {
        Signal<PlayerStateChangedEvent>::Event += {this, &PlayerCampSpotUI::OnPlayerStateChanged};
    }
}

// Only raises the flag; the next WhenUpdated makes the request.
void PlayerCampSpotUI::OnPlayerStateChanged(const PlayerStateChangedEvent&) {
    _NeedRequestPlayerName = true;
}

void PlayerCampSpotUI::InitWithCamp(Ref<IslandPlayerCampView> playerCamp, bool reverseDir) {
    // Kept so that WhenUpdated can repeat this call with the same arguments when inactivity
    // changes.
    _PlayerCamp = playerCamp;
    _ReverseDir = reverseDir;
    if (Picture) {
        Picture->SetOnClickListener({this, [this] {
                                         // Checked at tap time, since the camp may have gone or
                                         // been hidden after the listener was set.
                                         if (_PlayerCamp && _PlayerCamp->GetSceneObject().ActiveInHierarchy()) {
                                             StartSafeCoroutine(_PlayerCamp, _PlayerCamp->DelayedSelect());
                                         }
                                     }});
    }
    // Without a camp the id is empty, so Init shows the spot as free.
    Init(playerCamp ? playerCamp->PlayerId() : std::string(), reverseDir ? Direction::Left : Direction::Right,
         std::nullopt);
    const bool inactive = playerCamp && playerCamp->IsInactivePlayer;
    if (Picture) {
        if (const Ref<Image> image = Picture->GetComponent<Image>()) {
            image->SetMaterial(inactive ? GrayOutMaterial : UIDefaultMaterial);
        }
    }
    if (inactive) {
        // Has to come after Init, which would overwrite it with Taken or Free. If the state did
        // not match the camp, InactivityChanged would stay true and the sign would be set up again
        // on every update.
        _WidgetState.SetState(SpotState::Inactive);
    }
}

void PlayerCampSpotUI::InitForIslandInfo(const std::string& playerProfileId, std::optional<DateTime> reservation,
                                         const std::string& nameOverride) {
    // Set before Init, because RequestName sends nothing while this name is filled.
    _PlayerName = nameOverride;
    // With no id the name takes its place: an empty id and the name "Ann" give Taken, not Free. If
    // both are empty, the spot is free.
    Init(playerProfileId.empty() ? nameOverride : playerProfileId, Direction::Right, reservation);
    // Init has just written a name or placeholder to the labels, so the override is written last.
    if (!_PlayerName.empty()) {
        SetPlayerName(_PlayerName);
    }
}

void PlayerCampSpotUI::RequestName() {
    if (!_PlayerName.empty()) {
        return;
    }
    if (_PlayerID.empty()) {
        _NeedRequestPlayerName = false;
        return;
    }
    // A busy answer keeps the flag set, and WhenUpdated asks again on the next update; any other
    // answer ends the retries.
    _NeedRequestPlayerName =
        PlayerProfile::Client().RequestPlayerNameById(_PlayerID, {this, &PlayerCampSpotUI::SetPlayerName}).Busy;
}

// Changes only the labels. _PlayerName stays as it is, so a name delivered here does not block
// later requests.
void PlayerCampSpotUI::SetPlayerName(const std::string& playerName) {
    for (const Ref<LocalizeTextAssigner>& label : PlayerName) {
        if (label) {
            label->SetText(playerName);
        }
    }
}

void PlayerCampSpotUI::InviteClicked() {
    FriendsListMenu::Show(FriendsListMenu::Model(FriendsListMenu::ETab::Friends, 0, 0));
}

// Compares the camp's flag with the state on show. Signs set up without a camp, as in the island
// information, never report a change.
bool PlayerCampSpotUI::InactivityChanged() const {
    if (!_PlayerCamp) {
        return false;
    }
    const bool shownInactive = CurrentState() == SpotState::Inactive;
    return _PlayerCamp->IsInactivePlayer != shownInactive;
}

void PlayerCampSpotUI::WhenUpdated() {
    Super::WhenUpdated();
    if (!_PlayerID.empty() && _NeedRequestPlayerName) {
        RequestName();
    }
    const Ref<Transform> attached = AttachedTransform();
    // Copies the anchor's effective visibility, so hiding a parent of the anchor hides the picture
    // too.
    if (attached && attached->GetSceneObject().ActiveInHierarchy() != GetSceneObject().ActiveSelf()) {
        GetSceneObject().SetActive(attached->GetSceneObject().ActiveInHierarchy());
    }
    const Ref<Camera> main = Camera::Main();
    if (main && attached) {
        const Ref<IslandCamera> map = main->GetComponent<IslandCamera>();
        const Vector2 curvature = map ? map->Curvature : Vector2();
        // Recomputed on each update, because the bent position depends on the camera as well as
        // the anchor. A camera without IslandCamera passes zero curvature.
        SetWorldPos(WorldCurvature::Bend(attached->Position(), main->GetTransform().Position(), curvature));
    }
    if (InactivityChanged()) {
        InitWithCamp(_PlayerCamp, _ReverseDir);
    }
}

void PlayerCampSpotUI::UpdateLocalUserAvatar() {
    if (!PlayerProfile::IsConnectedWithGamcenter() || !SocialPlatformWrapper::IsInstantiated()) {
        return;
    }
    try {
        const Ref<Texture> picture = SocialPlatformWrapper::Instance().GetProfilePicture();
        // Keeps the current sprite when the texture is the same or too small: 16 by 16 is
        // accepted, 15 by 64 is not.
        if (!picture || picture == _CurrUserAvatar || picture->Width() < MinAvatarPixels ||
            picture->Height() < MinAvatarPixels) {
            return;
        }
        // This widget creates the sprite and so destroys the old one before replacing it; for the
        // texture it only swaps its reference.
        if (_CurrUserAvatarSprite) {
            Destroy(*_CurrUserAvatarSprite);
        }
        _CurrUserAvatar = picture;
        _CurrUserAvatarSprite = Sprite::Create(
            picture, Engine::Rect(0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height())));
        if (Picture) {
            Picture->SetIcon(_CurrUserAvatarSprite);
        }
    } catch (const std::exception& exception) {
        // A failed avatar update is logged and goes no further, so the caller carries on.
        Dbg::Error("UpdateLocalUserAvatar: Something went wrong! {0}", exception.what());
    }
}

// Releases the sprite made for the avatar and ends the subscription that Init adds for the
// player's own camp.
void PlayerCampSpotUI::WhenDestroyed() {
    Super::WhenDestroyed();
    if (_CurrUserAvatarSprite) {
        Destroy(*_CurrUserAvatarSprite);
    }
    _CurrUserAvatar = nullptr;
    Signal<PlayerStateChangedEvent>::Event -= {this, &PlayerCampSpotUI::OnPlayerStateChanged};
}

} // namespace Vantreel
