/*
 * Drives the speech bubble over an island object. UpdateUI takes the view and its unread count,
 * shows the oldest message and asks for the sender's name; Expand and Collapse animate the
 * container through the one tween in _Sequence, and Expand also marks the message as read. Read
 * marks are device preferences, kept per object and for one island at a time, with a numbered list
 * of the marked objects so that they can be found and deleted again. WhenUpdated repeats the name
 * request while it is needed and keeps the bubble on its target.
 */
#include "ui/island/IslandObjectMessage.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/WorldCurvature.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/LocalizeTextAsset.h"
#include "framework/signals/Signal.h"
#include "metagame/island/Island.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/island/IslandMessages.h"
#include "ui/map/IslandCamera.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/LocalizeTextAssigner.h"

namespace Vantreel {

REFLECT(IslandObjectMessage, type) {
    type.FIELD(State).FIELD(MessageCount).FIELD(PlayerName).FIELD(Message).FIELD(ExpandedContainer);
    type.FIELD(ExpandedContainerCanvasGroup).HANDLER(CollapsedMessageButtonClicked);
}

namespace {

constexpr std::string_view SavedIslandKey = "MessagesSavedForIsland";
constexpr std::string_view KnownObjectsKey = "KnownIslandObjects";
constexpr float ExpandSeconds = 0.1f;
constexpr float NextMessageSeconds = 0.1f;

// One key per object: the id "a1" gives "LastReadMessages_a1".
std::string ReadMarkKey(std::string_view objectId) {
    return Format("LastReadMessages_{0}", objectId);
}

// One key per position in the list of marked objects, counted from 0; KnownObjectsKey holds the
// length.
std::string KnownObjectKey(int index) {
    return Format("KnownIslandObject_{0}", index);
}

} // namespace

void IslandObjectMessage::WhenCreated() {
    Super::WhenCreated();
    // The state machine has to be built from the State property before a state can be set on it.
    _WidgetState = ActivityState<WidgetState>(State);
    _WidgetState.SetState(WidgetState::Collapsed);
    Signal<IslandObjectSelectionChangedSignal>::Event += {this, &IslandObjectMessage::OnSelectionChanged};
}

void IslandObjectMessage::WhenDestroyed() {
    Signal<IslandObjectSelectionChangedSignal>::Event -= {this, &IslandObjectMessage::OnSelectionChanged};
    Super::WhenDestroyed();
}

void IslandObjectMessage::OnSelectionChanged(const IslandObjectSelectionChangedSignal& signal) {
    // With nothing selected the bubble shows; a selection leaves only the selected object's
    // bubble.
    GetSceneObject().SetActive(!signal.Selection || signal.Selection == _Object);
}

// The count and _Object are updated before the early return, so they are current even for a view
// with no message to show.
void IslandObjectMessage::UpdateUI(Ref<IslandObjectView> view, int count) {
    for (const Ref<LocalizeTextAssigner>& label : MessageCount) {
        if (label) {
            label->SetText(count);
        }
    }
    _Object = view;
    if (!view || !view->HasRelatedMessages() || !view->OldestRelevantMessage) {
        return;
    }
    const IslandMessage& oldest = *view->OldestRelevantMessage;
    const std::vector<WeakAssetReference> options = IslandMessages::OptionsFor(*view);
    // Matched by asset GUID, the value that IslandMessages::MessageClicked sends as the message
    // id.
    const auto option = std::ranges::find(options, oldest.MessageId, &WeakAssetReference::AssetGUID);
    if (option == options.end()) {
        // No option list can show it: it counts as read, and the object's next message takes its place.
        _NeedRequestPlayerName = false;
        // std::exchange stores the new id and returns the old one, so a message is passed over
        // just once. The id is stored before UpdateMessageUI runs: if that call leads back here
        // with the same message, the second pass stops at once.
        if (std::exchange(_SkippedMessageId, oldest.ID) != oldest.ID) {
            MarkOldestAsRead();
            view->UpdateMessageUI();
        }
        return;
    }
    _SkippedMessageId.clear();
    // Set before the call, because RequestName clears the flag when there is no sender to ask for.
    _NeedRequestPlayerName = true;
    RequestName();
    if (Message) {
        Message->SetLoca(option->Load<LocalizeTextAsset>());
    }
}

void IslandObjectMessage::RequestName() {
    if (!_Object || !_Object->OldestRelevantMessage || _Object->OldestRelevantMessage->FromPlayerId.empty()) {
        _NeedRequestPlayerName = false;
        return;
    }
    const TryRequestProfileResult result = PlayerProfile::Client().RequestPlayerNameById(
        _Object->OldestRelevantMessage->FromPlayerId, {this, [this](const std::string& name) {
                                                           if (PlayerName) {
                                                               PlayerName->SetText(name);
                                                           }
                                                           _NeedRequestPlayerName = false;
                                                       }});
    // A busy profile service is asked again from WhenUpdated, which repeats the request for as
    // long as the flag is set.
    if (result.Busy) {
        _NeedRequestPlayerName = true;
    }
}

void IslandObjectMessage::MarkOldestAsRead() const {
    if (!_Object || !_Object->OldestRelevantMessage) {
        return;
    }
    const std::string islandId = Island::Client().IslandId();
    // The marks belong to a single island. On another one, the old marks go first and the new id
    // is saved after that.
    if (Preferences::GetString(SavedIslandKey) != islandId) {
        ClearMessageRelatedDevicePrefs();
        Preferences::SetString(SavedIslandKey, islandId);
    }
    const std::string objectId = _Object->ObjectID().value_or(std::string());
    // The mark itself shows that the object is already listed, so this test must come before the
    // mark is written. With two objects known, a new one is stored under KnownIslandObject_2 and
    // the length becomes 3.
    if (!Preferences::HasKey(ReadMarkKey(objectId))) {
        const int known = Preferences::GetInt(KnownObjectsKey, 0);
        Preferences::SetString(KnownObjectKey(known), objectId);
        Preferences::SetInt(KnownObjectsKey, known + 1);
    }
    Preferences::SetString(ReadMarkKey(objectId), std::to_string(_Object->OldestRelevantMessage->SendTime.Ticks()));
    Preferences::Save();
}

void IslandObjectMessage::Expand() {
    if (CurrentState() == WidgetState::Expanded) {
        return;
    }
    _WidgetState.SetState(WidgetState::Expanded);
    if (!_Sequence.IsPlaying() && ExpandedContainer) {
        ExpandedContainer->SetLocalScale(Vector3());
        if (ExpandedContainerCanvasGroup) {
            ExpandedContainerCanvasGroup->SetAlpha(0);
        }
    }
    if (_Object) {
        // Refreshed before the mark is written, so that the bubble opens on the message about to
        // be marked and does not move on to the next.
        _Object->UpdateMessageUI();
    }
    MarkOldestAsRead();
    _Sequence.Kill();
    if (ExpandedContainer) {
        _Sequence = Tweens::Sequence()
                        .Append(Tweens::Scale(ExpandedContainer, 1.0f, ExpandSeconds).SetEase(EEase::InCubic))
                        .SetTarget(ExpandedContainer);
        if (ExpandedContainerCanvasGroup) {
            // Joined, not appended: the fade runs beside the scaling, and both end after 0.1 s.
            _Sequence.Join(Tweens::Fade(ExpandedContainerCanvasGroup, 1, ExpandSeconds).SetEase(EEase::InCubic));
        }
    }
}

void IslandObjectMessage::Collapse() {
    if (CurrentState() == WidgetState::Collapsed) {
        return;
    }
    // A collapse during the opening animation shrinks from the size reached so far; at rest, the
    // container first gets its full size and alpha.
    if (!_Sequence.IsPlaying() && ExpandedContainer) {
        ExpandedContainer->SetLocalScale(Vector3::One);
        if (ExpandedContainerCanvasGroup) {
            ExpandedContainerCanvasGroup->SetAlpha(1);
        }
    }
    if (_Object) {
        _Object->UpdateMessageUI();
    }
    _Sequence.Kill();
    _Sequence = Tweens::Sequence().SetTarget(this);
    if (ExpandedContainer) {
        _Sequence.Append(Tweens::Scale(ExpandedContainer, 0.0f, ExpandSeconds).SetEase(EEase::InCubic));
    }
    if (ExpandedContainerCanvasGroup) {
        _Sequence.Join(Tweens::Fade(ExpandedContainerCanvasGroup, 0, ExpandSeconds).SetEase(EEase::InCubic));
    }
    // The state changes only when the shrinking is over, so CurrentState() still says Expanded
    // during the animation. The callback is appended even when there is no container to animate.
    _Sequence.AppendCallback({this, [this] { _WidgetState.SetState(WidgetState::Collapsed); }});
}

void IslandObjectMessage::SelectObject() const {
    if (const Ref<IslandVisual> visual = IslandVisual::Current()) {
        visual->SetSelectedObject(_Object);
    }
}

void IslandObjectMessage::NextMessage() {
    SelectObject();
    Collapse();
    // Extends the sequence that Collapse has just built. From an expanded bubble at rest, 0.1 s of
    // shrinking and a 0.1 s pause pass before the object is selected again.
    _Sequence.AppendInterval(NextMessageSeconds).AppendCallback({this, &IslandObjectMessage::SelectObject}).Play();
}

void IslandObjectMessage::CollapsedMessageButtonClicked() {
    SelectObject();
}

void IslandObjectMessage::ClearMessageRelatedDevicePrefs() {
    const int known = Preferences::GetInt(KnownObjectsKey, 0);
    for (int index = 0; index < known; ++index) {
        // The list entry supplies the object id for the mark's key, so the mark is deleted first
        // and the entry after it.
        Preferences::DeleteKey(ReadMarkKey(Preferences::GetString(KnownObjectKey(index))));
        Preferences::DeleteKey(KnownObjectKey(index));
    }
    // The next object to be marked starts the list again at 0.
    Preferences::SetInt(KnownObjectsKey, 0);
}

void IslandObjectMessage::WhenUpdated() {
    Super::WhenUpdated();
    if (_NeedRequestPlayerName) {
        RequestName();
    }
    const Ref<Transform> target = AttachedTransform();
    if (target && target->GetSceneObject().ActiveInHierarchy() != GetSceneObject().ActiveSelf()) {
        GetSceneObject().SetActive(target->GetSceneObject().ActiveInHierarchy());
    }
    const Ref<Camera> main = Camera::Main();
    if (!main || !target) {
        return;
    }
    const Ref<IslandCamera> map = main->GetComponent<IslandCamera>();
    const Vector2 curvature = map ? map->Curvature : Vector2();
    // Uses the target's position as bent by the camera's curvature, not its flat one, as the
    // message panel does.
    SetWorldPos(WorldCurvature::Bend(target->Position(), main->GetTransform().Position(), curvature));
}

} // namespace Vantreel
