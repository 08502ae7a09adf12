#include "tutorial/TutorialUpgradeItem.h"

#include "framework/core/ResetStatics.h"

namespace Vantreel {

RESET_STATIC(SceneUnload, TutorialUpgradeItem::ActiveButton);

} // namespace Vantreel
