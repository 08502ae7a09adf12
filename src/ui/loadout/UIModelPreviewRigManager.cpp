/*
 * Puts pooled rigs to work on menu previews and shares one budget of texture pixels among those on
 * show. CreatePreview takes a rig from the pool, appends it to the list held by a scene component,
 * starts the load and hooks OnUnload to the load's callback, which later blanks the image and
 * drops the rig. Until then the component spaces the rigs apart, and PreferedTextureSize reads the
 * same list to find what is left of the budget.
 */
#include "ui/loadout/UIModelPreviewRigManager.h"

#include "engine/rendering/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "framework/content/GameObjectPool.h"
#include "ui/loadout/UIModelPreviewRig.h"

namespace Vantreel {

REFLECT(UIModelPreviewRigManager::UIModelPreviewRigManagerInternal, type) {}

const WeakAssetReference UIModelPreviewRigManager::PreviewRigPath =
    WeakAssetReference::CreateFromGUID("f3b2f2dfac111464d877917f2dcdf98b");

namespace {

constexpr int ClearTextureSide = 8;
constexpr int SmallestBudgetSide = 128;
constexpr int SmallestSide = 256;
constexpr int LargestSide = 1024;
/// Metres between rigs in use, and their height.
constexpr float RigSpacing = 30;
constexpr float RigHeight = 100;

// Rounds down to a power of two: 886 gives 512. Below 256 it answers 128, which
// PreferedTextureSize raises to 256.
int BudgetSide(int side) {
    if (side < SmallestSide) {
        return SmallestBudgetSide;
    }
    if (side < 2 * SmallestSide) {
        return SmallestSide;
    }
    if (side < LargestSide) {
        return 2 * SmallestSide;
    }
    // The budget cannot reach a side of twice the largest.
    return side < 2 * LargestSide ? LargestSide : SmallestSide;
}

} // namespace

using Internal = UIModelPreviewRigManager::UIModelPreviewRigManagerInternal;

// Searches the scene on each call and keeps no cache. Callers read _ClearTexture from the result
// at once, so WhenCreated must have run by the time AddComponent returns.
Ref<Internal> Internal::Instance() {
    if (const Ref<Internal> found = FindObjectOfType<Internal>()) {
        return found;
    }
    return SceneObject::Create("UIModelPreviewRigManager")->AddComponent<Internal>();
}

void Internal::WhenCreated() {
    _ClearTexture = Texture2D::Create(ClearTextureSide, ClearTextureSide);
    _ClearTexture->SetName("UIModelPreviewRigManager.TransparentPixels");
    _ClearTexture->Filter = ETextureFilter::Point;
    _ClearTexture->Wrap = ETextureWrap::Clamp;
}

void Internal::WhenDestroyed() {
    Destroy(_ClearTexture);
}

void Internal::WhenUpdated() {
    for (std::size_t index = 0; index < _Rigs.size(); ++index) {
        if (const Ref<UIModelPreviewRig>& rig = _Rigs[index]) {
            // Places follow the list index, so rigs move up when an earlier one is erased. Index 1
            // stands at (30, 100, 30), index 2 at (60, 100, 0).
            const auto place = static_cast<float>(index);
            rig->GetTransform().SetPosition(
                {RigSpacing * place, RigHeight, static_cast<float>(index % 2) * RigSpacing * place});
        }
    }
}

void Internal::OnUnload(const Shared<MenuCharacter::LoadArgs>& args) {
    // CreatePreview appends, so the entries after this rig are the newer ones.
    const auto rig = std::ranges::find(_Rigs, args->Internal.Rig);
    // A newer preview in the same image keeps its picture.
    const bool isHeldByNewer = args->Image && rig != _Rigs.end() &&
                               std::any_of(std::next(rig), _Rigs.end(), [&](const Ref<UIModelPreviewRig>& other) {
                                   return other && other->_Load && other->_Load->Image == args->Image;
                               });
    if (args->Image && !isHeldByNewer) {
        args->Image->SetTexture(_ClearTexture);
    }
    if (rig != _Rigs.end()) {
        _Rigs.erase(rig);
    }
    args->Internal.UnloadCB -= {this, &Internal::OnUnload};
    args->Internal.Rig = nullptr;
}

void UIModelPreviewRigManager::CreatePreview(Shared<MenuCharacter::LoadArgs> args) {
    const Ref<SceneObject> object = GameObjectPool::TryAcquire(PreviewRigPath);
    const Ref<UIModelPreviewRig> rig = object ? object->GetComponent<UIModelPreviewRig>() : nullptr;
    if (!rig) {
        return;
    }
    const Ref<Internal> manager = Internal::Instance();
    if (args->Image) {
        args->Image->SetTexture(manager->_ClearTexture);
    }
    object->SetActive(true);
    manager->_Rigs.push_back(rig);
    rig->Load(args);
    args->Internal.Rig = rig;
    args->Internal.UnloadCB += {manager.Get(), &Internal::OnUnload};
}

void UIModelPreviewRigManager::ReleasePreview(const Shared<MenuCharacter::LoadArgs>& /*args*/) {}

int UIModelPreviewRigManager::PreferedTextureSize(Ref<RenderTexture> ignore) {
    int rest = PixelBudget;
    // Looks for the manager without making one; with none, the whole budget is free and the answer
    // is 1024.
    if (const Ref<Internal> manager = FindObjectOfType<Internal>()) {
        for (const Ref<UIModelPreviewRig>& rig : manager->_Rigs) {
            if (rig && rig->IsVisible() && rig->RT && rig->RT->IsCreated() && rig->RT != ignore) {
                rest -= rig->RT->Width() * rig->RT->Width();
            }
        }
    }
    // One visible 512 rig leaves 786432 pixels, a side of 886, and so 512. A visible 1024 rig
    // leaves nothing, which still yields 256. The inner max keeps a negative rest away from sqrt.
    const int side = static_cast<int>(std::sqrt(static_cast<float>(std::max(rest, 0))));
    return std::max(SmallestSide, BudgetSide(side));
}

Ref<Texture2D> UIModelPreviewRigManager::ClearTexture() {
    return Internal::Instance()->_ClearTexture;
}

} // namespace Vantreel
