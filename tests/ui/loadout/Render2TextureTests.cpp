/*
 * Puts models on a photo stage and checks from which side and how far away the camera looks at
 * them, then checks how a config picks the set-up for an item. The stage shows one model at a
 * time: a new one replaces the last, and asking again for the same one returns nothing. Without an
 * override the camera's distance follows from the model's bounds and the field of view.
 */
#include "ui/loadout/Render2Texture.h"

#include "engine/rendering/Camera.h"
#include "framework/content/ContentManager.h"
#include "metagame/items/GameItemsLibrary.h"
#include "metagame/items/InventoryItem.h"
#include "support/MenuTest.h"

namespace Vantreel {
namespace {

/// A photo stage with its camera and object holder, and sample models to put on it.
class Render2TextureTest : public MenuTest {
protected:
    // The numbers feed the checks below: ModelOffset raises the point aimed at by 0.5, and the 40
    // degree field of view gives the half angle of 20 used for the distance.
    Render2TextureTest() {
        _Root = Author(R"({"Render2Texture": {"ModelOffset": [0, 0.5, 0], "CameraEulerTransform": [0, 180, 0]},
            "/Camera": {"Camera": {"FieldOfView": 40}}, "/ObjectHelper": {"RotateObject": {}}})");
        Stage = _Root->GetComponent<Render2Texture>();
    }

    static WeakAssetReference Reference(std::string_view path) {
        return WeakAssetReference::CreateFromGUID(ContentManager::ToGuid(path));
    }

    Ref<SceneObject> _Root;
    Ref<Render2Texture> Stage;
};

TEST_F(Render2TextureTest, AModelIsFramedWholeFromTheSetUpsDirection) {
    ASSERT_TRUE(Stage->IsInit());
    EXPECT_FALSE(Stage->_ObjectHelper->Parent()) << "the holder and the camera stand at the top of the scene";
    EXPECT_FALSE(Stage->_Camera->GetTransform().Parent());

    const WeakAssetReference shotgun = Reference("Assets/Art/Weapons/Shotgun_Model.prefab");
    // IsDirty tells whether the asset differs from the one on the stage, so it turns false once
    // the shotgun is shown.
    EXPECT_TRUE(Stage->IsDirty(shotgun));
    const Ref<SceneObject> shown = Stage->InstantiateRenderObject(shotgun);
    ASSERT_TRUE(shown);
    EXPECT_FALSE(Stage->IsDirty(shotgun));
    EXPECT_FALSE(Stage->InstantiateRenderObject(shotgun)) << "shown already";
    EXPECT_EQ(shown->Layer(), 23);
    EXPECT_EQ(shown->GetTransform().Parent(), Stage->_ObjectHelper);

    const Vector3 aim = Stage->_ObjectHelper->Position() + Vector3(0, 0.5f, 0);
    const Vector3 eye = Stage->_Camera->GetTransform().Position();
    // With the aim at z 0, this holds just when the camera stands straight back along negative z.
    EXPECT_NEAR(eye.z, -Vector3::Distance(eye, aim), 1e-3f) << "seen from behind, as the set-up turns it";
    // The diagonal of the bounds must fill the view: half of it divided by the tangent of half the
    // field of view. A diagonal of 2 gives 2 / (2 * 0.364), about 2.75.
    const float expected = Stage->_Bounds.Size().Magnitude() / (2 * std::tan(20 * Math::Deg2Rad));
    EXPECT_NEAR(Vector3::Distance(eye, aim), expected, 1e-3f) << "the whole model fits the view";
    EXPECT_GT(Stage->_Bounds.Size().z, 1) << "framed as a whole: nothing in it is tagged";

    // With OverrideScale the given distance of 3 replaces the computed one, whatever the model's
    // size. This set-up names no offset, so the distance is measured to the holder itself.
    Stage->SetRenderSetup({.DistanceToRenderTarget = 3, .OverrideScale = true});
    const WeakAssetReference bottle = Reference("Assets/Art/Consumables/Firebomb.prefab");
    ASSERT_TRUE(Stage->InstantiateRenderObject(bottle));
    Step();
    EXPECT_FALSE(shown) << "the model before is gone";
    EXPECT_NEAR(Vector3::Distance(Stage->_Camera->GetTransform().Position(), Stage->_ObjectHelper->Position()), 3,
                1e-3f);

    Stage->ResetRenderSetup();
    EXPECT_FALSE(
        Stage->InstantiateRenderObject(WeakAssetReference::CreateFromGUID("0123456789abcdef0123456789abcdef")));
    EXPECT_FALSE(Stage->_Camera->GetSceneObject().ActiveSelf()) << "an unknown asset only cleans up";
}

// The pair names its item by the asset reference of the config id, and an item matches through its
// own config.
TEST_F(Render2TextureTest, ASetUpConfigFramesTheItemsItNames) {
    const Ref<BaseGameItemConfig> shotgun =
        GameItemsLibrary::FindAll([](const BaseGameItemConfig& config) { return config.Name() == "Shotgun"; }).at(0);
    const Ref<R2TSetupConfig> config = DataAsset::Create<R2TSetupConfig>();
    config->SetupPairs.push_back({.GameItemConfig = shotgun->ConfigId.AssetReference,
                                  .Setup = {.DistanceToRenderTarget = 2, .OverrideScale = true}});
    std::optional<R2TSetupConfig::SetupData> setup;
    const Shared<InventoryItem> item = InventoryItem::Create(shotgun->ConfigId);
    item->SetIsValid(true);
    EXPECT_TRUE(config->TakeR2TSetup(item, setup));
    ASSERT_TRUE(setup);
    EXPECT_EQ(setup->DistanceToRenderTarget, 2);

    const Shared<InventoryItem> other = InventoryItem::Create(
        GameItemsLibrary::FindAll([](const BaseGameItemConfig& c) { return c.Name() == "Firebomb"; }).at(0)->ConfigId);
    other->SetIsValid(true);
    // The variable still holds the shotgun's set-up from the call before, so finding it empty
    // shows that a miss clears it.
    EXPECT_FALSE(config->TakeR2TSetup(other, setup));
    EXPECT_FALSE(setup);
    EXPECT_FALSE(config->TakeR2TSetup(Shared<BaseGameItem>(), setup));
}

} // namespace
} // namespace Vantreel
