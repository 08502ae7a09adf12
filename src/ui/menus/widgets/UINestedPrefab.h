#pragma once

#include "framework/content/WeakAssetReference.h"
#include "ui/menus/UIBase.h"

namespace Vantreel {

/// Puts a copy of another UI template inside this one when it is created.
class UINestedPrefab final : public UIBase {
    REFLECTED(UINestedPrefab, UIBase);

public:
    WeakAssetReference ElementPrefab;
    /// This object when none is given.
    Ref<Transform> Container;
    bool SpawAsFirstSibling = true;
    /// Empty keeps the copy's own name.
    std::string RenameTo = "Root";
    Ref<SceneObject> Instance;

    /// Replaces an earlier copy.
    void CreateNestedInstance();
    void DestroyNestedInstance();

    void CreatePreview() override { CreateNestedInstance(); }

private:
    void WhenCreated() override;
};

} // namespace Vantreel
