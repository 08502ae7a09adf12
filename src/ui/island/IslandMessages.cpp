/*
 * Runs the single message panel from opening to sending. Show picks the options for the kind of
 * view and attaches the panel to its target; a click checks the spam window, hands the message to
 * a coroutine and starts the fade. The panel closes in one of two ways: WhenUpdated ends a running
 * fade, and WhenLateUpdated calls Hide on the frame kept in _HideOnFrame. The static _Instance is
 * shared by the whole interface and may be empty at any time.
 */
#include "ui/island/IslandMessages.h"

#include "app/config/GlobalLocalizationConfigs.h"
#include "app/config/GlobalTutorialConfig.h"
#include "app/config/MetaGameGlobalConfig.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/WorldCurvature.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/CoroutineManager.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "game/session/InputController.h"
#include "metagame/island/Island.h"
#include "metagame/island/IslandHorde.h"
#include "network/session/Session.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/map/IslandCamera.h"
#include "ui/map/IslandHordeView.h"
#include "ui/map/IslandPlayerCampView.h"
#include "ui/map/IslandSideMissionView.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/LocalizeTextAssigner.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/system/popups/TextPopup.h"

namespace Vantreel {

REFLECT(IslandMessages, type) {
    type.FIELD(Buttons).FIELD(TextAssigner).HANDLER(MessageClicked).HANDLER(HideDelayed);
}

namespace {

/// Alpha per second of the fade after a message was chosen.
constexpr float FadeSpeed = 2;
constexpr float SendRetrySeconds = 0.5f;
constexpr int MaxBusyChecks = 10;

// Text that std::stoll cannot parse, or a number out of its range, gives a default DateTime and
// the exception goes no further. With no entry stored, the time is read from 0 ticks.
DateTime LastPost() {
    try {
        return DateTime::FromTicks(std::stoll(Preferences::GetString(IslandMessages::LastPostedMessageKey, "0")));
    } catch (const std::exception&) {
        return DateTime();
    }
}

void ShowNotSent() {
    TextPopup::Show(Localize(GlobalLocalizationConfigs::Instance()->MessageWasNotSentPopup));
}

} // namespace

std::vector<WeakAssetReference> IslandMessages::OptionsFor(const IslandObjectView& view) {
    const GlobalLocalizationConfigs& texts = *GlobalLocalizationConfigs::Instance();
    if (const auto* horde = dynamic_cast<const IslandHordeView*>(&view)) {
        const Shared<IslandHorde> island = horde->Horde();
        // A view whose horde is gone gets the ordinary horde options.
        return island && island->IsBoss() ? texts.BossMessageOptions : texts.HordeMessageOptions;
    }
    if (dynamic_cast<const IslandSideMissionView*>(&view)) {
        return texts.SideMissionMessageOptions;
    }
    if (dynamic_cast<const IslandPlayerCampView*>(&view)) {
        return texts.PlayerCampMessageOptions;
    }
    Dbg::Error("IslandMessages: Cannot deduce type from IslandObjectView");
    return {};
}

// Creates the panel on demand. A failed creation leaves _Instance empty, so the next call tries
// again.
Ref<IslandMessages> IslandMessages::Instance() {
    if (!_Instance) {
        _Instance = WorldWidgetCanvas::CreateWidget<IslandMessages>(GlobalUIConfig::Instance()->IslandMessagesPrefab);
        if (_Instance) {
            _Instance->GetSceneObject().SetActive(false);
        }
    }
    return _Instance;
}

void IslandMessages::Show(Ref<Transform> target, Ref<IslandObjectView> view) {
    if (GlobalTutorialConfig::Instance()->IsPlayerOnTutorialIsland()) {
        return;
    }
    if (const Ref<IslandMessages> panel = Instance()) {
        panel->ShowInt(target, view);
    }
}

// Reads _Instance directly, because going through Instance() would create a panel just to close
// it.
void IslandMessages::Hide() {
    if (!_Instance || !_Instance->GetSceneObject().ActiveSelf()) {
        return;
    }
    // Without a target view, clicks and the late update do nothing more. A fade still in progress
    // keeps the panel active until WhenUpdated has brought its alpha to zero.
    _Instance->_TargetView = nullptr;
    if (!_Instance->_FadeOut) {
        _Instance->GetSceneObject().SetActive(false);
    }
    if (const Ref<IslandVisual> visual = IslandVisual::Current()) {
        visual->UpdatePlayerSignActivity();
    }
}

bool IslandMessages::IsShowing() {
    return _Instance && _Instance->GetSceneObject().ActiveSelf();
}

bool IslandMessages::IsShowingView(Ref<IslandObjectView> view) {
    return IsShowing() && view && _Instance->_TargetView == view;
}

void IslandMessages::DestroyInstance() {
    if (_Instance) {
        Destroy(_Instance->GetSceneObject());
    }
    _Instance = nullptr;
}

void IslandMessages::WhenCreated() {
    Super::WhenCreated();
    _CanvasGr = GetComponent<CanvasGroup>();
}

void IslandMessages::WhenDestroyed() {
    // Only the current panel clears the pointer, so one that is destroyed late cannot wipe out its
    // successor.
    if (_Instance == this) {
        _Instance = nullptr;
    }
    Super::WhenDestroyed();
}

void IslandMessages::ShowInt(Ref<Transform> target, Ref<IslandObjectView> view) {
    _Assets = view ? OptionsFor(*view) : std::vector<WeakAssetReference>();
    // Buttons, labels and options are matched by index: with four buttons and three options, slots
    // 0 to 2 are shown and slot 3 is hidden.
    for (std::size_t slot = 0; slot < Buttons.size(); ++slot) {
        if (Buttons[slot]) {
            Buttons[slot]->GetSceneObject().SetActive(slot < _Assets.size());
        }
        if (slot < _Assets.size() && slot < TextAssigner.size() && TextAssigner[slot]) {
            TextAssigner[slot]->SetLoca(_Assets[slot].Load<LocalizeTextAsset>());
        }
    }
    AttachToTransform(target);
    _TargetView = view;
    GetSceneObject().SetActive(true);
    // A fade left from an earlier message would otherwise carry on and close the reopened panel.
    _FadeOut = false;
    if (_CanvasGr) {
        _CanvasGr->SetAlpha(1);
    }
    // Keeps the tap that opened the panel from closing it: shown on frame 100, it ignores taps
    // through frame 101. The next line drops a close still pending from before.
    _IgnoreTapHideUntilFrame = Time::FrameCount() + 1;
    _HideOnFrame = -1;
}

// Handles the button at this index. The fade and the clearing of the selection happen whether or
// not the spam window lets the message through.
void IslandMessages::MessageClicked(int index) {
    if (!_TargetView || index < 0 || index >= std::ssize(_Assets)) {
        return;
    }
    _FadeOut = true;
    const DateTime now = Session::ServerTime();
    const double window = MetaGameGlobalConfig::Instance()->MessagePingSpamProtectInSeconds;
    // With a window of 10 s, a click 9 s after the last post is refused and one after exactly 10 s
    // is accepted.
    if (LastPost() + TimeSpan::FromSeconds(window) > now) {
        TextPopup::Show(Localize(GlobalLocalizationConfigs::Instance()->AntiSpamMessage));
    } else {
        // The time is stored before the sending starts, so a message that fails later still counts
        // for the spam window.
        Preferences::SetString(LastPostedMessageKey, std::to_string(now.Ticks()));
        Preferences::Save();
        // The limit only brings up a hint; the message is sent all the same.
        if (_TargetView->MaxMessageLimitReached()) {
            TextPopup::Show(Localize(GlobalLocalizationConfigs::Instance()->MaxMessagesHint));
        }
        // The panel fades out before the server may be free, so the sending outlives it.
        CoroutineManager::StartSafeCoroutine(SendMessage(_TargetView->ObjectID().value_or(std::string()),
                                                         _Assets[static_cast<std::size_t>(index)].AssetGUID));
        // Leaves just the chosen message visible during the fade. std::cmp_equal compares the
        // unsigned slot with the signed index without a conversion.
        for (std::size_t slot = 0; slot < Buttons.size(); ++slot) {
            if (Buttons[slot]) {
                Buttons[slot]->GetSceneObject().SetActive(std::cmp_equal(slot, index));
            }
        }
    }
    if (const Ref<IslandVisual> visual = IslandVisual::Current()) {
        visual->SetSelectedObject(nullptr);
    }
}

// Both ids are taken by value, since the coroutine must own them after MessageClicked has
// returned.
Routine IslandMessages::SendMessage(std::string objectId, std::string messageId) {
    for (int attempts = 0; Island::Client().CheckIfCanSendMessage(objectId, messageId).Busy;) {
        ++attempts;
        co_yield Seconds(SendRetrySeconds);
        // Tested after the wait, so ten busy answers cost ten waits of 0.5 s, and the popup then
        // appears without an eleventh check.
        if (attempts >= MaxBusyChecks) {
            ShowNotSent();
            co_return;
        }
    }
    Island::Client().SendMessage(objectId, messageId, {}, Callback<void()>([] { ShowNotSent(); }));
}

// Sets the close for the next frame, where WhenLateUpdated compares the number and calls Hide.
void IslandMessages::HideDelayed() {
    _HideOnFrame = Time::FrameCount() + 1;
}

void IslandMessages::WhenEnabled() {
    Super::WhenEnabled();
    // Places the panel as soon as it is enabled, without waiting for the next update to move it
    // from its old position.
    FollowTarget();
}

void IslandMessages::FollowTarget() {
    const Ref<Transform> target = AttachedTransform();
    // Mirrors the target's visibility, so that the panel goes away with an object that is switched
    // off.
    if (target && target->GetSceneObject().ActiveInHierarchy() != GetSceneObject().ActiveSelf()) {
        GetSceneObject().SetActive(target->GetSceneObject().ActiveInHierarchy());
    }
    const Ref<Camera> main = Camera::Main();
    if (!main || !target) {
        return;
    }
    const Ref<IslandCamera> map = main->GetComponent<IslandCamera>();
    // A main camera without an IslandCamera counts as having no curvature.
    const Vector2 curvature = map ? map->Curvature : Vector2();
    SetWorldPos(WorldCurvature::Bend(target->Position(), main->GetTransform().Position(), curvature));
}

void IslandMessages::WhenUpdated() {
    Super::WhenUpdated();
    FollowTarget();
    if (_FadeOut && _CanvasGr) {
        // At 2 alpha per second, a full fade takes half a second.
        _CanvasGr->SetAlpha(_CanvasGr->Alpha() - FadeSpeed * Time::DeltaTime());
        if (_CanvasGr->Alpha() <= 0) {
            _FadeOut = false;
            GetSceneObject().SetActive(false);
            if (const Ref<IslandVisual> visual = IslandVisual::Current()) {
                visual->UpdatePlayerSignActivity();
            }
        }
    }
}

void IslandMessages::WhenLateUpdated() {
    Super::WhenLateUpdated();
    if (!GetSceneObject().ActiveSelf() || !_TargetView) {
        return;
    }
    const int frame = Time::FrameCount();
    if (frame > _IgnoreTapHideUntilFrame) {
        const InputController::InputValues input = InputController::CurrentInput();
        // A tap on the interface asks for a close wherever it lands; a tap in the world does so
        // unless it hits the object that the panel belongs to.
        if (input.InputGesture == InputController::EInputGestures::UITap ||
            (input.InputGesture == InputController::EInputGestures::Tap &&
             !(input.InputObject && _TargetView->BelongsToIslandObject(*input.InputObject)))) {
            // One frame of delay lets a button click from the same tap still find _TargetView set,
            // which MessageClicked needs.
            _HideOnFrame = frame + 1;
        }
    }
    if (!AttachedTransform()) {
        _HideOnFrame = frame + 1;
    }
    if (_HideOnFrame == frame) {
        Hide();
    }
}

} // namespace Vantreel
