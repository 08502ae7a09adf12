#pragma once

#include "tutorial/TutorialHint.h"
#include "ui/menus/UIBase.h"

namespace Vantreel {

/// Places a pointer hint inside a menu: a copy of the hint template at the spawner's own place.
class TutorialHintSpawner final : public UIBase {
    REFLECTED(TutorialHintSpawner, UIBase);

public:
    /// The hint template's asset.
    static constexpr std::string_view TutorialHintTemplateGUID = "c292cd8c77898744ba5db7e38f8de304";

    Ref<LocalizeTextAsset> TextToShow;
    TutorialHint::Parameters Params;
    /// The hint enters its arrow into the table under `Params.ArrowId`.
    bool RegisterArrow = true;

    /// Makes the hint, once, and configures it.
    void Init();
    void CreatePreview() override;
    /// Reports a template that cannot be loaded.
    static bool Verify();

    Ref<TutorialHint> Hint() const { return _TutorialHintInstance; }

private:
    void WhenCreated() override;

    Ref<TutorialHint> _TutorialHintInstance;
};

} // namespace Vantreel
