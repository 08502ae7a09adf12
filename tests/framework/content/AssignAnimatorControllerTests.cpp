/*
 * Checks how a model finds its animator controller by naming convention, and how long it keeps it.
 * The first test looks at the list of candidate paths alone; the second instantiates a model, lets
 * it take the controller, plays a state and follows the reference count until the model is gone.
 */
#include "framework/content/AssignAnimatorController.h"
#include "framework/content/ContentManager.h"
#include "framework/util/AnimatorWrapper.h"
#include "support/FrameworkTest.h"
#include "support/TestContent.h"

namespace Vantreel {
namespace {

using testing::ElementsAre;

using AssignAnimatorControllerTest = FrameworkTest;

TEST_F(AssignAnimatorControllerTest, LooksBesideTheModelThenInItsBaseFolderWithEverShorterNames) {
    // The base folder is A/B, the path up to the _SKINS suffix. Each round tries the name beside
    // the model, then in the base folder, then the name of the base folder itself; D_E is then
    // shortened to D. The repeated last path stays in the list.
    EXPECT_THAT(AssignAnimatorController::CandidatePaths("A/B_SKINS/C/D_E.fbx"),
                ElementsAre("A/B_SKINS/C/D_E_AnimController.controller", "A/B/D_E_AnimController.controller",
                            "A/B/B_AnimController.controller", "A/B_SKINS/C/D_AnimController.controller",
                            "A/B/D_AnimController.controller", "A/B/B_AnimController.controller"));
    EXPECT_THAT(AssignAnimatorController::CandidatePaths("A/D.fbx"), ElementsAre("A/D_AnimController.controller"));
    EXPECT_TRUE(AssignAnimatorController::CandidatePaths("").empty());
}

TEST_F(AssignAnimatorControllerTest, AModelFindsItsControllerPlaysItAndReleasesItOnce) {
    // Reached from the model in Ada_Skins/Red through the base folder Ada and that folder's own
    // name.
    const std::string controllerPath = "Assets/Art/Ada/Ada_AnimController.controller";
    const TestContent content({
        {controllerPath, R"({"$type": "AnimatorController", "Layers": [{"States": [
            {"Name": "Idle", "Loop": true},
            {"Name": "Fall", "Length": 0.5, "Events": [{"Time": 0.4, "StringParameter": "Thud"}],
             "Tracks": [{"Bone": "Body", "Times": [0.2, 0.6], "Rotation": [[0, 0, 0], [0, 0, 90]]}]}]}]})"},
        {"Assets/Art/Ada_Skins/Red/Ada_Red.prefab", R"({
            "Animator": {}, "AnimatorWrapper": {}, "AssignAnimatorController": {"Model": "./Ada_Red.prefab"},
            "/Body": {}})"},
    });
    const auto model = ContentManager::Instantiate<SceneObject>("Assets/Art/Ada_Skins/Red/Ada_Red.prefab");
    const auto entry =
        ContentManager::ToEntry(WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(controllerPath)));
    model->GetComponent<AssignAnimatorController>()->AssignAnimatorRuntimeController();
    EXPECT_EQ(entry->RefCount, 1);

    const auto wrapper = model->GetComponent<AnimatorWrapper>();
    EXPECT_TRUE(wrapper->FindEvent("Fall", "AnimEvent", "Thud"));
    EXPECT_TRUE(wrapper->Play("Fall"));
    Step(1, 0.2f);
    // Key times are fractions of the state's length: 0.2 s of 0.5 s is 0.4, half way between the
    // keys at 0.2 and 0.6, so the bone has turned 45 of 90 degrees.
    EXPECT_NEAR(model->GetTransform().Find("Body")->LocalEulerAngles().z, 45, 0.01);

    // The release is checked after a step, once the destruction has been carried out.
    Destroy(model);
    Step();
    EXPECT_EQ(entry->RefCount, 0);
}

} // namespace
} // namespace Vantreel
