/*
 * Manages how an actor looks, sounds and shows up in the world. InitMaterials gives the renderers
 * their own material copies and records them in _Materials, the list that the freeze, outline and
 * tint methods write to. Freeze keywords change at once, while outline and tint are only stored
 * and reach the materials in WhenLateUpdated. Visibility and shadows work on _Renderers instead, a
 * separate list that AddRenderers fills and that must be filled before InitQuality can have an
 * effect.
 */
#include "game/actors/Actor.h"

#include "app/config/QualityConfig.h"
#include "engine/physics/Collider.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"
#include "engine/text/Strings.h"
#include "framework/audio/AudioCueConfig.h"
#include "framework/audio/SoundManager.h"
#include "framework/audio/SoundParameter.h"
#include "framework/content/GameObjectPool.h"
#include "framework/rendering/ZzzMaterialImagePostProcessingExtension.h"
#include "game/actors/ActorButtonConfig.h"
#include "game/actors/ActorConfig.h"
#include "game/actors/Agent.h"
#include "ui/hud/ActorButton.h"
#include "ui/hud/WorldHealthBar.h"
#include "ui/hud/WorldWidgetCanvas.h"

namespace Vantreel {

namespace {

constexpr ShaderProperty OutlineColorID = "_OutlineColor";
constexpr std::string_view FrozenKeyword = "VANT_ENABLE_FREEZE";
// The counterpart of FrozenKeyword: SetFreezeKeywords keeps exactly one of the two enabled.
constexpr std::string_view ThawedKeyword = "__";
/// The plate under a trap keeps its look.
constexpr std::string_view UnboundRendererName = "Trap_Base";
constexpr float IconClearance = 0.3f;

// A shader named "A/B" is looked up as "Hidden/Outline/A/B"; without such a variant the common
// outline shader serves.
const Shader* OutlineShaderOf(const Shader& shader) {
    const Shader* outline = Shader::Find("Hidden/Outline/" + shader.Name);
    return outline ? outline : Shader::Find("Hidden/Outline/Vantreel/Bumped Specular (Wrap)");
}

} // namespace

// Clears the old bindings first, so it can run again. An actor that wants no bindings keeps an
// empty list, which turns freeze, outline and tint into no-ops.
void Actor::InitMaterials() {
    _Materials.clear();
    if (!WantsMaterialBindings()) {
        return;
    }
    // Renderers that shared a material go on sharing its copy.
    std::unordered_map<Ref<Material>, Ref<Material>> copyOf;
    for (const Ref<Renderer> renderer : GetComponentsInChildren<Renderer>(EInactive::Include)) {
        if (Strings::EqualsIgnoreCase(renderer->Name(), UnboundRendererName)) {
            continue;
        }
        // These originals are the keys of copyOf, so they are read before GetMaterials hands out
        // the copies.
        const std::vector<Ref<Material>> shared = renderer->SharedMaterials();
        std::vector<Ref<Material>> copies = renderer->GetMaterials();
        for (std::size_t slot = 0; slot < copies.size(); ++slot) {
            if (!copies[slot]) {
                continue;
            }
            // The first copy of an original wins: if two renderers use M, the second drops its own
            // copy and takes the first one's. _Materials gets an entry per slot, so a shared copy
            // is listed more than once.
            copies[slot] = copyOf.try_emplace(shared.at(slot), copies[slot]).first->second;
            const Shader* shader = copies[slot]->GetShader();
            _Materials.push_back({copies[slot], OutlineShaderOf(*shader), shader});
        }
        renderer->SetMaterials(std::move(copies));
    }
    // Bypasses EnableFreezeShader, whose IsDead test would skip an actor that is not active in the
    // hierarchy.
    SetFreezeKeywords(false);
}

// The dead keep the look they died with, so a frozen corpse stays frozen.
void Actor::EnableFreezeShader(bool enable) {
    if (!IsDead()) {
        SetFreezeKeywords(enable);
    }
}

void Actor::SetFreezeKeywords(bool frozen) {
    for (const MaterialBinding& binding : _Materials) {
        if (binding.Instance) {
            binding.Instance->DisableKeyword(frozen ? ThawedKeyword : FrozenKeyword);
            binding.Instance->EnableKeyword(frozen ? FrozenKeyword : ThawedKeyword);
        }
    }
}

// Only records the request. The dirty flag accumulates until UpdateOutline clears it, and
// repeating the same state and colour doesn't raise it. The colour is ignored when the outline is
// switched off.
void Actor::EnableOutline(bool value, Color color) {
    _OutlineWasSetLastFrame = value;
    _OutlineDirty |= value != _OutlineEnabled || (value && color != _OutlineColor);
    _OutlineEnabled = value;
    if (value) {
        _OutlineColor = color;
    }
}

void Actor::WhenLateUpdated() {
    UpdateOutline();
    UpdateColor();
}

void Actor::UpdateOutline() {
    if (!std::exchange(_OutlineDirty, false)) {
        return;
    }
    for (const MaterialBinding& binding : _Materials) {
        if (!binding.Instance) {
            continue;
        }
        // Switching off restores the shader that InitMaterials recorded for this copy.
        binding.Instance->SetShader(_OutlineEnabled ? binding.OutlineShader : binding.ActorShader);
        if (_OutlineEnabled) {
            binding.Instance->SetColor(OutlineColorID, _OutlineColor);
        }
    }
}

// _LastColor is the tint last written, so an unchanged colour costs one comparison.
void Actor::UpdateColor() {
    if (_Color == _LastColor) {
        return;
    }
    for (const MaterialBinding& binding : _Materials) {
        if (binding.Instance) {
            ZzzMaterialImagePostProcessingExtension::SetTintMultiply2(*binding.Instance, _Color);
        }
    }
    _LastColor = _Color;
}

// With the setting on, agents cast and receive shadows and other actors do neither; with it off,
// the renderers keep their own settings.
void Actor::InitQuality() {
    const Ref<QualityConfig> quality = QualityConfig::Active();
    if (!quality || !quality->ShadowCharacterAndGroundOnly) {
        return;
    }
    const bool isCharacter = Ref(this).Is<Agent>();
    for (const Ref<Renderer> renderer : _Renderers) {
        renderer->CastsShadows = isCharacter;
        renderer->ReceivesShadows = isCharacter;
    }
}

void Actor::AddRenderers(const SceneObject& object) {
    std::ranges::copy(object.GetComponentsInChildren<Renderer>(EInactive::Include), std::back_inserter(_Renderers));
}

// One enabled renderer is enough. Renderers that are gone are skipped, and an empty list counts as
// invisible.
bool Actor::IsVisible() const {
    return std::ranges::any_of(_Renderers, [](Ref<Renderer> renderer) { return renderer && renderer->Enabled(); });
}

// Showing enables every listed renderer, including those that were disabled individually before.
void Actor::SetIsVisible(bool visible) {
    for (const Ref<Renderer> renderer : _Renderers) {
        if (renderer) {
            renderer->SetEnabled(visible);
        }
    }
}

bool Actor::IsTargetable() const {
    return _Collider && _Collider->Enabled();
}

void Actor::SetIsTargetable(bool targetable) {
    if (_Collider) {
        _Collider->SetEnabled(targetable);
    }
}

// An actor 2 high gets its icon 2.3 above its position; without a config or height the icon sits
// at the position itself.
Vector3 Actor::EditorIconPosition() const {
    return Config() && Height() > 0.0f ? Position() + Vector3::Up * (Height() + IconClearance) : Position();
}

// Removes the previous bar first, so there is at most one. The new bar stays hidden until
// OnTakeDamage shows it.
void Actor::CreateHealthBar() {
    DestroyHealthBar();
    if (Config()->HasHealthBar) {
        _HealthBarUI = WorldHealthBar::Create(*this, WorldHealthBar::Mode::Health, SkillTag::None);
        SetIsHealthbarEnabled(false);
    }
}

void Actor::DestroyHealthBar() {
    // The field is emptied before the bar is released, so a second call finds nothing to return to
    // the pool.
    if (const Ref<WorldHealthBar> bar = std::exchange(_HealthBarUI, nullptr)) {
        WorldWidgetCanvas::RemoveWidget(*bar);
        GameObjectPool::Return(bar->GetSceneObject());
    }
}

bool Actor::IsHealthbarEnabled() const {
    return _HealthBarUI && _HealthBarUI->GetSceneObject().ActiveSelf();
}

void Actor::SetIsHealthbarEnabled(bool enabled) {
    if (_HealthBarUI) {
        // The dead never show a bar, so the hit that kills doesn't reveal one although
        // OnTakeDamage asks for it.
        _HealthBarUI->GetSceneObject().SetActive(enabled && !IsDead());
    }
}

// Gives null without a skill tag or when no widget could be created.
Ref<ActorButton> Actor::CreateButton(ActorButtonConfig& buttonConfig) {
    if (buttonConfig.SkillTag == SkillTag::None) {
        return nullptr;
    }
    const Ref<ActorButton> button = WorldWidgetCanvas::CreateWidget<ActorButton>(buttonConfig.ButtonPrefab);
    if (button) {
        _DestroyObjects.push_back(button->GetSceneObject());
        button->Initialize(*this, buttonConfig);
    }
    return button;
}

Ref<SoundParameter> Actor::AudioIdentifier() const {
    return _AudioIdentifier.Load<SoundParameter>();
}

bool Actor::PlaySound(SoundHandle& sound, Ref<AudioCueConfig> audioCue) {
    // Reset first, so the caller holds an empty handle if there is no cue.
    sound = {};
    if (!audioCue) {
        return false;
    }
    SoundManager::PlayArgs args{.Sound = audioCue, .Position = Position()};
    if (const Ref<SoundParameter> skin = AudioIdentifier()) {
        args.Parameters.Add(skin);
    }
    sound = SoundManager::Play(args);
    // Loops follow the actor; other sounds stay where they started.
    if (sound.IsLoop()) {
        sound.SetParent(GetTransform());
    }
    return sound.IsValid();
}

// Drops the handle, so a loop that must be stopped later needs the other overload.
bool Actor::PlaySound(Ref<AudioCueConfig> audioCue) {
    SoundHandle sound;
    return PlaySound(sound, audioCue);
}

} // namespace Vantreel
