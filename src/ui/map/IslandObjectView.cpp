/*
 * Drives the view of one island object: its outline materials, selection, clean-up and message
 * bubble. Enabling swaps the model's materials for private outlined copies, selection switches
 * between the unselected and the selected copy, and disabling puts the originals back. Each frame
 * tries clean-up first, then refreshes a dirty view, then looks for a tap. Which view is selected
 * is held by IslandVisual, so this code asks there instead of keeping a flag of its own.
 */
#include "ui/map/IslandObjectView.h"

#include <charconv>

#include "app/config/GlobalFeatureToggleConfig.h"
#include "app/config/GlobalSoundConfig.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/SoundManager.h"
#include "framework/content/GameObjectPool.h"
#include "framework/content/NestedPrefab.h"
#include "game/session/InputController.h"
#include "metagame/island/Island.h"
#include "metagame/profile/PlayerProfile.h"
#include "ui/hud/TapInfoView.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/island/IslandObjectMessage.h"
#include "ui/map/GlobalIslandVisualConfig.h"
#include "ui/map/IslandVisual.h"
#include "ui/menus/GlobalUIConfig.h"

namespace Vantreel {

namespace {

constexpr std::string_view OutlineShaderPrefix = "Hidden/Outline/";
constexpr std::string_view FallbackOutlineShader = "Hidden/Outline/Vantreel/Bumped Specular (Wrap)";
constexpr std::string_view OutlineColorProperty = "_OutlineColor";
constexpr std::string_view LastReadMessagesKey = "LastReadMessages_{0}";
/// The tap's bounce: up to this share of the scale and back, each half in this many seconds.
constexpr float SelectedBounceScale = 1.5f;
constexpr float SelectedBounceSeconds = 0.1f;
/// More than this many of the player's own messages on one object is the limit.
constexpr int OwnMessagesAllowed = 2;

DateTime LastReadTime(std::string_view objectId) {
    const std::string stored = Preferences::GetString(Format(LastReadMessagesKey, objectId));
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
    // Only a complete, in-range number is accepted; an empty, overflowing or partly numeric text
    // such as 12a gives the earliest time, so messages count as unread.
    if (stored.empty() || error != std::errc() || end != stored.data() + stored.size() || ticks < 0 ||
        ticks > DateTime::MaxTicks) {
        return DateTime::MinValue();
    }
    return DateTime::FromTicks(ticks);
}

} // namespace

REFLECT(IslandObjectView, type) {
    type.FIELD(ModelTransform).FIELD(_ColliderTr);
}

// Outline materials

void IslandObjectView::ClearMaterials() {
    // Only the copies are destroyed; Original came from the renderer and is left alone. Renderers
    // must have been given the originals back before, or they would keep destroyed materials.
    for (const MatrialBinding& binding : Materials) {
        if (binding.Default) {
            Destroy(binding.Default);
        }
        if (binding.Selected) {
            Destroy(binding.Selected);
        }
    }
    Materials.clear();
}

void IslandObjectView::InitMaterial(Ref<Transform> model) {
    const Ref<NestedPrefab> nested = model ? model->GetSceneObject().GetComponent<NestedPrefab>() : nullptr;
    if (!nested || !nested->Instance) {
        return;
    }
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    for (const Ref<Renderer>& renderer : nested->Instance->GetComponentsInChildren<Renderer>(EInactive::Include)) {
        std::vector<Ref<Material>> materials = renderer->SharedMaterials();
        for (Ref<Material>& material : materials) {
            // An empty slot ends the whole setup: this renderer and the ones after it keep the
            // materials they had.
            if (!material) {
                return;
            }
            // Matched by name, so slots whose materials have the same name share one pair of
            // copies.
            auto binding = std::ranges::find_if(Materials, [&](const MatrialBinding& b) {
                return b.Original && b.Original->Name() == material->Name();
            });
            if (binding == Materials.end()) {
                // The outline variant is found by prefix: a shader named A/B looks for
                // Hidden/Outline/A/B and takes the fallback if there is none.
                const Shader* outline = Shader::Find(std::string(OutlineShaderPrefix) + material->GetShader()->Name);
                if (!outline) {
                    outline = Shader::Find(FallbackOutlineShader);
                }
                MatrialBinding made{.Original = material,
                                    .Default = Instantiate(material),
                                    .Selected = Instantiate(material),
                                    .OutlineShader = outline};
                made.Default->SetShader(outline);
                made.Selected->SetShader(outline);
                if (visuals) {
                    made.Default->SetColor(OutlineColorProperty, visuals->IslandObjectsUnselectedColor);
                }
                Materials.push_back(made);
                // push_back may move the elements, so the iterator is taken anew.
                binding = Materials.end() - 1;
            }
            material = binding->Default;
        }
        // The loop changed a local list, so the new materials take effect only when it is set
        // again.
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void IslandObjectView::SwapMaterials(EMaterialSwap swap) {
    const Ref<NestedPrefab> nested =
        ModelTransform ? ModelTransform->GetSceneObject().GetComponent<NestedPrefab>() : nullptr;
    if (!nested || !nested->Instance) {
        return;
    }
    for (const Ref<Renderer>& renderer : nested->Instance->GetComponentsInChildren<Renderer>(EInactive::Include)) {
        std::vector<Ref<Material>> materials = renderer->SharedMaterials();
        for (Ref<Material>& material : materials) {
            // Slots are found by the copy they show now. SelectedToDefault looks for the selected
            // copy and the other two for the default one, so a selected model has to go through
            // default before it can get its originals back.
            const auto binding = std::ranges::find_if(Materials, [&](const MatrialBinding& b) {
                return material && (swap == EMaterialSwap::SelectedToDefault ? b.Selected : b.Default) == material;
            });
            if (binding == Materials.end()) {
                // What was swapped so far stays swapped.
                renderer->SetSharedMaterials(std::move(materials));
                return;
            }
            switch (swap) {
            case EMaterialSwap::DefaultToSelected:
                material = binding->Selected;
                break;
            case EMaterialSwap::SelectedToDefault:
                material = binding->Default;
                break;
            case EMaterialSwap::DefaultToOriginal:
                material = binding->Original;
                break;
            }
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

// Binding

void IslandObjectView::InitWithIslandObject(const Shared<BaseIslandObject>& islandObject) {
    _IslandObject = islandObject;
    _IsDirty = true;
    if (ModelTransform) {
        // The bounce returns to this scale, so the model has to be at rest when the view is bound.
        _InitialModelTransformScale = ModelTransform->LocalScale();
    }
}

// Swaps the object alone: the dirty flag and the resting scale stay as they are, so no refresh is
// asked for.
void IslandObjectView::SetIslandObject(const Shared<BaseIslandObject>& islandObject) {
    _IslandObject = islandObject;
}

void IslandObjectView::LinkLocationObject(Ref<Transform>) {}

std::optional<std::string> IslandObjectView::ObjectID() const {
    return _IslandObject ? std::optional(_IslandObject->ObjectID) : std::nullopt;
}

std::optional<std::string> IslandObjectView::LocationID() const {
    return _IslandObject ? std::optional(_IslandObject->LocationId) : std::nullopt;
}

bool IslandObjectView::IsVisible() const {
    return _IslandObject && _IslandObject->IsValid();
}

// Compares addresses, so children of these three transforms do not count.
bool IslandObjectView::BelongsToIslandObject(const Transform& tr) const {
    return &tr == &GetTransform() || (ModelTransform && &tr == ModelTransform.Get()) ||
           (_ColliderTr && &tr == _ColliderTr.Get());
}

// Selection

bool IslandObjectView::IsSelected() const {
    const Ref<IslandVisual> current = IslandVisual::Current();
    return current && current->SelectedObject() == this;
}

void IslandObjectView::Select() {
    if (IsSelected()) {
        return;
    }
    if (const Ref<IslandVisual> current = IslandVisual::Current()) {
        current->SetSelectedObject(this);
    }
}

void IslandObjectView::Selected() {
    if (const Ref<GlobalSoundConfig> sounds = GlobalSoundConfig::Instance()) {
        SoundManager::Play(sounds->TapIslandObjectsSound, Vector3());
    }
    if (!ModelTransform) {
        return;
    }
    SwapMaterials(EMaterialSwap::DefaultToSelected);
    // Starts the bounce from rest even if an earlier one was cut short. A scale of 2 goes to 3 and
    // back in 0.2 seconds.
    ModelTransform->SetLocalScale(_InitialModelTransformScale);
    Tweens::Sequence()
        .Append(Tweens::Scale(ModelTransform, _InitialModelTransformScale * SelectedBounceScale, SelectedBounceSeconds))
        .Append(Tweens::Scale(ModelTransform, _InitialModelTransformScale, SelectedBounceSeconds));
    if (_MessageUI) {
        _MessageUI->Expand();
    }
}

void IslandObjectView::Deselected() {
    TapInfoView::Hide();
    SwapMaterials(EMaterialSwap::SelectedToDefault);
    if (_MessageUI) {
        _MessageUI->Collapse();
    }
}

// Two frame ends pass before the check, which gives another selection time to come first; if
// IslandVisual reports one for the last frames, this request is dropped.
Routine IslandObjectView::DelayedSelect() {
    co_yield EndOfFrame;
    co_yield EndOfFrame;
    const Ref<IslandVisual> current = IslandVisual::Current();
    if (current && !current->SelectedObjectLastFrames()) {
        Select();
    }
}

// Clean-up

bool IslandObjectView::ShouldCleanup() const {
    const Ref<IslandVisual> current = IslandVisual::Current();
    // A marked view waits while IslandVisual is updating, so it does not vanish in the middle of
    // that work.
    return MarkedForCleanup && (!current || !current->IsUpdating());
}

bool IslandObjectView::CleanUp(bool) {
    if (!ShouldCleanup()) {
        return false;
    }
    // Called by hand so that the materials and the pooled bubble are given back while the object
    // still exists.
    WhenDisabled();
    Destroy(GetSceneObject());
    return true;
}

// Frames

void IslandObjectView::WhenUpdated() {
    // After a clean-up the object is being destroyed, so the frame ends here.
    if (CleanUp(false)) {
        return;
    }
    if (_IsDirty) {
        UpdateDirty();
        // Cleared after UpdateDirty, so setting it in there asks for no further pass.
        _IsDirty = false;
    }
    UpdateRegular();
}

void IslandObjectView::UpdateDirty() {
    UpdateMessageUI();
}

void IslandObjectView::UpdateRegular() {
    if (!_ColliderTr) {
        return;
    }
    const InputController::InputValues input = InputController::CurrentInput();
    // Only a tap whose hit object is this view's own collider selects it.
    if (input.InputGesture == InputController::EInputGestures::Tap && input.InputObject == _ColliderTr) {
        Select();
    }
}

void IslandObjectView::WhenEnabled() {
    InitMaterial(ModelTransform);
    UpdateMessageUI();
}

void IslandObjectView::WhenDisabled() {
    // Deselecting first puts the default copies back, which the swap to the originals below
    // depends on.
    if (IsSelected()) {
        Deselected();
    }
    SwapMaterials(EMaterialSwap::DefaultToOriginal);
    RemoveMessageUI();
}

// Messages

std::vector<IslandMessage> IslandObjectView::RelevantMessages() const {
    std::vector<IslandMessage> relevant;
    if (!_IslandObject) {
        return relevant;
    }
    const std::string& objectId = _IslandObject->ObjectID;
    const DateTime lastRead = LastReadTime(objectId);
    const std::string ownId = PlayerProfile::Client().PlayerProfileId();
    for (const IslandMessage& message : Island::Client().Messages()) {
        // A message sent exactly at the last read time counts as read, and the player's own are
        // left out.
        if (message.OnObjectId == objectId && message.SendTime > lastRead && message.FromPlayerId != ownId) {
            relevant.push_back(message);
        }
    }
    return relevant;
}

void IslandObjectView::UpdateMessageUI() {
    if (!GlobalFeatureToggleConfig::Instance()->UseMessaging) {
        return;
    }
    const std::vector<IslandMessage> relevant = RelevantMessages();
    _HasRelatedMessages = !relevant.empty();
    if (relevant.empty()) {
        OldestRelevantMessage.reset();
        RemoveMessageUI();
        return;
    }
    // Nothing is sorted here, so the front is the oldest only while Island keeps its messages in
    // order of time.
    OldestRelevantMessage = relevant.front();
    if (!_MessageUI) {
        const Ref<SceneObject> bubble =
            GameObjectPool::TryAcquire(GlobalUIConfig::Instance()->IslandObjectMessagePrefab);
        const Ref<IslandObjectMessage> message = bubble ? bubble->GetComponent<IslandObjectMessage>() : nullptr;
        // _MessageUI stays null, so the next update tries again.
        if (!message) {
            return;
        }
        bubble->SetActive(true);
        WorldWidgetCanvas::AddWidget(message, &GetTransform());
        _MessageUI = message;
    }
    _MessageUI->UpdateUI(this, static_cast<int>(relevant.size()));
}

void IslandObjectView::RemoveMessageUI() {
    if (!_MessageUI) {
        return;
    }
    // The bubble leaves the canvas before it returns to the pool, which may hand it to another
    // view. Clearing the pointer makes a second call do nothing and lets the next update acquire a
    // new one.
    WorldWidgetCanvas::RemoveWidget(*_MessageUI);
    GameObjectPool::Return(&_MessageUI->GetSceneObject());
    _MessageUI = nullptr;
}

bool IslandObjectView::MaxMessageLimitReached() const {
    if (!_IslandObject) {
        return false;
    }
    const std::string ownId = PlayerProfile::Client().PlayerProfileId();
    // Read messages count too, as no time is checked. Two own messages give false, three give
    // true.
    const auto own = std::ranges::count_if(Island::Client().Messages(), [&](const IslandMessage& message) {
        return message.OnObjectId == _IslandObject->ObjectID && message.FromPlayerId == ownId;
    });
    return own > OwnMessagesAllowed;
}

} // namespace Vantreel
