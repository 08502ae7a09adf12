/*
 * Pins down what the AR viewer does while AR is reported as unsupported: asking for its camera
 * yields nothing but a pop-up, and a viewer opened regardless closes itself again. The viewer
 * works on its own copy of the load arguments, which the tests follow after the menu has gone. The
 * last case runs over the loadout and reads the event from the test server's memory.
 */
#include "ui/loadout/AR.h"

#include "framework/content/ContentManager.h"
#include "game/level/LevelSceneComponents.h"
#include "support/LoadoutTest.h"
#include "support/MenuTest.h"
#include "ui/hud/WorldWidgetCanvas.h"
#include "ui/loadout/ARMenu.h"
#include "ui/system/GeneralPopup.h"

namespace Vantreel {
namespace {

using ARTest = MenuTest;

TEST_F(ARTest, TheViewerIsSwitchedOffAndItsCameraOnlyExplainsThat) {
    EXPECT_FALSE(AR::IsSupported());
    EXPECT_FALSE(AR::HasAccessToCamera());
    EXPECT_FALSE(AR::HasAccessToPhotoAlbum());
    EXPECT_FALSE(AR::CreateARCamera());
    Settle();
    EXPECT_TRUE(GeneralPopup::IsShown());
    // Closing once and settling would bring up a second pop-up if one were waiting behind the
    // first.
    GeneralPopup::CloseMenu();
    Settle();
    EXPECT_FALSE(GeneralPopup::IsShown()) << "one pop-up only";
}

TEST_F(ARTest, AViewerShownAnywayClosesAtOnceAndPutsTheSceneBack) {
    // The camera and the widget canvas exist before the viewer opens, so that the end of the test
    // can tell that both are active afterwards.
    const Ref<SceneCamera> sceneCamera = Make<SceneCamera>("SceneCamera");
    const Ref<WorldWidgetCanvas> widgets = Make<WorldWidgetCanvas>("WorldWidgets");
    const Ref<SceneObject> menu = Author(R"({"$extends": "./Menu.prefab", "ARMenu": {}})");
    Settle();

    const auto model = MakeShared<MenuCharacter::LoadArgs>();
    model->CharacterPath =
        WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Prefabs/Actors/Hero_Tarvo.prefab"));
    model->ModelIdx = 0;
    ARMenu::ShowModelWithCamera(model, nullptr);
    // Keep this pointer: the menu is gone after the next Settle, and the copy is still needed to
    // see that its model object went too.
    const Shared<MenuCharacter::LoadArgs> copy = menu->GetComponent<ARMenu>()->loadArgs;
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, model);
    EXPECT_EQ(copy->CharacterPath, model->CharacterPath);
    EXPECT_EQ(copy->OverrideLayer, 29);
    Settle();
    EXPECT_FALSE(menu) << "it closed and went";
    EXPECT_TRUE(sceneCamera->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(widgets->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(copy->Internal.Obj);
}

using ARInTheLoadout = LoadoutTest;

TEST_F(ARInTheLoadout, AViewerShownWithAModelReportsItsStartOnce) {
    OpenLoadout();
    Settle();
    Make<ARMenu>("ARMenu");
    const auto model = MakeShared<MenuCharacter::LoadArgs>();
    model->CharacterPath =
        WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Prefabs/Actors/Hero_Tarvo.prefab"));
    ARMenu::ShowModelWithCamera(model, nullptr);
    Step(12);
    std::vector<Json> started;
    const Json events = GameServer.Memory().Get("clientEvents");
    for (const Json& event : events.Items()) {
        if (event.Get("Type") == Json("ARKitStarted")) {
            started.push_back(event);
        }
    }
    // Exactly one event must be there after twelve steps, and the check is fatal because the next
    // one reads the first entry.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].At("Character"), Json("Assets/Prefabs/Actors/Hero_Tarvo.prefab"));
}

} // namespace
} // namespace Vantreel
