/*
 * Builds a widget and leader line for a ship part and shows or hides them together. WhenStarted
 * launches a routine that waits for the widget canvas and the game, then either removes the part's
 * components or builds both objects switched off. Create binds the inventory item and places
 * everything; called too early, it only leaves a request that the routine honours. Show and Hide
 * do nothing until placement has succeeded, and share one tween, _Fade, with _IsFadingOut telling
 * its direction. WhenUpdated keeps the widget on an anchor at the line's end.
 */
#include "ui/campbuilding/ShipPartWorldUI.h"

#include "engine/physics/Collider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/rendering/Billboard.h"
#include "framework/rendering/CustomLineRenderer.h"
#include "game/building/ship/ShipController.h"
#include "game/building/ship/ShipItem.h"
#include "game/building/ship/ShipPartWorldUIInstance.h"
#include "game/building/ship/ShipPartsCollection.h"
#include "game/level/LevelInstance.h"
#include "game/level/LevelVariation.h"
#include "game/session/GameMain.h"
#include "metagame/island/IslandMissionConfig.h"
#include "metagame/items/GameItemConfig.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/hud/WorldWidget.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/GlobalUIConfig.h"
#include "ui/menus/UIButtonBase.h"

namespace Vantreel {

REFLECT(ShipPartWorldUI, type) {
    type.FIELD(PrefabLink).FIELD(LineType).FIELD(_LineWidth);
}

namespace {

// Takes a pointer to member, so that callers name the slot to compare with. False without a parts
// collection, which in the tutorial means the part is not offered.
bool IsPart(const ShipItem& item, WeakAssetReference ShipPartsCollection::* part) {
    const Ref<ShipPartsCollection> parts = ShipPartsCollection::Instance();
    return parts && parts->IsEqualToShipPart(item.ItemConfig(), *parts.*part);
}

std::string ActiveVariationName() {
    const Ref<LevelInstance> level = LevelInstance::Instance();
    return level && level->ActiveVariation ? level->ActiveVariation->Name : std::string();
}

} // namespace

// Missions are matched by name. Without a mission or a ShipItem the answer is true, so the item
// must be set before asking; StartUp does that.
bool ShipPartWorldUI::IsAvailableInTutorial() const {
    const Ref<IslandMissionConfig> mission = GameMain::Mission();
    if (!mission || !_ShipItem) {
        return true;
    }
    const std::string name = mission->Name();
    if (name == "Island_Tutorial_PlayerCamp_1") {
        return false;
    }
    if (name == "Island_Tutorial_PlayerCamp_2") {
        const std::string variation = ActiveVariationName();
        // The variation's name narrows the second mission to one part, Bridge or Foundry; a name
        // with neither marker, or no active variation, offers each part.
        if (variation.find("TutorialBuildPart02") != std::string::npos) {
            return IsPart(*_ShipItem, &ShipPartsCollection::Bridge);
        }
        if (variation.find("TutorialBuildPart03") != std::string::npos) {
            return IsPart(*_ShipItem, &ShipPartsCollection::Foundry);
        }
        return true;
    }
    if (name == "Island_Tutorial_PlayerCamp_3") {
        return IsPart(*_ShipItem, &ShipPartsCollection::Foundry);
    }
    return true;
}

void ShipPartWorldUI::WhenStarted() {
    StartRoutine(StartUp());
}

Routine ShipPartWorldUI::StartUp() {
    while (!WorldWidgetCanvas::Instance() || !GameMain::Instance()) {
        co_yield EndOfFrame;
    }
    _ShipItem = GetComponent<ShipItem>();
    if (!IsAvailableInTutorial()) {
        // The collider and ShipItem go too, not just this component, and co_return keeps StartInt
        // from building a widget for a removed part.
        if (const Ref<Collider> collider = GetComponent<Collider>()) {
            Destroy(collider);
        }
        if (_ShipItem) {
            Destroy(_ShipItem);
        }
        Destroy(this);
        co_return;
    }
    StartInt();
    if (_CreateRequested && _WorldWidget) {
        // The ship was set up before this widget existed.
        _CreateRequested = false;
        Create();
    }
}

// Builds the line object with its anchor, then the widget, and leaves both switched off for Show.
// A call after the widget exists returns at once; one without an item configuration logs an error
// and builds nothing.
void ShipPartWorldUI::StartInt() {
    if (_WorldWidget) {
        return;
    }
    const Ref<GameItemConfig> config = _ShipItem ? _ShipItem->ItemConfig() : nullptr;
    if (!config) {
        Dbg::Error(this, "ShipItem {0} is invalid!", GetSceneObject().Name());
        return;
    }
    const std::string name = config->GetName();
    const Ref<SceneObject> line = SceneObject::Create("WorldUILine of " + name);
    _HelperAnchor = SceneObject::Create("HelperAcnchor");
    // As a child of the line the anchor moves and turns with it, which is how WhenUpdated finds
    // the line's end in world space.
    _HelperAnchor->GetTransform().SetParent(&line->GetTransform(), EKeep::Local);
    line->AddComponent<MeshRenderer>();
    _LineRenderer = line->AddComponent<CustomLineRenderer>();
    if (!_LineRenderer) {
        SetEnabled(false);
        return;
    }
    line->AddComponent<Billboard>();
    _WorldWidget = WorldWidgetCanvas::CreateWidget<WorldWidget>(PrefabLink);
    if (!_WorldWidget) {
        return;
    }
    _WorldWidget->GetSceneObject().SetActive(true);
    _ShipUIGameObject = _WorldWidget->GetComponent<ShipPartWorldUIInstance>();
    _WorldWidget->GetSceneObject().SetName("ShipPartWorldUI of " + name);
    if (_ShipUIGameObject && _ShipUIGameObject->SlectButton) {
        const Ref<SceneObject> part = &GetSceneObject();
        // The listener looks the game up at the click rather than capturing it, so a click without
        // a game or ship controller does nothing.
        _ShipUIGameObject->SlectButton->SetOnClickListener({this, [part] {
                                                                if (const Ref<GameMain> game = GameMain::Instance();
                                                                    game && game->ShipController) {
                                                                    game->ShipController->OnShipPartSelected(part);
                                                                }
                                                            }});
    }
    if (const Ref<RectTransform> rect = _WorldWidget->Rect()) {
        // The pivot is the point of the widget that sits on the line's end: (0.5, 1) for
        // LeftBotton, (0, 0.5) for TopRight.
        rect->SetPivot(LineType == ELineType::LeftBotton ? Vector2(0.5f, 1.0f) : Vector2(0.0f, 0.5f));
    }
    _WorldWidget->GetSceneObject().SetActive(false);
    line->SetActive(false);
}

// Once placed, further calls return at once. If placement fails, _IsInitDone stays false and a
// later call tries again.
void ShipPartWorldUI::Create() {
    if (_IsInitDone) {
        return;
    }
    if (!_WorldWidget) {
        // The start-up routine builds the widget in a later frame, and places it then.
        _CreateRequested = true;
        return;
    }
    const Ref<GameItemConfig> config = _ShipItem ? _ShipItem->ItemConfig() : nullptr;
    if (_ShipUIGameObject && config) {
        if (const Shared<InventoryItem> item =
                PlayerProfile::Camp().FindInventoryItem(BaseGameItemConfig::IdOf(config))) {
            _ShipUIGameObject->Init(item);
        }
    }
    PlaceWidget();
}

void ShipPartWorldUI::PlaceWidget() {
    const Ref<GameMain> game = GameMain::Instance();
    const Ref<ShipController> ship = game ? game->ShipController : nullptr;
    _NotificationTr = ship ? ship->GetShipPartPivotTransform(GetSceneObject()) : Ref<Transform>(&GetTransform());
    if (!_NotificationTr) {
        _NotificationTr = &GetTransform();
    }
    const Ref<GlobalUIConfig> ui = GlobalUIConfig::Instance();
    _LineWidth = ui->WorldShipUI_LineWidth;
    const Ref<GameItemConfig> config = _ShipItem ? _ShipItem->ItemConfig() : nullptr;
    const auto setup = std::ranges::find_if(ui->ShipUIPerItemSetup, [&](const GlobalUIConfig::ShipUISetup& entry) {
        const Ref<ShipPartsCollection> parts = ShipPartsCollection::Instance();
        return parts && parts->IsEqualToShipPart(config, entry.ItemConfigWeakLink);
    });
    // Leaving here keeps _IsInitDone false, so Show and Hide stay without effect for a part with
    // no entry.
    if (setup == ui->ShipUIPerItemSetup.end()) {
        Dbg::Error(this, "Ship part UI visual data not setted up for {0}", config ? config->Name() : std::string());
        return;
    }
    const Vector3 start;
    // The offsets add up from the pivot: Offset1 (0, 2, 0) and Offset2 (1, 0, 0) give bend (0, 2,
    // 0) and end (1, 2, 0).
    const Vector3 bend = start + setup->Offset1;
    const Vector3 end = bend + setup->Offset2;
    const Vector3 pivot = _NotificationTr->Position();
    _WorldWidget->SetWorldPos(pivot + end);
    // Local to the line, which SetUpCurve then moves to the pivot, so the anchor meets the
    // widget's point as long as the line is not turned.
    _HelperAnchor->GetTransform().SetLocalPosition(end);
    SetUpCurve(start, bend, end);
    _IsInitDone = true;
}

// Needs _NotificationTr and _LineWidth, which PlaceWidget sets beforehand. The points are offsets
// from the line object, itself moved to the pivot.
void ShipPartWorldUI::SetUpCurve(Vector3 start, Vector3 bend, Vector3 end) {
    const Ref<GlobalUIConfig> ui = GlobalUIConfig::Instance();
    if (!ui->ShipPartPointerLineMaterial.IsNullOrEmpty()) {
        if (const Ref<Material> material = ui->ShipPartPointerLineMaterial.Load<Material>()) {
            _LineRenderer->GetComponent<MeshRenderer>()->SetMaterial(Instantiate(material));
        }
    }
    _LineRenderer->GetTransform().SetPosition(_NotificationTr->Position());
    _LineRenderer->SetVertexCount(3);
    _LineRenderer->SetPosition(0, start);
    _LineRenderer->SetPosition(1, bend);
    _LineRenderer->SetPosition(2, end);
    _LineRenderer->SetWidth(_LineWidth, _LineWidth);
    if (const Ref<Camera> camera = Camera::Current()) {
        _LineRenderer->UpdateMesh(camera->GetTransform().Position());
    }
}

void ShipPartWorldUI::WhenUpdated() {
    if (_WorldWidget && _HelperAnchor) {
        _WorldWidget->SetWorldPos(_HelperAnchor->GetTransform().Position());
    }
}

// Clears the flag as well, because the hide's OnComplete is the only other place that does.
void ShipPartWorldUI::StopFade() {
    _Fade.Kill();
    _Fade = {};
    _IsFadingOut = false;
}

void ShipPartWorldUI::SetWidgetAlphaAndScale(float alpha, float scale) const {
    if (const Ref<CanvasGroup> group = _WorldWidget->GetComponent<CanvasGroup>()) {
        group->SetAlpha(alpha);
    }
    _WorldWidget->GetTransform().SetLocalScale(Vector3::One * scale);
}

void ShipPartWorldUI::Show(bool animated) {
    if (!_IsInitDone || !_WorldWidget) {
        return;
    }
    // Read before StopFade, which clears the flag. A widget that is active and not fading out is
    // shown already or on its way, so its tween is left to finish.
    const bool fadingOut = _IsFadingOut && _Fade.IsActive();
    if (_WorldWidget->GetSceneObject().ActiveSelf() && !fadingOut) {
        return;
    }
    // A running hide would switch the widget off when it ends, though it is to show.
    StopFade();
    _LineRenderer->GetSceneObject().SetActive(true);
    _WorldWidget->GetSceneObject().SetActive(true);
    const Ref<CanvasGroup> group = _WorldWidget->GetComponent<CanvasGroup>();
    // A show that interrupts a hide jumps straight to full size and opacity.
    if (!animated || !group || fadingOut) {
        SetWidgetAlphaAndScale(1.0f, 1.0f);
        return;
    }
    // Starts from the present values, which a completed animated hide leaves at alpha 0 and scale
    // 0.8.
    _Fade = Tweens::Sequence()
                .Append(Tweens::Scale(&_WorldWidget->GetTransform(), 1.0f, FadeSeconds))
                .Join(Tweens::Float(
                    group, [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 1.0f,
                    FadeSeconds))
                .SetUnscaled();
}

void ShipPartWorldUI::Hide(bool animated) {
    if (!_IsInitDone || !_WorldWidget || !_WorldWidget->GetSceneObject().ActiveSelf()) {
        return;
    }
    const Ref<CanvasGroup> group = _WorldWidget->GetComponent<CanvasGroup>();
    if (!animated || !group) {
        // Without a canvas group there is nothing to fade, so the widget goes at once.
        StopFade();
        _LineRenderer->GetSceneObject().SetActive(false);
        _WorldWidget->GetSceneObject().SetActive(false);
        return;
    }
    // A repeated animated hide lets the running one finish instead of restarting its 0.25 seconds.
    if (_IsFadingOut && _Fade.IsActive()) {
        return;
    }
    StopFade();
    _IsFadingOut = true;
    // The line vanishes at once; only the widget fades. The widget stays active until OnComplete,
    // so ActiveSelf alone cannot tell a hide in progress.
    _LineRenderer->GetSceneObject().SetActive(false);
    _Fade = Tweens::Sequence()
                .Append(Tweens::Scale(&_WorldWidget->GetTransform(), HiddenScale, FadeSeconds))
                .Join(Tweens::Float(
                    group, [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 0.0f,
                    FadeSeconds))
                .OnComplete({this,
                             [this] {
                                 _IsFadingOut = false;
                                 if (_WorldWidget) {
                                     _WorldWidget->GetSceneObject().SetActive(false);
                                 }
                                 if (_LineRenderer) {
                                     _LineRenderer->GetSceneObject().SetActive(false);
                                 }
                             }})
                .SetUnscaled();
}

// Also disables this component, whose WhenUpdated moves the widget; Unlock enables it again.
void ShipPartWorldUI::Lock() {
    SetEnabled(false);
    if (_ShipUIGameObject) {
        _ShipUIGameObject->Lock();
    }
}

void ShipPartWorldUI::Unlock() {
    SetEnabled(true);
    if (_ShipUIGameObject) {
        _ShipUIGameObject->Unlock();
    }
}

std::vector<Shared<BaseGameItem>> ShipPartWorldUI::CurrWaitForCollectItem() const {
    return _ShipUIGameObject ? _ShipUIGameObject->CurrWaitForCollectItem() : std::vector<Shared<BaseGameItem>>();
}

void ShipPartWorldUI::WhenDestroyed() {
    StopFade();
    // Widget and line were created as objects of their own, not as children of the part, so they
    // are destroyed here; the anchor goes with the line as its child.
    if (_WorldWidget) {
        Destroy(&_WorldWidget->GetSceneObject());
    }
    if (_LineRenderer) {
        Destroy(&_LineRenderer->GetSceneObject());
    }
}

} // namespace Vantreel
