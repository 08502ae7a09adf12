/*
 * Steps small visual components through fixed frames and checks what they do to the renderer,
 * transform or material beside them. Sprite sheets, movers and texture scrollers are driven by
 * time alone, the quality switcher by a fired signal and the water by a direct call of its trigger
 * handler. Frames of a tenth of a second match the sheet's time for a cell, so one step is one
 * cell. Some components remove themselves or their object, so the tests take references to what
 * they need beforehand.
 */
#include "app/config/QualityConfig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "framework/signals/Signal.h"
#include "game/actors/body/Ragdoll.h"
#include "game/skills/effects/VisualEffectComponents.h"
#include "support/FrameworkTest.h"

namespace Vantreel {
namespace {

class VisualEffectComponentsTest : public FrameworkTest {
protected:
    /// A 4 x 4 sheet on a renderer with a material of its own, a tenth of a second for each cell.
    static Ref<SpritesheetAnimator> Sheet(int horizontal = 4, int vertical = 4) {
        const auto renderer = Make<MeshRenderer>("Sheet");
        renderer->SetSharedMaterial(Material::Create(Shader::Lit()));
        const auto sheet = renderer->GetSceneObject().AddComponent<SpritesheetAnimator>();
        sheet->SpriteRangeHorizontal = horizontal;
        sheet->SpriteRangeVertical = vertical;
        sheet->AnimationSpeed = 0.1f;
        return sheet;
    }

    static Vector2 Offset(const SpritesheetAnimator& sheet) {
        return sheet.GetComponent<Renderer>()->SharedMaterial()->GetTextureOffset(MainTextureProperty);
    }
};

TEST_F(VisualEffectComponentsTest, ASheetShowsItsCellsRowByRowFromTheTopAndWithoutLoopIsGoneAfterOneCycle) {
    const auto sheet = Sheet();
    // Taken before the sheet plays, because the sheet will be gone by the time this is checked.
    const Ref<SceneObject> object = &sheet->GetSceneObject();
    const Ref<Material> shared = sheet->GetComponent<Renderer>()->SharedMaterial();
    sheet->Loop = false;

    Step(4, 0.1f);
    // The counter starts at 1, so four steps bring it to 5.
    EXPECT_EQ(sheet->FrameCounter(), 5);
    EXPECT_NE(sheet->GetComponent<Renderer>()->SharedMaterial(), shared) << "the sheet plays on a copy";
    // Counted from zero, cell 5 is column 1 of row 1. That gives 1/4 across and -(1 + 1)/4 down,
    // which on a repeating texture is the second row from the top.
    EXPECT_EQ(Offset(*sheet), Vector2(0.25f, -0.5f));

    Step(11, 0.1f);
    EXPECT_EQ(sheet->FrameCounter(), 16);
    EXPECT_TRUE(object);
    // The counter has reached 16, the number of cells. One more step completes the cycle and takes
    // the whole object away, not just the component.
    Step(1, 0.1f);
    EXPECT_FALSE(object);
}

TEST_F(VisualEffectComponentsTest, ALoopingSheetPausesHiddenForWholeSecondsInTheMiddleOfEachCycle) {
    const auto sheet = Sheet();
    sheet->RandomLoopingTime = 3;
    const Ref<Renderer> renderer = sheet->GetComponent<Renderer>();

    // The length of a pause is random, so three cycles try several. Each leaves the counter at 9,
    // from where it must go round again to reach 8, the middle of 16 cells.
    for (int cycle = 0; cycle < 3; ++cycle) {
        ASSERT_TRUE(StepUntil([&] { return sheet->FrameCounter() == 8; }));
        EXPECT_FALSE(renderer->Enabled());
        float hidden = 0.0f;
        while (!renderer->Enabled()) {
            Step(1, 0.1f);
            hidden += 0.1f;
        }
        // With a looping time of 3 the longest pause is 2 s. The extra 0.05 is half a step, for
        // the rounding in a sum of tenths.
        EXPECT_LE(hidden, 2.05f);
        EXPECT_EQ(sheet->FrameCounter(), 9);
    }
}

TEST_F(VisualEffectComponentsTest, ASheetWithoutCellsAnimatesNothing) {
    // A zero on either side, and two negatives whose product would be positive. The random start
    // is switched on because it too has no cell to choose from.
    for (const auto& [horizontal, vertical] : {std::pair{0, 4}, {4, 0}, {-1, -1}}) {
        const auto sheet = Sheet(horizontal, vertical);
        sheet->RandomStartLocation = true;
        Step(5, 0.1f);
        EXPECT_EQ(sheet->FrameCounter(), 1);
        EXPECT_EQ(Offset(*sheet), Vector2());
    }
}

TEST_F(VisualEffectComponentsTest, AMoverWaitsMovesForItsTimeAndThenRemovesItself) {
    const auto mover = Make<VFX_Mover>();
    mover->translationSpeedY = 1.0f;
    mover->rotationSpeedX = 0.0f;
    mover->rotationSpeedY = 90.0f;
    mover->startAfterSeconds = 1.0f;
    mover->stopAfterSeconds = 2.0f;
    // The mover removes itself, so the transform must be held on its own to be read afterwards.
    const Ref<Transform> transform = &mover->GetTransform();

    // 0.9 s is still within the wait of 1 s. The next 31 steps end at 4 s, past the stop at about
    // 3 s.
    Step(9, 0.1f);
    EXPECT_EQ(transform->Position(), Vector3());
    Step(31, 0.1f);
    // The 2 s are counted from the start of the movement, which gives 2 m and 180 degrees. Each
    // tolerance is a little more than one step's worth, 0.1 m and 9 degrees.
    EXPECT_NEAR(transform->Position().y, 2.0f, 0.11f);
    EXPECT_NEAR(transform->EulerAngles().y, 180.0f, 10.0f);
    EXPECT_FALSE(transform->GetComponent<VFX_Mover>());

    Step(10, 0.1f);
    EXPECT_NEAR(transform->Position().y, 2.0f, 0.11f) << "the object stays where it stopped";
}

TEST_F(VisualEffectComponentsTest, AScrolledTextureKeepsItsOffsetWithinOneTextureAndItsSign) {
    const auto particles = Make<ParticleSystem>();
    const auto scroller = particles->GetSceneObject().AddComponent<VFX_UVScroller>();
    scroller->scrollSpeedU = 0.7f;
    scroller->scrollSpeedV = -0.7f;
    const Ref<ParticleRenderer> renderer = particles->GetComponent<ParticleRenderer>();
    ASSERT_TRUE(renderer);

    // Forty steps of 0.07 add up to 2.8, so the offset passes a whole texture twice in each
    // direction. The negative one stays above -1 instead of being wrapped to a positive value.
    for (int frame = 0; frame < 40; ++frame) {
        Step(1, 0.1f);
        const Vector2 offset = renderer->GetMaterial()->GetTextureOffset(MainTextureProperty);
        EXPECT_GE(offset.x, 0.0f);
        EXPECT_LT(offset.x, 1.0f);
        EXPECT_GT(offset.y, -1.0f);
        EXPECT_LE(offset.y, 0.0f);
    }
}

TEST_F(VisualEffectComponentsTest, TheQualityPicksMeshAndMaterialOrTheLastAndANegativeLevelChangesNothing) {
    const auto filter = Make<MeshFilter>();
    const auto renderer = filter->GetSceneObject().AddComponent<MeshRenderer>();
    const auto switcher = filter->GetSceneObject().AddComponent<QualityMeshFilter>();
    switcher->meshes = {Mesh::Create(), Mesh::Create()};
    switcher->materials = {Material::Create(Shader::Lit()), Material::Create(Shader::Lit())};
    Step();

    const auto apply = [](EDefaultQuality quality) {
        const auto config = DataAsset::Create<QualityConfig>();
        config->DefaultQuality = quality;
        Signal<>::Fire(QualityChangedSignal{config});
    };
    apply(EDefaultQuality::Low);
    EXPECT_EQ(filter->SharedMesh, switcher->meshes[0]);
    EXPECT_EQ(renderer->GetMaterial(), switcher->materials[0]);

    // With two entries High takes the last one, so the lists need not have an entry for every
    // quality.
    apply(EDefaultQuality::High);
    EXPECT_EQ(filter->SharedMesh, switcher->meshes[1]);
    EXPECT_EQ(renderer->GetMaterial(), switcher->materials[1]);

    // A negative level must not be used as an index; the mesh and material from the step before
    // stay.
    apply(static_cast<EDefaultQuality>(-1));
    EXPECT_EQ(filter->SharedMesh, switcher->meshes[1]);
    EXPECT_EQ(renderer->GetMaterial(), switcher->materials[1]);
}

TEST_F(VisualEffectComponentsTest, WaterSlowsWhatFallsInAndARagdollSplashesOnce) {
    const auto water = Make<WaterSplash>("Water");
    const auto ragdoll = Make<Ragdoll>("Ragdoll");
    std::vector<Ref<Collider>> limbs;
    for (int limb = 0; limb < 3; ++limb) {
        // The limbs are children of the ragdoll, which is how the water can get from a limb's
        // collider to the one flag they share.
        const Ref<SceneObject> bone = SceneObject::Create("Bone", &ragdoll->GetTransform());
        bone->AddComponent<Rigidbody>();
        limbs.push_back(bone->AddComponent<SphereCollider>());
    }

    for (const Ref<Collider> limb : limbs) {
        // The handler is called directly, so no physics step is needed and the order of the limbs
        // is fixed. Each limb is slowed on its own, while the splash is remembered on the ragdoll.
        static_cast<ITriggerListener&>(*water).WhenTriggerEntered(*limb);
        EXPECT_FLOAT_EQ(limb->GetComponent<Rigidbody>()->Drag, 9.11f);
    }
    EXPECT_TRUE(ragdoll->PlayedWaterSplash);
}

} // namespace
} // namespace Vantreel
