/*
 * Presents a side mission on the island map through a reward model, a tap offer and an overhead
 * widget that follow the selection. InitWithIslandObject places the reward model chosen from the
 * horde, and LinkLocationObject ties the view to its location. Selected bounces and hides the
 * reward and opens the offer and the widget; Deselected destroys the widget and brings the reward
 * back. UpdateRegular turns a tap on the reward into a selection, feeds the widget the remaining
 * time and marks the view for cleanup once the mission has expired.
 */
#include "ui/map/IslandSideMissionView.h"

#include "engine/physics/Collider.h"
#include "engine/rendering/Sprite.h"
#include "engine/tween/Tweens.h"
#include "framework/content/ContentManager.h"
#include "game/session/InputController.h"
#include "metagame/island/GameModeConfig.h"
#include "metagame/island/IslandHorde.h"
#include "metagame/items/GameItemConfig.h"
#include "network/session/Session.h"
#include "tutorial/IslandTutorialManager.h"
#include "ui/hud/TapInfoView.h"
#include "ui/hud/WorldWidget.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/island/IslandMessages.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandPlayerCampView.h"
#include "ui/map/IslandSideMissionOverheadUI.h"
#include "ui/map/IslandVisual.h"

namespace Vantreel {

REFLECT(IslandSideMissionView, type) {
    type.FIELD(ModelPositionClone).FIELD(OverHeadUIPrefab).FIELD(Reward3DTr);
}

namespace {

constexpr std::string_view FlatModelSuffix = "_2D";
constexpr float BounceScale = 0.75f;
constexpr float BounceSeconds = 0.1f;
constexpr float OverheadDiscRadius = -0.5f;
constexpr float OverheadHeight = 1;

} // namespace

// The second value is the suffix to instantiate with, empty for the plain model. With three
// rewards of which just the third has a "_2D" variant, the third wins over the first. If none has
// one, only the first reward is tried, and a missing config or model there gives nullopt, not the
// second reward's model.
std::optional<std::pair<WeakAssetReference, std::string>>
IslandSideMissionView::ChooseRewardModel(const IslandHorde& horde) {
    for (const GameItemReward& reward : horde.Rewards) {
        const Ref<GameItemConfig> config = reward.ItemConfig.Get().As<GameItemConfig>();
        if (config && config->Default()) {
            const WeakAssetReference model = config->Default()->ItemPrefab();
            if (!model.IsNullOrEmpty() && ContentManager::Exists(model, FlatModelSuffix)) {
                return std::pair(model, std::string(FlatModelSuffix));
            }
        }
    }
    if (horde.Rewards.empty()) {
        return std::nullopt;
    }
    const Ref<GameItemConfig> first = horde.Rewards.front().ItemConfig.Get().As<GameItemConfig>();
    if (!first || !first->Default() || first->Default()->ItemPrefab().IsNullOrEmpty()) {
        return std::nullopt;
    }
    return std::pair(first->Default()->ItemPrefab(), std::string());
}

void IslandSideMissionView::InitWithIslandObject(const Shared<BaseIslandObject>& islandObject) {
    IslandObjectView::InitWithIslandObject(islandObject);
    const Shared<IslandHorde> horde = Horde();
    const auto model = horde ? ChooseRewardModel(*horde) : std::nullopt;
    if (model && Reward3DTr) {
        _RewardModel = ContentManager::Instantiate<SceneObject>(model->first, model->second);
        if (_RewardModel) {
            // The position is zeroed while the model has no parent yet. EKeep::Local then carries
            // that zero over as the local offset, so the model sits exactly on Reward3DTr.
            _RewardModel->GetTransform().SetPosition(Vector3());
            _RewardModel->GetTransform().SetParent(Reward3DTr, EKeep::Local);
            // The reward's resting offset from this view, which UpdateRegular hands to
            // AnimateReward on each call.
            anchorOffset = Reward3DTr->Position() - GetTransform().Position();
        }
    }
    _RewardCollider = Reward3DTr ? Reward3DTr->GetComponent<Collider>() : nullptr;
}

void IslandSideMissionView::LinkLocationObject(Ref<Transform> location) {
    Super::LinkLocationObject(location);
    IslandMapViews::LinkNestedModel(*this, location, ModelPositionClone, _ColliderTr, _InitialModelTransformScale);
}

bool IslandSideMissionView::IsRewardShown() const {
    return Reward3DTr && Reward3DTr->GetSceneObject().ActiveSelf();
}

void IslandSideMissionView::HideReward() {
    if (Reward3DTr) {
        Reward3DTr->GetSceneObject().SetActive(false);
    }
}

void IslandSideMissionView::Selected() {
    Super::Selected();
    if (Reward3DTr) {
        _Bounce.Kill();
        const Vector3 scale = Reward3DTr->LocalScale();
        // The current scale is read first because it is also the target of the second step: a
        // reward at scale 2 shrinks to 1.5 in 0.1 s, grows back to 2 in another 0.1 s and is then
        // hidden by the callback.
        _Bounce = Tweens::Sequence()
                      .Append(Tweens::Scale(Reward3DTr, scale * BounceScale, BounceSeconds))
                      .Append(Tweens::Scale(Reward3DTr, scale, BounceSeconds))
                      .AppendCallback({this, &IslandSideMissionView::HideReward})
                      .SetTarget(Reward3DTr);
    }
    ShowObjectUI();
}

void IslandSideMissionView::Deselected() {
    Super::Deselected();
    if (OverHeadUI) {
        Destroy(OverHeadUI->GetSceneObject());
        OverHeadUI = nullptr;
    }
    // A deselected mission shows its reward, also when the bounce has not ended or no widget was made.
    _Bounce.Kill(true);
    // Activation has to follow the kill, so that a HideReward callback run while the sequence ends
    // can't leave the reward hidden.
    if (Reward3DTr) {
        Reward3DTr->GetSceneObject().SetActive(true);
    }
}

// Opens the offer anew on each call but makes the widget only once; it stays until Deselected
// destroys it. Nothing is opened while the view has related messages or its message panel is
// showing.
void IslandSideMissionView::ShowObjectUI() {
    if (HasRelatedMessages() || IslandMessages::IsShowingView(this)) {
        return;
    }
    TapInfoView::Show1(ModelPositionClone, false,
                       TapInfoView::UIButtonSettings(
                           nullptr, GlobalIslandVisualConfig::Instance()->IslandSideMissionButtonIcon.Load<Sprite>(),
                           SafeDelegate<>(this, &IslandSideMissionView::AttackHorde), false, true));
    TapInfoView::SetInteractable(!IslandTutorialManager::BlockingHordeFight());
    if (OverHeadUI) {
        return;
    }
    const Ref<Component> widget = WorldWidgetCanvas::CreateWidget(
        OverHeadUIPrefab, IslandSideMissionOverheadUI::StaticType(), Ref<Transform>(&GetTransform()));
    OverHeadUI = widget.As<IslandSideMissionOverheadUI>();
    if (!OverHeadUI) {
        return;
    }
    if (const Ref<WorldWidget> world = OverHeadUI->GetComponent<WorldWidget>()) {
        world->WorldBoundingDiscRadius = OverheadDiscRadius;
        world->WorldHeightOffset = OverheadHeight;
    }
    const Shared<IslandHorde> horde = Horde();
    // The mission kind is written once, when the widget is made, and only if the whole config
    // chain is present. The time is left to UpdateRegular.
    if (horde && horde->MissionConfig() && horde->MissionConfig()->GameModeCfg) {
        OverHeadUI->UpdateMissionTypeUI(horde->MissionConfig()->GameModeCfg->GameMode);
    }
}

// The panel opens before the selection changes, because Selected calls ShowObjectUI, which opens
// no offer while IslandMessages reports this view as showing.
void IslandSideMissionView::MessageButtonClicked() {
    IslandMessages::Show(ModelPositionClone, this);
    if (const Ref<IslandVisual> visual = IslandVisual::Current()) {
        visual->SetSelectedObject(this);
    }
}

bool IslandSideMissionView::BelongsToIslandObject(const Transform& tr) const {
    return Super::BelongsToIslandObject(tr) || &tr == ModelPositionClone.Get();
}

void IslandSideMissionView::UpdateRegular() {
    Super::UpdateRegular();
    const Shared<IslandHorde> horde = Horde();
    if (!horde) {
        return;
    }
    const InputController::InputValues input = InputController::CurrentInput();
    // The tap must have hit the transform that carries the reward's collider; without a collider
    // the reward can't be tapped.
    if (input.InputGesture == InputController::EInputGestures::Tap && _RewardCollider &&
        input.InputObject == Ref<Transform>(&_RewardCollider->GetTransform())) {
        Select();
    }
    AnimateReward(Reward3DTr, anchorOffset);
    // Zero still counts as running: only a server time past ExpiresAt, say by one second, gives a
    // negative span and sets the mark.
    const TimeSpan remaining = horde->ExpiresAt - Session::ServerTime();
    if (remaining < TimeSpan()) {
        MarkedForCleanup = true;
    }
    if (OverHeadUI) {
        OverHeadUI->UpdateTimeUI(remaining);
    }
}

} // namespace Vantreel
