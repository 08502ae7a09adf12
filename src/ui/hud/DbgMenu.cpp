/*
 * Both menus let the base class finish showing before they close again, and the tweaking scene
 * loads the shared level on creation.
 */
#include "ui/hud/DbgMenu.h"

#include "framework/core/SceneUtils.h"

namespace Vantreel {

REFLECT(DbgMenu, type) {}

void DbgMenu::OnShown() {
    Super::OnShown();
    Close();
}

REFLECT(DbgLevelSelectMenu, type) {}

void DbgLevelSelectMenu::OnShown() {
    Super::OnShown();
    Close();
}

REFLECT(UITweakingScene, type) {}

void UITweakingScene::WhenCreated() {
    SceneUtils::LoadLevel("Level_Common");
}

} // namespace Vantreel
