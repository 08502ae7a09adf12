/*
 * Puts one configured hint under the spawner. Creation and the preview both go through the same
 * `Init`, which instantiates the template by its GUID, fits the copy into the spawner's transform
 * and layer, and hands it the spawner's fields. The kept reference to the copy's `TutorialHint` is
 * what stops a second copy.
 */
#include "tutorial/TutorialHintSpawner.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/content/ContentManager.h"
#include "framework/content/WeakAssetReference.h"
#include "framework/localization/LocalizeTextAsset.h"

namespace Vantreel {

REFLECT(TutorialHintSpawner, type) {
    type.FIELD(TextToShow).FIELD(Params).FIELD(RegisterArrow);
}

namespace {

WeakAssetReference HintTemplate() {
    return WeakAssetReference::CreateFromGUID(std::string(TutorialHintSpawner::TutorialHintTemplateGUID));
}

} // namespace

void TutorialHintSpawner::WhenCreated() {
    Init();
}

void TutorialHintSpawner::Init() {
    if (_TutorialHintInstance) {
        return;
    }
    const Ref<SceneObject> copy = ContentManager::Instantiate<SceneObject>(HintTemplate());
    if (!copy) {
        return;
    }
    Transform& transform = copy->GetTransform();
    // The zero pose comes before the parenting, which keeps local values, so the copy lands on the
    // spawner's own origin.
    transform.SetPositionAndRotation(Vector3::Zero, Quaternion::Identity);
    transform.SetParent(&GetTransform(), EKeep::Local);
    copy->SetLayer(GetSceneObject().Layer());
    _TutorialHintInstance = copy->GetComponent<TutorialHint>();
    // Without the component the copy is destroyed and the reference stays null, so a later `Init`
    // tries again.
    if (!_TutorialHintInstance) {
        Destroy(copy);
        return;
    }
    _TutorialHintInstance->Init(Params, TextToShow, RegisterArrow);
}

void TutorialHintSpawner::CreatePreview() {
    UIBase::CreatePreview();
    Init();
    if (_TutorialHintInstance) {
        _TutorialHintInstance->GetSceneObject().SetActive(true);
    }
}

bool TutorialHintSpawner::Verify() {
    if (ContentManager::Load<SceneObject>(HintTemplate())) {
        return true;
    }
    Log::Error(Format("The tutorial hint template {0} cannot be loaded: tutorial hints will be broken.",
                      TutorialHintTemplateGUID));
    return false;
}

} // namespace Vantreel
