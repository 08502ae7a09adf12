/*
 * Shows a pooled label for a limited time. The static `Show` takes an instance and hands it to
 * `Init`, which puts it on the world canvas; `WhenUpdated` then counts up to `Duration`, and
 * `Hide` undoes both steps.
 */
#include "ui/hud/FloatingText.h"

#include "engine/animation/Animator.h"
#include "engine/ui/TextLabel.h"
#include "framework/content/GameObjectPool.h"
#include "ui/hud/WorldWidget.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/menus/GlobalUIConfig.h"

namespace Vantreel {

namespace {

constexpr AnimatorId FloatState{"Float"};

} // namespace

REFLECT(FloatingText, type) {
    type.FIELD(Text).FIELD(Animator).FIELD(Duration);
}

void FloatingText::WhenCreated() {
    _WorldWidget = GetComponent<WorldWidget>();
}

void FloatingText::Show(Vector3 worldPos, std::string_view text) {
    if (text.empty()) {
        return;
    }
    const Ref<SceneObject> instance = GameObjectPool::TryAcquire(GlobalUIConfig::Instance()->FloatingTextPrefab);
    const Ref<FloatingText> label = instance ? instance->GetComponent<FloatingText>() : nullptr;
    if (!label) {
        return;
    }
    instance->SetActive(true);
    label->Init(worldPos, text);
}

void FloatingText::Init(Vector3 worldPos, std::string_view text) {
    // The instance may have been shown before, so the clock has to start again; an old time would
    // hide it at once.
    _Time = 0.0f;
    WorldWidgetCanvas::AddWidget(_WorldWidget, worldPos);
    if (Text) {
        Text->SetText(text);
    }
    if (Animator) {
        Animator->Play(FloatState, 0);
    }
}

void FloatingText::Hide() {
    // The widget leaves the canvas first, so that no pooled instance is still listed there.
    WorldWidgetCanvas::RemoveWidget(*this);
    GameObjectPool::Return(GetSceneObject());
}

void FloatingText::WhenUpdated() {
    _Time += Time::DeltaTime();
    if (_Time >= Duration) {
        Hide();
    }
}

} // namespace Vantreel
