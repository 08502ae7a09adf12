#include "framework/util/Utils.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/text/Font.h"
#include "framework/core/Dbg.h"
#include "framework/util/EngineTypesExtenstions.h"
#include "framework/util/UIUtility.h"
#include "support/EngineTest.h"

namespace Vantreel {
namespace {

using namespace EngineTypesExtenstions;
using UtilsTest = EngineTest;

TEST_F(UtilsTest, NamesTakeShowableLettersSingleSpacesAndOneApostrophe) {
    const std::tuple<const char*, char16_t, bool> typedAtEnd[] = {
        {"", u'ë', true},         {"", u' ', false},   {"", u'\'', false},    {"Jo", u' ', true},
        {"Jo ", u' ', false},     {"O", u'\'', true},  {"Jo ", u'\'', false}, {"O'", u' ', false},
        {"O'Neil", u'\'', false}, {"Jo", u'!', false}, {"Jo", u'7', true},    {"Jo", u'語', false},
    };
    for (const auto& [name, typed, isAccepted] : typedAtEnd) {
        const int end = static_cast<int>(std::string_view(name).size());
        EXPECT_EQ(Utils::ValidateNameInput(name, end, typed, Font::Default()), isAccepted ? typed : 0)
            << name << " + " << static_cast<int>(typed);
    }
    EXPECT_EQ(Utils::ValidateNameInput("", 0, u'a', nullptr), 0);
    EXPECT_EQ(Utils::RemoveIllegalNameCharacters(" Zoë O'Neil! ", Font::Default()), "Zoë ONeil");
}

TEST_F(UtilsTest, AScreenshotLeavesTheCameraAsItWas) {
    const auto camera = Make<Camera>();
    camera->GetSceneObject().SetActive(false);
    const auto texture = RenderTexture::Create(8, 8);

    EXPECT_TRUE(Utils::TakeScreenshot(texture, camera));

    EXPECT_TRUE(texture->IsCreated());
    EXPECT_FALSE(camera->TargetTexture || camera->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Utils::TakeScreenshot(texture, nullptr));
}

TEST_F(UtilsTest, WorldPositionsMapOntoTheCanvas) {
    const auto world = Make<Camera>("World");
    world->GetTransform().SetPositionAndRotation({3, 10, -8}, Quaternion::AngleAxis(45, Vector3::Right));
    const auto canvas = Make<Canvas>();
    canvas->SetRenderMode(ERenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(Make<Camera>("UI"));
    Step();
    const Vector3 corner = world->ViewportToWorldPoint({1, 1, 20});
    const Vector2 halfSize = RectTransformOf(*canvas)->SizeDelta() / 2;

    EXPECT_EQ(WorldToCanvas(*canvas, corner), Vector2()) << "there is no main camera";
    EXPECT_THROW(WorldToCanvasFast(RectTransformOf(*canvas), corner, nullptr), DbgVerifyException);
    EXPECT_LT((WorldToCanvas(*canvas, corner, world) - halfSize).Magnitude(), 0.1f);

    const Vector3 onCanvas = CalculatePositionFromTransformToRectTransform(*canvas, corner, world);
    EXPECT_LT((canvas->GetTransform().InverseTransformPoint(onCanvas) - Vector3(halfSize)).Magnitude(), 0.1f);
    EXPECT_TRUE(
        IsZero(CalculatePositionFromRectTransformToTransform(*canvas, onCanvas, canvas->WorldCamera()) - onCanvas));
}

TEST_F(UtilsTest, WidgetsAreReachedByNameAndMissingOnesPassedOver) {
    const Ref<Transform> menu = SceneObject::Create("Menu")->GetTransform();
    const auto title = Make<TextLabel>("Title", menu);
    Make<Toggle>("Sound", menu);

    UIUtility::SetTextValue(menu, "title", "Options");
    UIUtility::SetTextValue(menu, "Sound", "no label here");
    UIUtility::SetToggleValue(menu, "Sound", true);

    EXPECT_EQ(title->Text(), "Options");
    EXPECT_TRUE(UIUtility::GetToggleValue(menu, "Sound", false));
    EXPECT_TRUE(UIUtility::GetToggleValue(menu, "Music", true));
}

} // namespace
} // namespace Vantreel
