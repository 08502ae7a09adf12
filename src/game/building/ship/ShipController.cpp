/*
 * Links the children of a container as ship parts and keeps them in one list, which the widget,
 * lock, layer and removal methods walk. Init has to run first, because it fills that list and adds
 * the provider of the pivots; until then the walks do nothing and a part serves as its own pivot.
 * In the trap placing state, each update turns a tap into a part selection and can show or hide
 * the widgets by where the camera looks. A selected part presents the items that wait for
 * collection, or else plays the tap sound.
 */
#include "game/building/ship/ShipController.h"

#include "app/config/GlobalFeatureToggleConfig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/rendering/Sprite.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/NestedPrefab.h"
#include "framework/effects/AttachmentPointProvider.h"
#include "framework/math/CollisionMath.h"
#include "framework/types/VectorXZ.h"
#include "game/EngineLayers.h"
#include "game/building/ship/ShipItem.h"
#include "game/building/ship/ShipPartWorldUIInstance.h"
#include "game/session/GameMain.h"
#include "game/session/InputController.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "tutorial/TutorialCutsceneMode.h"
#include "ui/campbuilding/ShipPartButton.h"
#include "ui/campbuilding/ShipPartWorldUI.h"
#include "ui/hud/GameItemMenuFasade.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/UIButtonBase.h"
#include "ui/menus/UIGameUtils.h"
#include "ui/shop/rewards/RewardsMenu.h"
#include "ui/system/IntroTrapZombieScreen.h"

namespace Vantreel {

REFLECT(ShipController, type) {
    type.FIELD(ShipObjectsContainer).FIELD(AttachmentPoints).FIELD(CameraDependentVisibility).FIELD(TapShipSound);
}

namespace {

bool IsBuildPhase() {
    return GameMain::ActiveStateId() == GameMain::EState::TrapPlacing;
}

bool ShipPartsDisabled() {
    return GlobalFeatureToggleConfig::Instance()->FeatureToggleDisableShipParts;
}

// A disabled widget counts as none, so callers have a single case to test.
Ref<ShipPartWorldUI> EnabledWidget(const SceneObject& part) {
    const Ref<ShipPartWorldUI> widget = part.GetComponent<ShipPartWorldUI>();
    return widget && widget->Enabled() ? widget : nullptr;
}

// With the new introduction switched off, everything goes to the rewards menu. Otherwise the items
// are split: two introductions and one other item show only the other item, while two
// introductions alone show two screens.
void PresentWaitingItems(const std::vector<Shared<BaseGameItem>>& waiting) {
    if (!GlobalFeatureToggleConfig::Instance()->FeatureToggleNewIntroduction) {
        RewardsMenu::Show(RewardsModel(waiting));
        return;
    }
    std::vector<Shared<BaseGameItem>> others;
    std::vector<IntroTrapZombieScreen::Model> introductions;
    for (const Shared<BaseGameItem>& item : waiting) {
        if (ShipPartWorldUIInstance::IsIntroduction(*item)) {
            introductions.push_back(ShipPartWorldUIInstance::Introduction(item));
        } else {
            others.push_back(item);
        }
    }
    // Other rewards win: the introductions are then dropped.
    if (!others.empty()) {
        RewardsMenu::Show(RewardsModel(others));
        return;
    }
    for (IntroTrapZombieScreen::Model& introduction : introductions) {
        IntroTrapZombieScreen::Show(std::move(introduction));
    }
}

} // namespace

// The provider doubles as the mark that Init has run, so a second call cannot list the parts
// twice. It is set before the container is checked, so a container assigned later is not linked by
// calling Init again.
void ShipController::Init() {
    if (_APProvider) {
        return;
    }
    _APProvider = GetSceneObject().AddComponent<AttachmentPointProvider>();
    if (AttachmentPoints) {
        _APProvider->Add(GetTransform(), *AttachmentPoints);
    }
    if (!ShipObjectsContainer) {
        return;
    }
    for (int index = 0; index < ShipObjectsContainer->ChildCount(); ++index) {
        LinkPart(ShipObjectsContainer->GetChild(index).GetSceneObject());
    }
}

// Makes one child tappable and adds it to the list. A child without a ShipItem or without its
// config is left as it is.
void ShipController::LinkPart(SceneObject& part) {
    const Ref<ShipItem> item = part.GetComponent<ShipItem>();
    const Ref<GameItemConfig> config = item ? item->ItemConfig() : nullptr;
    if (!config) {
        return;
    }
    // A part keeps a collider of its own; the box is only for parts that have none.
    if (!part.GetComponent<Collider>()) {
        part.AddComponent<BoxCollider>();
    }
    // The tap ray finds colliders with a body.
    const Ref<Rigidbody> body = part.GetComponent<Rigidbody>();
    (body ? body : part.AddComponent<Rigidbody>())->IsKinematic = true;
    // A part with an invalid id has its collider and body by now, but joins neither the list nor
    // the Buildable layer.
    if (!config->ConfigId.IsValid()) {
        Dbg::Error(config, "Ship item config not valid!?");
        return;
    }
    // The widget is judged here once: one that is disabled now stays out of the later walks, even
    // if it is enabled afterwards.
    _ShipParts.push_back({config->ConfigId, &part.GetTransform(), EnabledWidget(part)});
    part.SetLayer(EngineLayers::Buildable);
}

void ShipController::CreateShipUI() {
    for (const Part& part : _ShipParts) {
        if (part.Widget) {
            part.Widget->Create();
        }
    }
}

// Creates a button for a part that the camp's inventory holds, and remembers it in
// _ShipPartButtons. The button is left inactive, so something else has to switch it on.
void ShipController::SetupShipPartButton(const GameItemConfigIdentifier& itemConfId, Ref<SceneObject> origGo,
                                         Ref<Transform> origTr) {
    const Shared<InventoryItem> item = PlayerProfile::Camp().FindInventoryItem(itemConfId);
    if (!item || !item->Config()) {
        return;
    }
    const Ref<ShipPartButton> button =
        WorldWidgetCanvas::CreateWidget<ShipPartButton>(GlobalUIConfig::Instance()->ShipButtonPrefab);
    if (!button) {
        return;
    }
    if (button->Icon) {
        button->Icon->SetSprite(item->Config()->GetIcon().Load<Sprite>());
    }
    // With an object given, the button follows that object's pivot and origTr is not used.
    button->targetTr = origGo ? GetShipPartPivotTransform(*origGo) : origTr;
    button->targetObj = origGo;
    button->controller = this;
    button->GetSceneObject().SetActive(false);
    _ShipPartButtons.push_back(button);
}

void ShipController::ShowShipPartUI(bool animated) {
    for (const Part& part : _ShipParts) {
        if (part.Widget) {
            part.Widget->Show(animated);
        }
    }
}

void ShipController::HideShipPartUI(bool animated) {
    for (const Part& part : _ShipParts) {
        if (part.Widget) {
            part.Widget->Hide(animated);
        }
    }
}

void ShipController::SetLocked(bool locked) {
    for (const Part& part : _ShipParts) {
        if (part.Widget) {
            locked ? part.Widget->Lock() : part.Widget->Unlock();
        }
        // The transform is tested because the list keeps its entry when a part's object is gone.
        if (const Ref<ShipItem> item = part.Transform ? part.Transform->GetComponent<ShipItem>() : nullptr) {
            locked ? item->Lock() : item->Unlock();
        }
    }
}

// Removes the widget and the ShipItem from the parts that are not skipped. The scene objects and
// their list entries stay, so only the behaviour goes. Empty configs in the argument match
// nothing.
void ShipController::DestroyShipPart(const std::vector<Ref<GameItemConfig>>& skipedShipParts) {
    for (const Part& part : _ShipParts) {
        const bool skipped = std::ranges::any_of(skipedShipParts, [&part](const Ref<GameItemConfig>& config) {
            return config && config->ConfigId == part.ConfigId;
        });
        if (skipped || !part.Transform) {
            continue;
        }
        // The component is looked up anew because part.Widget is empty for a widget that was
        // disabled when it was linked.
        if (const Ref<ShipPartWorldUI> widget = part.Transform->GetComponent<ShipPartWorldUI>()) {
            Destroy(widget);
        }
        if (const Ref<ShipItem> item = part.Transform->GetComponent<ShipItem>()) {
            Destroy(item);
        }
    }
}

// Changes the layer of the model instance only; the part's own object keeps the one that LinkPart
// gave it.
void ShipController::SetShipPartsLayer(int layer) {
    for (const Part& part : _ShipParts) {
        const Ref<NestedPrefab> model = part.Transform ? part.Transform->GetComponent<NestedPrefab>() : nullptr;
        if (model && model->Instance) {
            model->Instance->GetSceneObject().SetLayer(layer);
        }
    }
}

Ref<Transform> ShipController::GetShipPartPivotTransform(const SceneObject& shipPart) const {
    // A part named "NestedSail" becomes "nestedsail" and then "sail", the name whose attachment
    // point is looked up. Without such a point the part's own transform is returned, so the result
    // is not null and GetShipPartPivot can use it directly.
    const std::string pivotName = Strings::Replace(Strings::ToLower(shipPart.Name()), "nested", "");
    if (const Ref<AttachmentPoint> pivot = _APProvider ? _APProvider->Find(HashString(pivotName)) : nullptr) {
        return &pivot->GetTransform();
    }
    return &shipPart.GetTransform();
}

Vector3 ShipController::GetShipPartPivot(const SceneObject& shipPart) const {
    return GetShipPartPivotTransform(shipPart)->Position();
}

void ShipController::WhenUpdated() {
    if (!IsBuildPhase() || !InputController::Instance()) {
        return;
    }
    // The toggle stops taps only; the widgets still follow the camera.
    if (!ShipPartsDisabled()) {
        UpdateTap();
    }
    if (CameraDependentVisibility) {
        UpdateVisibility();
    }
}

void ShipController::UpdateTap() {
    const InputController::InputValues input = InputController::CurrentInput();
    // A tap that the interface has taken is dropped, so that it does not also select the part
    // behind it.
    if (input.InputGesture != InputController::EInputGestures::Tap || !input.InputObject ||
        UIGameUtils::HasGuiFocus() || UIButtonBase::UIButtonClickedThisFrame()) {
        return;
    }
    OnShipPartSelected(&input.InputObject->GetSceneObject());
}

// Takes the point at the ship's height that the middle of the screen looks at, and shows the
// widgets when it is near the ship. When the ray gives no such point, the widgets stay as they
// are.
void ShipController::UpdateVisibility() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Ray ray = camera->ScreenPointToRay(
        {static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f});
    const Vector3 shipPosition = GetTransform().Position();
    const std::optional<Vector3> lookedAt = CollisionMath::GetFloorPoint(ray.Origin, ray.Direction, shipPosition.y);
    if (!lookedAt) {
        return;
    }
    // Height is left out: an offset of 3 along x and 4 along z gives 9 + 16 = 25. A setting of 25
    // still shows the widgets there, so it stands for 5 metres.
    const float squaredDistance = VectorXZ(*lookedAt - shipPosition).SqrMagnitude();
    // The setting is compared with the squared distance, as the widgets' tuning expects.
    if (squaredDistance > GlobalUIConfig::Instance()->ShowShipUIRadius) {
        // This branch or the other runs on every update, so Show and Hide have to bear being
        // called repeatedly.
        HideShipPartUI(true);
    } else {
        ShowShipPartUI(true);
    }
}

void ShipController::OnShipPartSelected(Ref<SceneObject> shipPart) {
    if (TutorialCutsceneMode::IsActive || !IsBuildPhase() || !shipPart) {
        return;
    }
    const Ref<ShipItem> item = shipPart->GetComponent<ShipItem>();
    const Ref<GameItemConfig> config = item ? item->ItemConfig() : nullptr;
    // The part also has to be in the camp's inventory; one that the player lacks does not react.
    if (!item || !item->IsInteractable() || !config || !PlayerProfile::Camp().FindInventoryItem(config->ConfigId)) {
        return;
    }
    const Ref<ShipPartWorldUI> widget = EnabledWidget(*shipPart);
    // Without an enabled widget the list is empty, and the tap goes on to the sound.
    if (const auto waiting = widget ? widget->CurrWaitForCollectItem() : std::vector<Shared<BaseGameItem>>();
        !waiting.empty()) {
        PresentWaitingItems(waiting);
        return;
    }
    // The sound is left out while the item menu is open.
    if (!GameItemMenuFasade::IsShown()) {
        SoundManager::Play(TapShipSound, Vector3::Zero);
    }
}

} // namespace Vantreel
