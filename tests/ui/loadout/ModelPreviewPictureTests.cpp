/*
 * Draws a menu through the real renderer and judges the captured frame by how many pixels in a
 * rectangle differ from a known background colour. An item preview goes into a render texture
 * shown by a RawImage, while the hero in the middle of the carousel is drawn directly by the
 * menu's camera. Both load over several frames, so the test waits for the two of them before it
 * captures.
 */
#include "engine/rendering/Camera.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/content/ContentManager.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/InventoryItem.h"
#include "metagame/profile/PlayerProfile.h"
#include "support/MenuTest.h"
#include "support/TestScreen.h"
#include "ui/loadout/CarouselItemLoaderR2T.h"
#include "ui/loadout/GameItems3DCarouselView.h"
#include "ui/loadout/UIModelPreviewRig.h"
#include "ui/loadout/UIModelPreviewRigManager.h"

namespace Vantreel {
namespace {

/// A menu on the canvas of its own camera, with an item's picture on the left and the hero carousel on the right, drawn
/// by the host's renderer.
class ModelPreviewPictureTest : public MenuTest {
protected:
    // The hero in the middle gets no render texture, so this camera has to draw him itself, which
    // takes his layer in the culling mask. The canvas plane at 100 must stay nearer than the far
    // clip plane at 2000 to be seen.
    ModelPreviewPictureTest() {
        Camera = Make<Engine::Camera>("UICamera");
        Camera->CullingMask = LayerMask::Of(5, 23);
        Camera->ClearMode = EClearMode::Color;
        Camera->BackgroundColor = Color(0.12f, 0.16f, 0.2f);
        Camera->FarClipPlane = 2000;
        const std::string json = R"({"RectTransform": "stretch", "Canvas": {},
            "/Panel": {"RectTransform": "left 420x420 at 60,0", "Image": {"Color": "#2b3540"}},
            "/Item": {"RectTransform": "left 400x400 at 70,0", "RawImage": {}},
            "/Carousel": {"$extends": "Assets/GUI/Loadout/Carousel.prefab", "RectTransform": "right 760x820 at -20,0"}})";
        Menu = Author(json);
        const Ref<Canvas> canvas = Menu->GetComponent<Canvas>();
        canvas->SetRenderMode(ERenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(Camera);
        canvas->SetPlaneDistance(100);
    }

    // Takes the first config with that name, so the name must exist in the item library.
    static Ref<BaseGameItemConfig> Item(std::string_view name) {
        return GameItemsLibrary::FindAll([&](const BaseGameItemConfig& config) { return config.Name() == name; }).at(0);
    }

    /// The share of pixels in the rectangle that differ from the background.
    static float Covered(const Host::Picture& picture, int left, int bottom, int width, int height, Color background) {
        int covered = 0;
        for (int y = bottom; y < bottom + height; ++y) {
            for (int x = left; x < left + width; ++x) {
                // Measures the length of the colour difference without alpha. A pixel off by 0.05
                // in each channel gives about 0.087 and does not count; one off by 0.2 in red
                // alone does.
                covered += (Color(picture.At(x, y)) - background).ToVector4().XYZ().Magnitude() > 0.1f ? 1 : 0;
            }
        }
        return static_cast<float>(covered) / static_cast<float>(width * height);
    }

    Ref<Engine::Camera> Camera;
    Ref<SceneObject> Menu;
};

TEST_F(ModelPreviewPictureTest, AnItemIsDrawnIntoItsImageAndTheHeroStandsInFrontOfTheCamera) {
    TestScreen screen;
    // The hero is put into the player's profile before the carousel is shown, since the last check
    // expects the material of an owned hero.
    const Shared<InventoryItem> hero = InventoryItem::Create(Item("Tarvo")->ConfigId);
    hero->Level = 1;
    hero->SetIsValid(true);
    PlayerProfile::Client().ClientState.LocalServer_AddItem(hero);
    const auto item = MakeShared<MenuCharacter::LoadArgs>();
    item->CharacterPath =
        WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Art/Weapons/Shotgun.prefab"));
    // The target image has to be set before CreatePreview, which gets nothing but this handle.
    item->Image = Part(Menu, "Item").GetComponent<RawImage>();
    UIModelPreviewRigManager::CreatePreview(item);
    const auto heroes = MakeShared<std::vector<Ref<BaseGameItemConfig>>>(3, Item("Tarvo"));
    const Ref<GameItems3DCarouselView> carousel = Part(Menu, "Carousel").GetComponent<GameItems3DCarouselView>();
    carousel->Show(heroes, heroes->at(0), nullptr);
    // The item and the carousel slots load independently, so one being done says nothing about the
    // other.
    ASSERT_TRUE(StepUntil([&] {
        return item->IsCompleted() &&
               std::ranges::all_of(carousel->Loaders,
                                   [](const Ref<CarouselItemLoaderR2T>& slot) { return slot->IsAsyncJobDone; });
    }));
    StepSeconds(1);

    const Host::Picture picture = screen.Capture();
    const Ref<RenderTexture> texture = item->Image->GetTexture().As<RenderTexture>();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 512);
    EXPECT_TRUE(texture->Shows(item->Internal.Obj->GetSceneObject()));
    // The panel's #2b3540 as fractions: 43, 53 and 64 divided by 255. Changing the colour in the
    // menu's JSON means changing it here.
    const Color panel = Color(0.169f, 0.208f, 0.251f);
    // The rectangle has 40,000 pixels, so more than 800 must differ from the panel.
    EXPECT_GT(Covered(picture, 170, 300, 200, 200, panel), 0.02f) << "the shotgun shows in the item's picture";
    const Ref<CarouselItemLoaderR2T> centre = carousel->Loaders[2];
    // No texture here is what makes the pixel check below meaningful: the hero must appear in the
    // camera's own picture.
    EXPECT_FALSE(centre->CurrLoadingArgs->Internal.Rig->RT);
    EXPECT_GT(Covered(picture, 800, 100, 280, 600, Camera->BackgroundColor), 0.02f) << "the hero stands in the middle";
    EXPECT_EQ(centre->_R2TRawImage->GetMaterial(), centre->Default) << "the player has the hero";
}

} // namespace
} // namespace Vantreel
