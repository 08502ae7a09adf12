/*
 * Checks how a model is shown as a picture inside a UI image. A test fills a load-args object,
 * hands it to UIModelPreviewRigManager and steps frames until the load is done; the args then lead
 * to the rig, with its camera and texture, and to the model. Previews that are alive together
 * share a texture budget and take their rigs from one pool, so the order in which a test creates
 * and destroys them decides sizes, positions and reuse. A preview ends with Destroy on its args,
 * or through Render2TextureHelper::SetModel, which swaps one preview for the next.
 */
#include "ui/loadout/UIModelPreviewRig.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/content/ContentManager.h"
#include "support/MenuTest.h"
#include "ui/loadout/Render2TextureHelper.h"
#include "ui/loadout/UIModelPreviewRigManager.h"

namespace Vantreel {
namespace {

using Args = MenuCharacter::LoadArgs;

/// Pictures of several sizes on an overlay canvas, and the sample hero and shotgun to show in them.
class UIModelPreviewRigTest : public MenuTest {
protected:
    // The sizes are chosen to meet different texture rules: 700x300 is not square, 1024x1024 can
    // use up the budget, 100x100 lies below 256, and 0x0 leaves nothing to draw into.
    UIModelPreviewRigTest() {
        _Canvas = Author(R"({"RectTransform": "stretch", "Canvas": {},
            "/Wide": {"RectTransform": "center 700x300", "RawImage": {}},
            "/Large": {"RectTransform": "top-left 1024x1024", "RawImage": {}},
            "/Small": {"RectTransform": "bottom-right 300x200", "RawImage": {}},
            "/Tiny": {"RectTransform": "bottom-left 100x100", "RawImage": {}},
            "/Flat": {"RectTransform": "top-right 0x0", "RawImage": {}}})");
    }

    Ref<RawImage> Image(std::string_view name) const { return Part(_Canvas, name).GetComponent<RawImage>(); }

    // Returns while the model is still loading, so callers run Settle before they use
    // Internal.Obj. They also keep the args, because Destroy on them is what gives the rig back.
    Shared<Args> Preview(std::string_view image, std::string_view model = "Assets/Art/Weapons/Shotgun.prefab") const {
        const auto args = MakeShared<Args>();
        args->CharacterPath = WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(model));
        args->Image = Image(image);
        UIModelPreviewRigManager::CreatePreview(args);
        return args;
    }

    // The tests read an empty result as "no preview picture", which tells a rig's render texture
    // from the clear texture.
    static Ref<RenderTexture> Shown(const Ref<RawImage>& image) { return image->GetTexture().As<RenderTexture>(); }

    static void Settle(const Shared<Args>& args) {
        // ASSERT_TRUE needs a void function, and on failure it leaves this helper, not the calling
        // test. Two more frames pass before the caller looks at the picture.
        ASSERT_TRUE(StepUntil([&] { return args->IsCompleted(); }));
        Step(2);
    }

    Ref<SceneObject> _Canvas;
};

TEST_F(UIModelPreviewRigTest, AnItemIsRenderedIntoItsImageAtAPowerOfTwoWithinTheBudget) {
    const auto wide = Preview("Wide");
    EXPECT_EQ(wide->Internal.Busy, 1) << "the load starts inside the call";
    EXPECT_EQ(Image("Wide")->GetTexture(), UIModelPreviewRigManager::ClearTexture());
    Settle(wide);

    const Ref<RenderTexture> texture = Shown(Image("Wide"));
    ASSERT_TRUE(texture);
    // 700 is 188 above 512 but 324 below 1024. The longer side decides, as 300 would have given
    // 256.
    EXPECT_EQ(texture->Width(), 512) << "the nearest power of two of 700, though the budget allows 1024";
    EXPECT_EQ(texture->Height(), 512);
    EXPECT_EQ(texture->DepthBits(), 16);
    EXPECT_TRUE(texture->Shows(wide->Internal.Obj->GetSceneObject()));
    EXPECT_EQ(texture->LastRender().Frame, Time::FrameCount()) << "rendered every frame";
    EXPECT_EQ(wide->Internal.Obj->GetTransform().Parent(), &wide->Internal.Rig->GetTransform());

    // The wide preview must still be alive here: its texture counts against the shared budget. The
    // same image gets 1024 in the next test, where no other preview is alive.
    const auto large = Preview("Large");
    Settle(large);
    EXPECT_EQ(Shown(Image("Large"))->Width(), 512) << "with 512 taken, the rest allows 849";
    const auto small = Preview("Small");
    Settle(small);
    EXPECT_EQ(Shown(Image("Small"))->Width(), 256);
    const auto tiny = Preview("Tiny");
    Settle(tiny);
    // 100 is 28 below 128 and 36 above 64, so it rounds up.
    EXPECT_EQ(Shown(Image("Tiny"))->Width(), 128) << "a small image takes its own size, below the budget's floor";
    const auto flat = Preview("Flat");
    Settle(flat);
    EXPECT_FALSE(Shown(Image("Flat"))) << "an image of no size gets no texture";

    for (const auto& args : {wide, large, small, tiny, flat}) {
        args->Destroy();
    }
}

TEST_F(UIModelPreviewRigTest, TheBudgetLeavesTheNextPreviewBesideAFullOne256) {
    const auto large = Preview("Large");
    Settle(large);
    EXPECT_EQ(Shown(Image("Large"))->Width(), 1024);
    // Null asks on behalf of a newcomer, which gets what the 1024 texture leaves over. Passing the
    // texture that a preview already holds keeps its own share from counting against it.
    EXPECT_EQ(UIModelPreviewRigManager::PreferedTextureSize(nullptr), 256);
    EXPECT_EQ(UIModelPreviewRigManager::PreferedTextureSize(Shown(Image("Large"))), 1024);
    large->Destroy();
}

TEST_F(UIModelPreviewRigTest, AHiddenImageGivesItsTextureBackAndAPausedOneKeepsItsPicture) {
    const auto args = Preview("Wide");
    Settle(args);
    Image("Wide")->GetSceneObject().SetActive(false);
    Step();
    EXPECT_EQ(Image("Wide")->GetTexture(), UIModelPreviewRigManager::ClearTexture());
    // The rig stays with the preview and gives up just its texture, so one frame after the image
    // is shown again there is a picture without a new load.
    EXPECT_FALSE(args->Internal.Rig->RT);
    Image("Wide")->GetSceneObject().SetActive(true);
    Step();
    EXPECT_TRUE(Shown(Image("Wide")));

    args->Pause = true;
    // Read before the next step, so this is the last frame rendered before the pause took effect.
    const int renderedIn = Shown(Image("Wide"))->LastRender().Frame;
    Step(3);
    EXPECT_EQ(Shown(Image("Wide"))->LastRender().Frame, renderedIn);
    args->Destroy();
}

TEST_F(UIModelPreviewRigTest, OnlyDestroyReturnsTheRigAndLeavesNothingBehind) {
    const auto args = Preview("Wide");
    Settle(args);
    // Copies are needed because Destroy empties the references in the args. The model's copy turns
    // empty as well once the object is gone, which is checked below.
    const Ref<UIModelPreviewRig> rig = args->Internal.Rig;
    const Ref<MenuCharacter> model = args->Internal.Obj;
    // Releasing through the manager alone leaves the rig active; the contrast with Destroy below
    // is the point of the test.
    UIModelPreviewRigManager::ReleasePreview(args);
    Step();
    EXPECT_TRUE(rig->GetSceneObject().ActiveSelf());

    args->Destroy();
    Step();
    EXPECT_FALSE(rig->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(rig->RT);
    EXPECT_FALSE(rig->_Load);
    EXPECT_FALSE(args->Internal.Rig);
    EXPECT_FALSE(model);
    EXPECT_EQ(Image("Wide")->GetTexture(), UIModelPreviewRigManager::ClearTexture());
    EXPECT_TRUE(UIModelPreviewRigManager::UIModelPreviewRigManagerInternal::Instance()->_Rigs.empty());
    EXPECT_EQ(ContentManager::ToEntry(args->CharacterPath)->RefCount, 0);

    const auto again = Preview("Small");
    EXPECT_EQ(again->Internal.Rig, rig) << "the pool hands the rig out again";
    again->Destroy();
}

TEST_F(UIModelPreviewRigTest, AReplacedPreviewGoesOnceLoadedAndLeavesItsSuccessorsPicture) {
    Shared<Args> current = MakeShared<Args>();
    current->CharacterPath =
        WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Prefabs/Actors/Hero_Tarvo.prefab"));
    current->WeaponPath =
        WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Art/Weapons/Shotgun.prefab"));
    current->Image = Image("Wide");
    UIModelPreviewRigManager::CreatePreview(current);
    const Shared<Args> first = current;
    // Setting the preview that is already current must not destroy it, as old and new are the same
    // object here.
    Render2TextureHelper::SetModel(current, current);
    EXPECT_EQ(current, first);

    // No frame is stepped in between, so the first preview is still loading when it is replaced.
    // Both draw into the same image.
    const Shared<Args> second = Preview("Wide");
    Render2TextureHelper::SetModel(current, second);
    ASSERT_TRUE(StepUntil([&] { return second->IsCompleted() && Shown(Image("Wide")); }));
    EXPECT_TRUE(first->Internal.Rig) << "the old one still loads, and goes only once it has";
    ASSERT_TRUE(StepUntil([&] { return !first->Internal.Rig; }));
    // The first preview has just let go of its rig; these frames would show it if that also
    // cleared the shared image.
    Step(2);
    ASSERT_TRUE(Shown(Image("Wide"))) << "the late release keeps the successor's picture";
    EXPECT_TRUE(Shown(Image("Wide"))->Shows(second->Internal.Obj->GetSceneObject()));
    EXPECT_FALSE(first->Internal.Obj);

    Render2TextureHelper::SetModel(current, nullptr);
    Step(2);
    EXPECT_FALSE(second->Internal.Obj);
    EXPECT_EQ(Image("Wide")->GetTexture(), UIModelPreviewRigManager::ClearTexture());
}

TEST_F(UIModelPreviewRigTest, RigsStandInARowAndTheCameraOrbitsOrHoldsItsAngle) {
    const auto a = Preview("Wide");
    const auto b = Preview("Small");
    const auto c = Preview("Tiny");
    Settle(c);
    // Rigs stand 30 apart in x, with z switching between 0 and 30, all at height 100. The position
    // follows the order of creation.
    EXPECT_EQ(a->Internal.Rig->GetTransform().Position(), Vector3(0, 100, 0));
    EXPECT_EQ(b->Internal.Rig->GetTransform().Position(), Vector3(30, 100, 30));
    EXPECT_EQ(c->Internal.Rig->GetTransform().Position(), Vector3(60, 100, 0));

    const Ref<UIModelPreviewRig> rig = a->Internal.Rig;
    // The angle is set on the model, and the rig takes it over in the next step.
    a->Internal.Obj->CameraRotate = false;
    a->Internal.Obj->CameraAngle = 45;
    Step();
    const Vector3 eye = rig->_Camera->GetTransform().LocalPosition();
    Step(10);
    EXPECT_EQ(rig->CameraAngle, 45);
    EXPECT_EQ(rig->_Camera->GetTransform().LocalPosition(), eye);
    // CameraPosition.x is the radius of the orbit; at 45 degrees the eye's x is about 0.707 of it.
    EXPECT_NEAR(eye.x, std::sin(45 * Math::Deg2Rad) * a->Internal.Obj->CameraPosition.x, 1e-4f);

    a->Internal.Obj->CameraRotate = true;
    Step();
    const float before = rig->CameraAngle;
    StepSeconds(1);
    // Adding 360 before the remainder handles a wrap: from 350 to 12 gives 12 - 350 + 360 = 22.
    EXPECT_NEAR(std::fmod(rig->CameraAngle - before + 360, 360), 22, 0.8f) << "22 degrees a second";
    for (const auto& args : {a, b, c}) {
        args->Destroy();
    }
}

TEST_F(UIModelPreviewRigTest, AStillPictureIsRenderedOnceUntilAnAnimationPlays) {
    const auto args = MakeShared<Args>();
    args->CharacterPath =
        WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Prefabs/Actors/Hero_Tarvo.prefab"));
    args->Image = Image("Wide");
    args->Animation = UIModelPreviewRig::NoAnimation;
    UIModelPreviewRigManager::CreatePreview(args);
    Settle(args);
    // With no animation the picture should keep this frame number, until Play below makes the rig
    // render again.
    const int renderedIn = Shown(Image("Wide"))->LastRender().Frame;
    Step(3);
    EXPECT_EQ(Shown(Image("Wide"))->LastRender().Frame, renderedIn);
    args->Play("HeroScreen_Loop", 0, false);
    Step(2);
    EXPECT_EQ(Shown(Image("Wide"))->LastRender().Frame, Time::FrameCount());
    args->Destroy();
}

TEST_F(UIModelPreviewRigTest, WithoutATextureTheModelStandsBeforeTheCanvasCameraAndTheImageTurnsClear) {
    const auto args = MakeShared<Args>();
    args->CharacterPath =
        WeakAssetReference::CreateFromGUID(ContentManager::ToGuid("Assets/Prefabs/Actors/Hero_Tarvo.prefab"));
    args->Image = Image("Wide");
    args->NoR2T = true;
    UIModelPreviewRigManager::CreatePreview(args);
    Settle(args);
    EXPECT_TRUE(Shown(Image("Wide"))) << "an overlay canvas has no camera to stand in front of, so the image shows it";

    // Giving the canvas a camera after the load makes the running preview switch over, without
    // being created again.
    const Ref<Camera> camera = SceneObject::Create("UICamera")->AddComponent<Camera>();
    const Ref<Canvas> canvas = _Canvas->GetComponent<Canvas>();
    canvas->SetRenderMode(ERenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    Step(2);
    EXPECT_EQ(Image("Wide")->GetColor().a, 0);
    const Vector3 standing = camera->WorldToViewportPoint(args->Internal.Obj->GetTransform().Position());
    EXPECT_NEAR(standing.z, canvas->PlaneDistance() + 150, 0.1f) << "behind the canvas plane";
    EXPECT_FALSE(args->Internal.Rig->RT) << "the texture went back";
    EXPECT_NEAR(standing.x, 0.5f, 0.01f);
    // The scale falls as the orbit radius grows: a radius of 6 gives 30, a radius of 12 gives 15.
    EXPECT_NEAR(args->Internal.Rig->GetTransform().LocalScale().x, 30 * 6 / args->Internal.Obj->CameraPosition.x,
                1e-3f);
    args->Destroy();
}

} // namespace
} // namespace Vantreel
