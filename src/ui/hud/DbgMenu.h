#pragma once

#include "ui/menus/UIMenu.h"

namespace Vantreel {

/// The cheat menu. It has no content, and closes as soon as it is shown.
class DbgMenu final : public UIMenu<DbgMenu> {
    REFLECTED(DbgMenu, UIMenu<DbgMenu>);

    void OnShown() override;
};

/// The level selection. It has no content, and closes as soon as it is shown.
class DbgLevelSelectMenu final : public UIMenu<DbgLevelSelectMenu> {
    REFLECTED(DbgLevelSelectMenu, UIMenu<DbgLevelSelectMenu>);

    void OnShown() override;
};

/// Replaces its scene with the one that all levels share, so that the UI can be tuned there.
class UITweakingScene final : public SceneBehaviour {
    REFLECTED(UITweakingScene, SceneBehaviour);

    void WhenCreated() override;
};

} // namespace Vantreel
