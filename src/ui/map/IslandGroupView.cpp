/*
 * Clears the clouds over a group of islands and keeps the widget that states the unlock
 * requirement. InitWithGroup either runs an instant unlock or creates the widget, and UpdateUI
 * then shows the widget only while the map is in archipelago mode and the group is locked.
 * UnlockIsland builds one animator for each child that has a mesh renderer, and MoveClouds drives
 * position, transparency and cut-out scale from the shared _AnimationProcess.
 */
#include "ui/map/IslandGroupView.h"

#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/time/Time.h"
#include "framework/core/SafeCoroutine.h"
#include "metagame/island/ArchipelagoConfig.h"
#include "ui/hud/WorldWidget.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/map/ArchipelagoView.h"
#include "ui/map/GlobalIslandVisualConfig.h"

namespace Vantreel {

REFLECT(IslandGroupView, type) {
    type.FIELD(Direction).FIELD(RelativeUIAnchor).FIELD(CloudCutout).FIELD(_Distance).FIELD(_DirectionWeight);
}

IslandGroupView::CloudAnimator::CloudAnimator(Ref<Transform> tr, Vector3 start, Vector3 end)
    : _Rend(tr->GetSceneObject().GetComponent<MeshRenderer>()), _AnimatedObject(tr), _Startpos(start), _Endpos(end) {}

void IslandGroupView::CloudAnimator::MoveCloud(float t, Color col) {
    if (_AnimatedObject) {
        _AnimatedObject->SetPosition(Vector3::Lerp(_Startpos, _Endpos, Math::Clamp01(t)));
    }
    // The piece's own copy: the shared material keeps the authored tint for the next unlock.
    if (const Ref<Material> material = _Rend ? _Rend->GetMaterial() : nullptr) {
        material->SetColor(CloudColorString, col);
    }
}

void IslandGroupView::InitWithGroup(const IslandGroup& group) {
    // The view keeps a pointer, not a copy, so the group has to outlive its use here.
    _Group = &group;
    if (group.IsUnlocked()) {
        StartSafeCoroutine(this, UnlockIsland(true, false));
    } else {
        CreateUnlockRequirementWidget();
    }
}

void IslandGroupView::CreateUnlockRequirementWidget() {
    if (CloudCutout && !CloudCutout->ActiveInHierarchy()) {
        CloudCutout->SetActive(false);
    }
    const Ref<GlobalIslandVisualConfig> visuals = GlobalIslandVisualConfig::Instance();
    if (!visuals) {
        return;
    }
    if (const auto widget = WorldWidgetCanvas::CreateWidget<WorldWidget>(
            visuals->IslandGroupUnlockRequirementUI, GetTransform().Position() + RelativeUIAnchor)) {
        _UnlockReqInstance = &widget->GetSceneObject();
    }
}

void IslandGroupView::UpdateUI() {
    const Ref<ArchipelagoView> map = ArchipelagoView::Instance();
    if (!map || !_Group) {
        return;
    }
    const bool unlocked = _Group->IsUnlocked();
    // Makes up for a widget that could not be created earlier, for instance because the visual
    // config had no instance yet.
    if (!unlocked && !_UnlockReqInstance) {
        CreateUnlockRequirementWidget();
    }
    if (_UnlockReqInstance) {
        _UnlockReqInstance->SetActive(map->ArchipelagoMode() && !unlocked);
    }
}

void IslandGroupView::BuildAnimators() {
    _Clouds.clear();
    const Vector3 centre = GetTransform().Position();
    for (const Ref<Transform>& child : GetTransform().Children()) {
        if (!child->GetSceneObject().GetComponent<MeshRenderer>()) {
            continue;
        }
        const Vector3 start = child->Position();
        // The two shares add up to 1. With a weight of 0.75, a distance of 100, Direction (1, 0,
        // 0) and a piece due +z of the centre, the drift is (0.75, 0, 0.25) and the piece ends 75
        // units along x and 25 along z.
        const Vector3 outward = (start - centre).Normalized() * (1 - _DirectionWeight);
        const Vector3 drift = Direction * _DirectionWeight + outward;
        Vector3 end = start + drift * _Distance;
        // Keeps the drift level, whatever the heights of Direction and of the centre.
        end.y = start.y;
        _Clouds.emplace_back(child, start, end);
    }
}

Routine IslandGroupView::UnlockIsland(bool instant, bool fakeUnlock) {
    if (!fakeUnlock && _Group) {
        _Group->Unlock();
    }
    // Hidden at once, but destroyed below only after a real unlock; a fake one leaves it for
    // UpdateUI to show again.
    if (_UnlockReqInstance) {
        _UnlockReqInstance->SetActive(false);
    }
    if (CloudCutout && !CloudCutout->ActiveInHierarchy()) {
        CloudCutout->SetActive(true);
    }
    BuildAnimators();
    if (!_Clouds.empty()) {
        const Ref<MeshRenderer> first = _Clouds.front().Renderer();
        if (const Ref<Material> shared = first ? first->SharedMaterial() : nullptr) {
            _StartColor = shared->GetColor(CloudColorString);
        }
    }
    if (instant) {
        // MoveClouds still makes one pass from 1, which its `<= 1` test lets in: a frame of 0.02 s
        // gives 1.02, clamped to the end position, alpha 0 and full cut-out scale.
        _AnimationProcess = 1;
        co_yield MoveClouds();
    } else {
        _AnimationProcess = 0;
        co_yield StartSafeCoroutine(this, MoveClouds());
    }
    if (!fakeUnlock && _UnlockReqInstance) {
        Destroy(_UnlockReqInstance);
        _UnlockReqInstance = nullptr;
    }
}

Routine IslandGroupView::MoveClouds() {
    while (_AnimationProcess <= 1) {
        _AnimationProcess += Time::DeltaTime();
        const Color col(_StartColor.r, _StartColor.g, _StartColor.b, Math::Clamp01(1 - _AnimationProcess));
        for (CloudAnimator& cloud : _Clouds) {
            cloud.MoveCloud(_AnimationProcess, col);
        }
        if (CloudCutout) {
            CloudCutout->GetTransform().SetLocalScale(Vector3::One * Math::Clamp01(_AnimationProcess));
        }
        co_yield EndOfFrame;
    }
}

} // namespace Vantreel
